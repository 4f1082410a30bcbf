// `Value` is the one dynamic value: event arguments, server properties, fields set by name, and whatever crosses to
// and from the scripts. base/convert.h turns C++ values into Values and back.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "base/object.h"

namespace kest {

class TypeInfo;
class Value;
template <class T>
struct Convert;

using ValueList = std::vector<Value>;
using ValueMap = std::vector<std::pair<Value, Value>>;
using Arguments = std::span<const Value>;

// A native object or record inside a Value.
struct Ref {
  const TypeInfo* type = nullptr;
  void* address = nullptr;      // the `Object` base if the class has one, else the record
  std::shared_ptr<void> owner;  // keeps the memory, where it is shared
  std::shared_ptr<Life> life;   // objects only
  bool read_only = false;

  bool alive() const { return !life || life->alive; }
};

// A routine written in a script, which the engine resumes. Each step gives what the script waits for before its next
// step, or nothing once it has ended.
class ScriptRoutine {
 public:
  virtual ~ScriptRoutine() = default;
  virtual std::optional<Value> resume() = 0;
};

// What a delegate calls: a method of an object, a C++ function, or a script function.
class Callable {
 public:
  virtual ~Callable() = default;
  // Arguments beyond the parameters are ignored. Gives the first result.
  virtual Value call(Arguments arguments) = 0;
  virtual bool same_as(const Callable& other) const { return this == &other; }
  // The C++ function type; null for a script function, which takes anything.
  virtual const std::type_info* signature() const { return nullptr; }
  // A method whose object is gone; calling it does nothing.
  virtual bool expired() const { return false; }
  // The function as the body of a routine; null where it cannot be one.
  virtual std::unique_ptr<ScriptRoutine> as_routine() const { return nullptr; }
};

// A table that lives in the scripts.
class ScriptTable {
 public:
  virtual ~ScriptTable() = default;
  virtual Value get(const Value& key) const = 0;
  virtual void set(const Value& key, const Value& value) = 0;
  // The values under the keys 1 to n.
  virtual ValueList items() const = 0;
  virtual ValueMap entries() const = 0;
  virtual const void* identity() const = 0;
};

class Value {
 public:
  using List = std::shared_ptr<const ValueList>;
  using Map = std::shared_ptr<const ValueMap>;
  using Function = std::shared_ptr<Callable>;
  using Table = std::shared_ptr<ScriptTable>;
  using Storage = std::variant<std::monostate, bool, std::int32_t, std::uint32_t, std::int64_t, std::uint64_t, float,
                               double, std::string, List, Map, Ref, Function, Table, const TypeInfo*>;

  Value() noexcept;
  Value(std::nullptr_t) noexcept;
  // Only a real bool: a pointer must go through `to_value`.
  template <std::same_as<bool> Bool>
  Value(Bool value) noexcept : storage_(std::in_place_type<bool>, value) {}
  Value(std::int32_t value) noexcept;
  Value(std::uint32_t value) noexcept;
  Value(std::int64_t value) noexcept;
  Value(std::uint64_t value) noexcept;
  Value(float value) noexcept;
  // Inline, as the two kinds of value that nearly every call from a script passes.
  Value(double value) noexcept : storage_(value) {}
  Value(std::string text) noexcept;
  Value(std::string_view text);
  Value(const char* text);
  explicit Value(ValueList list);
  explicit Value(ValueMap map);
  Value(Ref ref) noexcept : storage_(std::move(ref)) {}
  // An empty pointer gives nil.
  Value(Function function) noexcept;
  Value(Table table) noexcept;
  Value(const TypeInfo* type) noexcept;

  Value(const Value& other);
  Value(Value&& other) noexcept;
  Value& operator=(const Value& other);
  Value& operator=(Value&& other) noexcept;
  ~Value();

  bool is_nil() const { return storage_.index() == 0; }
  // The content if it is stored as exactly this alternative of `Storage`, else null.
  template <class T>
  const T* get_if() const {
    return std::get_if<T>(&storage_);
  }
  template <class T>
  bool is() const {
    return get_if<T>() != nullptr;
  }
  // The content converted to any C++ type (include base/convert.h); a CastError if that would lose its meaning.
  template <class T>
  T as() const {
    return Convert<T>::from(*this);
  }
  const Storage& storage() const { return storage_; }

  bool is_container() const { return is<List>() || is<Map>() || is<Table>(); }
  // The content of a list, map or script table; a list's keys count from 1.
  ValueList items() const;
  ValueMap entries() const;

  // For error texts: "int32", "text", "Vector3".
  std::string kind_name() const;
  // As `format_text` shows it.
  std::string to_string() const;

  // Numbers of different kinds are unequal; objects, records, functions and tables compare by identity.
  bool operator==(const Value& other) const;

 private:
  Storage storage_;
};

}  // namespace kest
