/*
 * Converts text through iconv in blocks of fixed size. Decoding looks for a byte-order mark first
 * and falls back on the stated encoding.
 */
#include "base/encoding.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <cstdint>

#include "base/errors.h"
#include "base/scope_exit.h"
#include "base/text.h"

namespace kest {

std::string convert_encoding(std::string_view text, const std::string& from, const std::string& to) {
  if (equals_ignoring_case(from, to) && equals_ignoring_case(to, "utf-8")) return std::string(text);
  iconv_t converter = iconv_open(to.c_str(), from.c_str());
  if (reinterpret_cast<std::intptr_t>(converter) == -1) throw ArgumentError("no conversion from " + from + " to " + to);
  // Closes the converter on the throwing path too.
  const ScopeExit close([&] { iconv_close(converter); });

  std::string converted;
  char* input = const_cast<char*>(text.data());
  for (std::size_t left = text.size(); left > 0;) {
    std::array<char, 4096> block;
    char* output = block.data();
    std::size_t room = block.size();
    // E2BIG only means that the block is full. iconv has moved `input` and `left` on, so the next
    // round resumes there.
    if (iconv(converter, &input, &left, &output, &room) == static_cast<std::size_t>(-1) && errno != E2BIG) {
      throw FormatError("the text cannot be converted from " + from + " to " + to);
    }
    converted.append(block.data(), output);
  }
  return converted;
}

std::string decode_text(std::string_view bytes, const std::string& encoding) {
  using namespace std::literals;
  // The utf-32le mark begins with the utf-16le mark, so it must come first. The `sv` suffix keeps
  // the zero bytes; without it the utf-32be mark would be an empty text, which every input starts
  // with.
  constexpr std::array<std::pair<std::string_view, const char*>, 5> kMarks = {{{"\xEF\xBB\xBF", "utf-8"},
                                                                               {"\xFF\xFE\0\0"sv, "utf-32le"},
                                                                               {"\0\0\xFE\xFF"sv, "utf-32be"},
                                                                               {"\xFF\xFE", "utf-16le"},
                                                                               {"\xFE\xFF", "utf-16be"}}};
  for (const auto& [mark, marked] : kMarks) {
    if (bytes.starts_with(mark)) return convert_encoding(bytes.substr(mark.size()), marked, "utf-8");
  }
  return convert_encoding(bytes, encoding, "utf-8");
}

}  // namespace kest
