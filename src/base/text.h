// Small operations on UTF-8 text. None depends on the locale; case and blanks are those of ASCII.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kest {

std::string_view trim(std::string_view text);
std::string to_lower(std::string_view text);
std::string to_upper(std::string_view text);
bool equals_ignoring_case(std::string_view a, std::string_view b);
inline bool contains(std::string_view text, std::string_view piece) { return text.find(piece) != text.npos; }
std::string replace_all(std::string_view text, std::string_view from, std::string_view to);

// Empty pieces are kept, so an empty text gives one empty piece.
std::vector<std::string> split(std::string_view text, char separator);
std::string join(std::span<const std::string> pieces, std::string_view separator);

// Each sequence that is not UTF-8 becomes U+FFFD.
std::string repair_utf8(std::string_view text);
std::u32string decode_utf8(std::string_view text);

// The whole text as one decimal number, with an optional sign and blanks around it; nothing if it is no finite
// number of that type. For every integer width, float and double.
template <class Number>
std::optional<Number> parse_number(std::string_view text);

}  // namespace kest
