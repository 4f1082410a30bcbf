// Text in encodings other than UTF-8, named as iconv names them.
#pragma once

#include <string>
#include <string_view>

namespace kest {

// An ArgumentError for an unknown encoding; a FormatError if the text is not in `from`, or cannot be put in `to`.
std::string convert_encoding(std::string_view text, const std::string& from, const std::string& to);

// As UTF-8. A byte-order mark is dropped, and holds over `encoding`.
std::string decode_text(std::string_view bytes, const std::string& encoding);

}  // namespace kest
