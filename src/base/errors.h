// The typed errors of the whole client. Whatever would be undefined behaviour throws one of these.
#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace kest {

struct Error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// An empty handle, pointer or callback was used.
struct NullError : Error {
  using Error::Error;
};

// A value is not of the type asked for.
struct CastError : Error {
  using Error::Error;
};

// An index or a key is not in its container.
struct IndexError : Error {
  using Error::Error;
};

struct ArgumentError : Error {
  using Error::Error;
};

// A text or a run of bytes does not have the expected form.
struct FormatError : Error {
  using Error::Error;
};

// The operation is not possible in the object's present state.
struct StateError : Error {
  using Error::Error;
};

struct NotSupportedError : Error {
  using Error::Error;
};

struct IoError : Error {
  using Error::Error;
};

// A script raised an error; the text carries its traceback.
struct ScriptError : Error {
  using Error::Error;
};

// A C++ type's name as users see it: no namespaces, and "." between nested classes.
std::string type_name(const std::type_info& type);

[[noreturn]] void throw_null(const std::type_info& pointer_type);
[[noreturn]] void throw_bad_index(long long index, std::size_t size);

// `*pointer`, for a raw or smart pointer that may be empty.
template <class Pointer>
auto& require(const Pointer& pointer) {
  if (!pointer) throw_null(typeid(&*pointer));
  return *pointer;
}

// `items[index]`, for an index that comes from outside.
template <class Items>
decltype(auto) checked_at(Items& items, long long index) {
  if (index < 0 || static_cast<std::size_t>(index) >= std::size(items)) throw_bad_index(index, std::size(items));
  return items[static_cast<std::size_t>(index)];
}

}  // namespace kest
