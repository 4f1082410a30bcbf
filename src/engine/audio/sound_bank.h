// A sound bank: named events with their sounds, in one run of bytes. Its source is a JSON object,
//
//   { "event:/UI/click": { "file": "click.wav" }, "event:/MUSIC/city": { "file": "city.ogg", "loop": true } }
//
// and the packed form is one line of JSON that lists the events, followed by their files.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/delegate.h"

namespace kest::engine {

struct SoundEvent {
  std::string path;
  bool loop = false;
  std::int32_t length_ms = 0;
  std::string data;  // a WAV or Ogg Vorbis file
};

struct SoundBank {
  std::string name;
  std::vector<std::shared_ptr<const SoundEvent>> events;
};

// Both throw an Error that says what is wrong. `read` gives the content of a file that the source names.
std::string pack_sound_bank(std::string_view name, std::string_view source,
                            const Delegate<std::string(std::string)>& read);
SoundBank unpack_sound_bank(std::string_view packed);

}  // namespace kest::engine
