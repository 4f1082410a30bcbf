// Reads the entries of a zip archive. Every failure is an error that names the archive or the entry.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/ordered_map.h"

struct zip;

namespace kest::engine {

class ZipReader {
 public:
  // The archive begins `offset` bytes into the file.
  static std::unique_ptr<ZipReader> from_file(const std::string& path, std::uint64_t offset);
  // The bytes must outlive the reader.
  static std::unique_ptr<ZipReader> from_memory(std::string_view bytes);

  // Takes the archive over.
  explicit ZipReader(zip* archive);

  std::vector<std::string> names() const;
  bool contains(std::string_view name) const { return entries_.contains(name); }
  std::string read(const std::string& name) const;

 private:
  std::unique_ptr<zip, void (*)(zip*)> archive_;
  OrderedMap<std::string, std::uint64_t> entries_;
};

}  // namespace kest::engine
