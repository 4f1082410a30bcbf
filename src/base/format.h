// The composite formatter for the game's texts: format_text("{0} has {1:N2}", name, gold).
//
// A placeholder is {index[,width][:form]}; doubled braces stand for themselves. A number's form is F, N or P with a
// count of decimals, D or X with a count of digits, or a picture such as "0.00" and "#.##". Without a form a float
// takes its shortest text, a flag reads True or False, and an enumerator gives its name.
#pragma once

#include <string>
#include <string_view>

#include "base/convert.h"

namespace kest {

// A FormatError for a malformed text, an index without an argument, or a result that outgrows `max_length`.
std::string format_values(std::string_view text, Arguments arguments, std::size_t max_length = std::string::npos);
std::string format_number(const Value& number, std::string_view form);

template <class T>
Value format_argument(const T& argument) {
  if constexpr (NamedEnum<T>) {
    return enum_name(argument);
  } else if constexpr (requires { argument.to_string(); } && !std::is_same_v<T, Value>) {
    return argument.to_string();
  } else if constexpr (requires { argument.native(); }) {
    return argument.native();  // a file path
  } else {
    return to_value(argument);
  }
}

template <class... Args>
std::string format_text(std::string_view text, const Args&... args) {
  return format_values(text, std::array<Value, sizeof...(Args)>{format_argument(args)...});
}

}  // namespace kest
