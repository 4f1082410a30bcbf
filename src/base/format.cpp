/*
 * Fills placeholders such as "{0,8:N2}" and writes numbers in a given form. `format_values` copies
 * the plain text and hands each placeholder to `fill_placeholder`, which splits it into index,
 * width and form. Numbers then go through `format_number`, other values through their own
 * `to_string`. Rounding comes first and yields a text, on which grouping and zero padding work.
 * Malformed input ends in a FormatError.
 */
#include "base/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "base/text.h"

namespace kest {
namespace {

// Texts come from servers too, so no width or count of digits may ask for unbounded memory.
constexpr int kMaxWidth = 999;

[[noreturn]] void reject(std::string_view text) { throw FormatError("bad format text: " + std::string(text)); }

bool is_real(const Value& number) { return number.is<float>() || number.is<double>(); }

// The shortest digits that read back as the same number.
std::string shortest(const Value& number) {
  // Upper case affects the exponent: "1e+20" becomes "1E+20".
  if (const auto* single = number.get_if<float>()) return to_upper(fmt::to_string(*single));
  if (const auto* wide = number.get_if<double>()) return to_upper(fmt::to_string(*wide));
  if (const auto* id = number.get_if<std::uint64_t>()) return fmt::to_string(*id);
  return fmt::to_string(number.as<std::int64_t>());
}

// Rounds the number as it reads, halves away from zero: 2.5 gives "3", and the float 1.005 gives "1.01".
std::string fixed(const Value& number, int decimals) {
  if (!is_real(number)) return shortest(number) + (decimals > 0 ? "." + std::string(decimals, '0') : "");
  // Goes through the text because the float 1.005 is really 1.00499999523; its shortest digits
  // give the double nearest to 1.005.
  const double value = parse_number<double>(shortest(number)).value_or(0);
  // The tiny factor lifts a half, or a double just below one, over the edge, away from zero for
  // either sign. Otherwise 2.5 would round to the even "2".
  std::string text = fmt::format("{:.{}f}", value * (1 + 0x1p-51), decimals);
  // Here the factor itself could show in the digits: at 2^40 it adds about 0.0005. Such numbers
  // are formatted without it.
  if (std::abs(value) >= 0x1p40 || decimals > 9) text = fmt::format("{:.{}f}", value, decimals);
  // -0.001 with two decimals would otherwise read "-0.00".
  const bool negative_zero = text.starts_with('-') && text.find_first_of("123456789") == text.npos;
  return negative_zero ? text.substr(1) : text;
}

std::string group_thousands(std::string text) {
  const std::size_t first_digit = text.starts_with('-') ? 1 : 0;
  // Works from right to left, so positions still to come do not shift: "-1234567.5" becomes
  // "-1234,567.5", then "-1,234,567.5".
  for (std::size_t at = std::min(text.find('.'), text.size()); at > first_digit + 3; at -= 3) text.insert(at - 3, ",");
  return text;
}

std::string pad_digits(std::string text, std::size_t digits) {
  const std::size_t first_digit = text.starts_with('-') ? 1 : 0;
  const std::size_t present = std::min(text.find('.'), text.size()) - first_digit;
  // Zeros go between the sign and the digits: -7 with three digits gives "-007".
  return present < digits ? text.insert(first_digit, digits - present, '0') : text;
}

// In a picture "0" is a digit that is always written and "#" one that is written if it matters.
std::string by_picture(const Value& number, std::string_view picture) {
  // The limit on length also bounds the number of decimals.
  if (picture.size() > kMaxWidth || picture.find_first_not_of("0#.,") != picture.npos) reject(picture);
  const std::size_t point = std::min(picture.find('.'), picture.size());
  const std::string_view whole = picture.substr(0, point);
  const std::string_view fraction = picture.substr(std::min(point + 1, picture.size()));
  std::string text = fixed(number, static_cast<int>(fraction.size()));
  // Drops zeros only while the picture has "#" at that place: with "0.0#", 1.5 goes from "1.50" to
  // "1.5", and 1 stops at "1.0".
  for (auto digit = fraction.rbegin(); digit != fraction.rend() && *digit == '#' && text.ends_with('0'); ++digit) {
    text.pop_back();
  }
  if (text.ends_with('.')) text.pop_back();
  // Padding precedes grouping so that added zeros are grouped too: "0,000" turns 12 into "0012",
  // then "0,012".
  text = pad_digits(std::move(text), std::ranges::count(whole, '0'));
  return contains(whole, ",") ? group_thousands(std::move(text)) : text;
}

std::string hexadecimal(const Value& number) {
  // Keeps a negative 32-bit number to eight digits: -1 gives "ffffffff".
  if (const auto* narrow = number.get_if<std::int32_t>())
    return fmt::format("{:x}", static_cast<std::uint32_t>(*narrow));
  return fmt::format("{:x}", number.as<std::uint64_t>());
}

// `inside` is what stands between a placeholder's braces.
std::string fill_placeholder(std::string_view inside, Arguments arguments, std::string_view whole_text) {
  const std::size_t colon = std::min(inside.find(':'), inside.size());
  // A comma after the colon belongs to the form, as in "0:#,##0", and states no width.
  const std::size_t comma = std::min(inside.find(','), colon);
  const auto index = parse_number<std::uint32_t>(inside.substr(0, comma));
  const auto width = comma < colon ? parse_number<std::int16_t>(inside.substr(comma + 1, colon - comma - 1)) : 0;
  if (!index || *index >= arguments.size() || !width || std::abs(*width) > kMaxWidth) reject(whole_text);

  const Value& argument = arguments[*index];
  const std::string_view form = inside.substr(std::min(colon + 1, inside.size()));
  const std::string text = is_number(argument) ? format_number(argument, form) : argument.to_string();
  // The width counts characters, not bytes. A longer text is kept whole, and a negative width puts
  // the padding on the right.
  const std::string padding(std::max<std::ptrdiff_t>(0, std::abs(*width) - std::ssize(decode_utf8(text))), ' ');
  return *width < 0 ? text + padding : padding + text;
}

}  // namespace

std::string format_number(const Value& number, std::string_view form) {
  const auto value = number.as<double>();
  // These have no digits for the forms below to work on.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (form.empty()) return shortest(number);
  if (form[0] == '0' || form[0] == '#') return by_picture(number, form);

  // A letter may stand alone; what follows it must be a number that fits in a byte.
  const auto count = form.size() > 1 ? parse_number<std::uint8_t>(form.substr(1)) : std::nullopt;
  if (form.size() > 1 && !count) reject(form);
  const std::string letter = to_upper(form.substr(0, 1));
  if (letter == "F") return fixed(number, count.value_or(2));
  if (letter == "N") return group_thousands(fixed(number, count.value_or(2)));
  if (letter == "P") return group_thousands(fixed(value * 100, count.value_or(2))) + " %";
  if (letter == "G") return shortest(number);
  if (letter == "D" && !is_real(number)) return pad_digits(shortest(number), count.value_or(0));
  // Real numbers end here for "D" as well, since its branch above takes only integers.
  if (letter != "X" || is_real(number)) reject(form);
  const std::string digits = pad_digits(hexadecimal(number), count.value_or(0));
  // The letter's case decides that of the digits: 255 gives "00FF" for "X4" and "00ff" for "x4".
  return form[0] == 'X' ? to_upper(digits) : digits;
}

std::string format_values(std::string_view text, Arguments arguments, std::size_t max_length) {
  std::string result;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (c != '{' && c != '}') {
      result += c;
    } else if (at + 1 < text.size() && text[at + 1] == c) {
      // A doubled brace stands for one: "{{0}}" gives "{0}".
      result += text[++at];
    } else {
      const std::size_t close = text.find('}', at);
      if (c == '}' || close == text.npos) reject(text);
      result += fill_placeholder(text.substr(at + 1, close - at - 1), arguments, text);
      // Checked after each placeholder, so many wide ones cannot pile up before the limit is
      // noticed.
      if (result.size() > max_length) throw FormatError("the formatted text is too long");
      at = close;
    }
  }
  return result;
}

}  // namespace kest
