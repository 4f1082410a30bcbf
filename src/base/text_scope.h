// Formats short-lived texts into buffers that are used again, so that nothing is allocated once they have grown.
// A text is valid until its scope ends. Scopes nest, and each thread has its own buffers.
#pragma once

#include <cstddef>
#include <string_view>

namespace kest {

class TextScope {
 public:
  TextScope();
  TextScope(const TextScope&) = delete;
  TextScope& operator=(const TextScope&) = delete;
  ~TextScope();

  // Fills in {0} and {1}; a FormatError for a malformed text. Only for the innermost scope.
  std::string_view format(std::string_view text, std::string_view first, std::string_view second = {});

 private:
  std::size_t first_buffer_;
};

}  // namespace kest
