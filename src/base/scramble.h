// The scrambling of packaged scripts, shared by the packer and the client. It keeps out a casual look and no more.
#pragma once

#include <string>
#include <string_view>

namespace kest {

// The build setting KEST_SCRIPT_KEY.
std::string_view script_key();

// A repeating XOR with that key; the same call unscrambles.
std::string scramble_script(std::string_view bytes);

}  // namespace kest
