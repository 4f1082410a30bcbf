/*
 * Makes readable type names and throws the errors that the inline checks share.
 */
#include "base/errors.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "base/text.h"

namespace kest {

std::string type_name(const std::type_info& type) {
  // The demangled text is allocated with malloc, hence `free`. It is null on failure, and the raw
  // name serves instead.
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  std::string name = readable ? readable.get() : type.name();
  for (const char* space :
       {"kest::", "engine::", "protocal::", "setting::", "lua::", "std::", "(anonymous namespace)::"}) {
    name = replace_all(name, space, "");
  }
  return replace_all(name, "::", ".");
}

void throw_null(const std::type_info& pointer_type) {
  // The type is that of a pointer, so "Obj const*" becomes "Obj".
  const std::string name = replace_all(replace_all(type_name(pointer_type), "*", ""), " const", "");
  throw NullError("the " + name + " is missing or has been destroyed");
}

void throw_bad_index(long long index, std::size_t size) {
  throw IndexError("index " + std::to_string(index) + " is outside a list of " + std::to_string(size));
}

}  // namespace kest
