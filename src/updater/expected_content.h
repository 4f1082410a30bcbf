// What a file list promises of a file. Downloads are run as scripts, so none is installed without this test.
#pragma once

#include <cstdint>
#include <string>

namespace kest {

struct ExpectedContent {
  std::int64_t size = 0;
  std::string md5;  // a text other than 32 hexadecimal digits only marks the version, and is not tested

  bool has_digest() const;
  bool matches(std::int64_t actual_size, const std::string& actual_md5) const;
  // Reads the whole file, so it is not for the main thread.
  bool matches_file(const std::string& path) const;
};

}  // namespace kest
