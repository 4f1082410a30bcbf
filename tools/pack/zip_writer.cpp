/*
 * Builds a zip archive in a memory buffer with libzip and returns its bytes. Entries are added in
 * the map's order with a fixed date, then closing the archive writes them to the buffer, which is
 * read back. A failing step throws an IoError.
 */
#include "pack/zip_writer.h"

#include <zip.h>

#include <memory>

#include "base/errors.h"

namespace kest::pack {
namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

void check(bool succeeded, const std::string& what) {
  if (!succeeded) throw IoError("cannot pack " + what);
}

void add_entry(zip_t* archive, const std::string& name, const std::string& content) {
  // In the DOS format this is 33: year 0 counted from 1980, month 1 shifted by five bits, and day
  // 1.
  constexpr zip_uint16_t kFirstOfJanuary1980 = 1 << 5 | 1;
  // The 0 means that libzip neither copies nor frees the content, so the entries must stay alive
  // until zip_close().
  zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
  const zip_int64_t index = source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
  // The archive owns the source only after a successful add.
  if (index < 0) zip_source_free(source);
  check(index >= 0, name);
  check(zip_file_set_dostime(archive, static_cast<zip_uint64_t>(index), 0, kFirstOfJanuary1980, 0) == 0, name);
}

std::string content_of(zip_source_t* buffer) {
  zip_stat_t status;
  check(zip_source_stat(buffer, &status) == 0 && zip_source_open(buffer) == 0, "a bundle");
  std::string bytes(status.size, '\0');
  check(zip_source_read(buffer, bytes.data(), bytes.size()) == std::ssize(bytes), "a bundle");
  zip_source_close(buffer);
  return bytes;
}

}  // namespace

std::string write_zip(const Files& entries) {
  const Source buffer(zip_source_buffer_create(nullptr, 0, 0, nullptr), &zip_source_free);
  Archive archive(buffer ? zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr) : nullptr, &zip_discard);
  check(archive != nullptr, "a bundle");
  // The archive has taken over one reference to the buffer.
  zip_source_keep(buffer.get());
  for (const auto& [name, content] : entries) add_entry(archive.get(), name, content);
  // On failure the archive still exists, and its deleter discards it.
  check(zip_close(archive.get()) == 0, "a bundle");
  // A successful zip_close() has freed the archive, so discarding it as well would free it twice.
  std::ignore = archive.release();
  return content_of(buffer.get());
}

}  // namespace kest::pack
