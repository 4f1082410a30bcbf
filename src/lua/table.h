// References from C++ to script tables and functions. A reference keeps its target from being collected. It may
// outlive the environment: dropping it is harmless then, and using it is a StateError. Main thread only.
// An error raised by a script arrives as a ScriptError with its traceback.
#pragma once

#include <string_view>

#include "base/delegate.h"

namespace kest::lua {

class Function : public AnyDelegate {
 public:
  using AnyDelegate::AnyDelegate;

  // Every result; `call` gives only the first, and allocates nothing.
  ValueList call_for_results(Arguments arguments) const;

  template <class... Args>
  ValueList operator()(const Args&... args) const {
    return call_for_results(to_values(args...));
  }
};

class Table {
 public:
  Table() = default;
  explicit Table(Value::Table table) : table_(std::move(table)) {}

  // Using an empty one is a NullError.
  explicit operator bool() const { return table_ != nullptr; }
  const Value::Table& target() const { return table_; }

  Value get(const Value& key) const { return require(table_).get(key); }
  void set(const Value& key, const Value& value) const { require(table_).set(key, value); }
  void set_metatable(const Table& metatable) const;

  // What lies at a dotted path such as "UIManager.instance"; nil if the path breaks off.
  Value find(std::string_view path) const;
  // Empty if something else, or nothing, lies there.
  Table table(std::string_view path) const;
  Function function(std::string_view path) const;
  // A NullError that names the path if no function lies there.
  Function required_function(std::string_view path) const;

  // Calls the function at a dotted path and gives its results.
  template <class... Args>
  ValueList call(std::string_view path, const Args&... args) const {
    return required_function(path)(args...);
  }

 private:
  Value::Table table_;
};

}  // namespace kest::lua

namespace kest {

template <>
struct Convert<lua::Table> : Convert<Value::Table> {
  static Value to(const lua::Table& table) { return table.target(); }
  static lua::Table from(const Value& value) { return lua::Table(value.as<Value::Table>()); }
};

template <>
struct Convert<lua::Function> : Convert<AnyDelegate> {
  static lua::Function from(const Value& value) { return lua::Function(value.as<AnyDelegate>().callable()); }
};

}  // namespace kest
