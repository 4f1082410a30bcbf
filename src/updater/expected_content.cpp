/*
 * Tests content by its length and, where the md5 text is a full digest, by that as well.
 */
#include "updater/expected_content.h"

#include <filesystem>

#include "base/md5.h"
#include "base/text.h"

namespace kest {

bool ExpectedContent::has_digest() const {
  return md5.size() == 32 && md5.find_first_not_of("0123456789abcdefABCDEF") == md5.npos;
}

bool ExpectedContent::matches(std::int64_t actual_size, const std::string& actual_md5) const {
  return actual_size == size && (!has_digest() || equals_ignoring_case(md5, actual_md5));
}

bool ExpectedContent::matches_file(const std::string& path) const {
  try {
    const auto actual_size = static_cast<std::int64_t>(std::filesystem::file_size(path));
    // The length is compared first, so a file of the wrong length is not read.
    return actual_size == size && (!has_digest() || matches(actual_size, md5_hex_of_file(path)));
  } catch (const std::exception&) {
    // A file that is missing or cannot be read does not match.
    return false;
  }
}

}  // namespace kest
