/*
 * Hands out the thread's buffers like a stack: format takes the next one, and a scope's end gives
 * back those taken since it began.
 */
#include "base/text_scope.h"

#include <fmt/format.h>

#include <deque>
#include <iterator>
#include <string>

#include "base/errors.h"

namespace kest {
namespace {

// A deque leaves its strings in place as it grows, so earlier views stay valid.
thread_local std::deque<std::string> buffers;
thread_local std::size_t buffers_in_use = 0;

}  // namespace

TextScope::TextScope() : first_buffer_(buffers_in_use) {}

TextScope::~TextScope() { buffers_in_use = first_buffer_; }

std::string_view TextScope::format(std::string_view text, std::string_view first, std::string_view second) {
  if (buffers_in_use == buffers.size()) buffers.emplace_back();
  std::string& buffer = buffers[buffers_in_use++];
  buffer.clear();
  try {
    fmt::vformat_to(std::back_inserter(buffer), text, fmt::make_format_args(first, second));
  } catch (const fmt::format_error& failure) {
    throw FormatError(failure.what());
  }
  return buffer;
}

}  // namespace kest
