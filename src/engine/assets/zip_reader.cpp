/*
 * Wraps libzip for reading only. Both ways of opening go through open_source, which differs just
 * in how the source is made and turns library errors into exceptions. The reader lists the entries
 * once, by name and index, and later reads unpack an entry by its index.
 */
#include "engine/assets/zip_reader.h"

#include <zip.h>

#include <array>

#include "base/scope_exit.h"

namespace kest::engine {
namespace {

constexpr std::size_t kLargestEntry = std::size_t{256} << 20;

template <class MakeSource>
std::unique_ptr<ZipReader> open_source(const std::string& label, MakeSource make_source) {
  zip_error_t error;
  zip_error_init(&error);
  const ScopeExit forget([&] { zip_error_fini(&error); });
  zip_source_t* source = make_source(&error);
  zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
  if (!archive) {
    // A successful open hands the source to the archive. After a failure it is still ours to free,
    // and freeing null does nothing.
    zip_source_free(source);
    throw IoError("cannot open the bundle " + label + ": " + zip_error_strerror(&error));
  }
  // From here the reader owns the archive, so the error below closes it too.
  auto reader = std::make_unique<ZipReader>(archive);
  // The library takes an empty file for an empty archive.
  if (reader->names().empty()) throw IoError("the bundle " + label + " is empty");
  return reader;
}

}  // namespace

std::unique_ptr<ZipReader> ZipReader::from_file(const std::string& path, std::uint64_t offset) {
  // The length -1 means up to the end of the file.
  return open_source(path, [&](zip_error_t* error) { return zip_source_file_create(path.c_str(), offset, -1, error); });
}

std::unique_ptr<ZipReader> ZipReader::from_memory(std::string_view bytes) {
  // The 0 tells the library not to free the bytes, which belong to the caller.
  return open_source(
      "in memory", [&](zip_error_t* error) { return zip_source_buffer_create(bytes.data(), bytes.size(), 0, error); });
}

// zip_discard closes the archive without writing anything back.
ZipReader::ZipReader(zip* archive) : archive_(archive, &zip_discard) {
  const auto count = static_cast<std::uint64_t>(zip_get_num_entries(archive, 0));
  for (std::uint64_t index = 0; index < count; ++index) {
    if (const char* name = zip_get_name(archive, index, ZIP_FL_ENC_RAW)) entries_.add(name, index);
  }
}

std::vector<std::string> ZipReader::names() const {
  std::vector<std::string> names;
  for (const auto& entry : entries_) names.push_back(entry.first);
  return names;
}

// The size that the archive states is not trusted: the text grows with what really comes.
std::string ZipReader::read(const std::string& name) const {
  zip_file_t* file = zip_fopen_index(archive_.get(), entries_.at(name), 0);
  if (!file) throw FormatError(name + ": " + zip_strerror(archive_.get()));
  const ScopeExit close([file] { zip_fclose(file); });
  std::string content;
  std::array<char, 1 << 16> piece;
  // zip_fread gives 0 at the end and a negative number on failure. The sign must be checked before
  // the cast, which would turn -1 into a huge size.
  while (const zip_int64_t count = zip_fread(file, piece.data(), piece.size())) {
    if (count < 0) throw FormatError(name + ": " + zip_file_strerror(file));
    content.append(piece.data(), static_cast<std::size_t>(count));
    // Checked after each piece, so the text exceeds the limit by at most 64 KB before reading
    // stops.
    if (content.size() > kLargestEntry) throw FormatError(name + " is larger than 256 MB");
  }
  return content;
}

}  // namespace kest::engine
