/*
 * Checks the key's length at compile time and applies the key to a copy of the bytes.
 */
#include "base/scramble.h"

namespace kest {

std::string_view script_key() {
  // The 1 is the literal's closing zero.
  static_assert(sizeof KEST_SCRIPT_KEY == 8 + 1, "the key has 8 characters");
  return KEST_SCRIPT_KEY;
}

std::string scramble_script(std::string_view bytes) {
  const std::string_view key = script_key();
  std::string result(bytes);
  for (std::size_t i = 0; i < result.size(); ++i) result[i] = static_cast<char>(result[i] ^ key[i % key.size()]);
  return result;
}

}  // namespace kest
