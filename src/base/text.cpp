/*
 * Works on text as bytes, and as characters only where UTF-8 itself matters. repair_utf8 and
 * decode_utf8 both walk the text with first_character, which consumes at least one byte each time,
 * so their loops end. Parsing rests on std::from_chars, with trim and a few checks around it.
 */
#include "base/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kest {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

struct Character {
  char32_t code;
  std::size_t length;
};

// A broken sequence is consumed up to the byte that breaks it.
Character first_character(std::string_view text) {
  // The text must not be empty.
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return {lead, 1};
  // 0x80 to 0xBF only continue a sequence, 0xC0 and 0xC1 could only start overlong forms, and
  // leads above 0xF4 lie beyond U+10FFFF.
  if (lead < 0xC2 || lead > 0xF4) return {kReplacement, 1};
  const std::size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  // The second byte's range rules out overlong forms, surrogates and codes beyond U+10FFFF.
  unsigned low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
  unsigned high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
  // Keeps the lead's payload bits: the mask is 0x1F, 0x0F or 0x07 for 2, 3 or 4 bytes. E2 82 AC
  // starts with 2, becomes 0x82 and ends as 0x20AC.
  char32_t code = lead & (0x7FU >> length);
  for (std::size_t i = 1; i < length; ++i) {
    // The end of the text counts as 0, which is below every allowed range, so a sequence cut short
    // is a broken one.
    const unsigned next = i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
    if (next < low || next > high) return {kReplacement, i};
    code = code << 6 | (next & 0x3F);
    // Only the second byte has a special range; the later ones take the full one.
    low = 0x80;
    high = 0xBF;
  }
  return {code, length};
}

}  // namespace

std::string_view trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return {};
  // The result is a view into the caller's text, not a copy.
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string to_lower(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), lower);
  return result;
}

std::string to_upper(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), upper);
  return result;
}

bool equals_ignoring_case(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, lower, lower); }

std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would be found at 0 for ever, so it leaves the text as it is. Replaced text is
  // not searched again: "aaa" with "aa" turned into "b" gives "ba".
  for (auto at = text.find(from); !from.empty() && at != text.npos; at = text.find(from)) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (auto at = text.find(separator); at != text.npos; at = text.find(separator)) {
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + 1);
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string join(std::span<const std::string> pieces, std::string_view separator) {
  std::string result;
  for (const std::string& piece : pieces) {
    // Compares addresses, not contents, so an empty or repeated piece still gets its separator.
    if (&piece != pieces.data()) result += separator;
    result += piece;
  }
  return result;
}

std::string repair_utf8(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  while (!text.empty()) {
    const auto [code, length] = first_character(text);
    // A genuine U+FFFD in the text takes the same branch and comes out unchanged.
    result += code == kReplacement ? "\uFFFD" : text.substr(0, length);
    text.remove_prefix(length);
  }
  return result;
}

std::u32string decode_utf8(std::string_view text) {
  std::u32string result;
  while (!text.empty()) {
    const auto [code, length] = first_character(text);
    result += code;
    text.remove_prefix(length);
  }
  return result;
}

template <class Number>
std::optional<Number> parse_number(std::string_view text) {
  text = trim(text);
  // from_chars accepts no plus sign. In "+-5" the plus stays, so that the text is refused rather
  // than read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // Refuses an empty text, a number out of range such as 300 for 8 bits, anything left over as in
  // "12x", and the "inf" and "nan" that from_chars accepts.
  if (error != std::errc{} || stop != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

// The template's body is only in this file, so a type without a line here does not link.
template std::optional<std::int8_t> parse_number(std::string_view);
template std::optional<std::uint8_t> parse_number(std::string_view);
template std::optional<std::int16_t> parse_number(std::string_view);
template std::optional<std::uint16_t> parse_number(std::string_view);
template std::optional<std::int32_t> parse_number(std::string_view);
template std::optional<std::uint32_t> parse_number(std::string_view);
template std::optional<std::int64_t> parse_number(std::string_view);
template std::optional<std::uint64_t> parse_number(std::string_view);
template std::optional<float> parse_number(std::string_view);
template std::optional<double> parse_number(std::string_view);

}  // namespace kest
