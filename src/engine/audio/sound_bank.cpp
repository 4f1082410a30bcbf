/*
 * Packs a bank from its JSON source and unpacks it again. Packing reads the play time of each
 * sound from its header, lists it as JSON on the first line, and appends the raw files end to end.
 * Unpacking walks that list and cuts the files off the front by their sizes, so the events and the
 * files must stay in the same order.
 */
#include "engine/audio/sound_bank.h"

#include "base/json.h"
#include "base/math.h"

namespace kest::engine {
namespace {

// Builds the number from its highest byte down: 0x44 0xAC gives 0xAC44, or 44100. The bounds check
// subtracts instead of adding, so a huge `at` cannot wrap round and pass.
std::uint64_t little_endian(std::string_view data, std::size_t at, std::size_t width) {
  if (at > data.size() || width > data.size() - at) throw FormatError("the sound is cut short");
  std::uint64_t number = 0;
  while (width-- > 0) number = number << 8 | static_cast<unsigned char>(data[at + width]);
  return number;
}

double ratio(std::uint64_t amount, std::uint64_t per_second) {
  if (per_second == 0) throw FormatError("the sound has no rate");
  return static_cast<double>(amount) / static_cast<double>(per_second);
}

// Walks the chunks that follow the 12-byte RIFF header. A data chunk of 352800 bytes at 176400
// bytes per second lasts 2 seconds; one that comes before "fmt " ends in the error for a missing
// rate.
double wav_seconds(std::string_view data) {
  std::uint64_t bytes_per_second = 0;
  for (std::size_t chunk = 12; true;) {
    // Reading the size first also proves that the chunk's name is in range. It is what ends the
    // loop, with an error, if there is no data chunk.
    const std::uint64_t size = little_endian(data, chunk + 4, 4);
    if (data.substr(chunk, 4) == "data") return ratio(size, bytes_per_second);
    if (data.substr(chunk, 4) == "fmt ") bytes_per_second = little_endian(data, chunk + 16, 4);
    // A chunk of odd size is followed by a padding byte: size 5 moves on by 8 + 5 + 1 = 14.
    chunk += 8 + size + size % 2;
  }
}

// The last page counts the samples, and the first packet gives their rate.
double ogg_seconds(std::string_view data) {
  const std::size_t header = data.find("\x01vorbis");
  if (header == data.npos) throw FormatError("the Ogg file holds no Vorbis sound");
  return ratio(little_endian(data, data.rfind("OggS") + 6, 8), little_endian(data, header + 12, 4));
}

std::int32_t length_ms(const std::string& file, std::string_view data) {
  try {
    if (data.starts_with("RIFF")) return round_to_int(1000 * wav_seconds(data));
    if (data.starts_with("OggS")) return round_to_int(1000 * ogg_seconds(data));
    throw FormatError("the sound is neither WAV nor Ogg");
  } catch (const FormatError& error) {
    throw FormatError(file + ": " + error.what());
  }
}

}  // namespace

std::string pack_sound_bank(std::string_view name, std::string_view source,
                            const Delegate<std::string(std::string)>& read) {
  ValueList events;
  std::string files;
  for (const auto& [path, settings] : parse_json(source).entries()) {
    const auto file = json_member(settings, "file").as<std::string>();
    const std::string data = read(file);
    const bool loop = json_member(settings, "loop").as<std::optional<bool>>().value_or(false);
    // The length is worked out here, so that unpacking need not look inside the sounds.
    events.emplace_back(
        ValueMap{{"path", path}, {"loop", loop}, {"length", length_ms(file, data)}, {"size", data.size()}});
    files += data;
  }
  // The list has to stay on one line, since unpacking splits at the first newline; newlines within
  // the files do no harm.
  return to_json(Value(ValueMap{{"name", name}, {"events", Value(std::move(events))}})) + "\n" + files;
}

SoundBank unpack_sound_bank(std::string_view packed) {
  const std::size_t line_end = packed.find('\n');
  if (line_end == packed.npos) throw FormatError("the bank has no list of events");
  const Value list = parse_json(packed.substr(0, line_end));
  std::string_view files = packed.substr(line_end + 1);
  SoundBank bank{json_member(list, "name").as<std::string>()};
  for (const Value& event : json_member(list, "events").items()) {
    const auto size = json_member(event, "size").as<std::size_t>();
    // Without this check `substr` would quietly hand out a shortened sound.
    if (size > files.size()) throw FormatError("the bank is cut short");
    bank.events.push_back(std::make_shared<SoundEvent>(
        SoundEvent{json_member(event, "path").as<std::string>(), json_member(event, "loop").as<bool>(),
                   json_member(event, "length").as<std::int32_t>(), std::string(files.substr(0, size))}));
    files.remove_prefix(size);
  }
  return bank;
}

}  // namespace kest::engine
