// The type registry: every registered class by name, with its fields, properties and operations in terms of Values.
// Classes fill it through base/describe.h during start-up; after that any thread may read it.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "base/enum.h"
#include "base/value.h"

namespace kest {

// How well a Value suits a C++ type; overloads are chosen by it.
enum class Fit { No, Loose, Exact };

// A function, member function or data member pointer, kept without its type.
using ErasedPointer = std::array<std::byte, 2 * sizeof(void*)>;

struct Parameter {
  const std::type_info* type;
  Fit (*fit)(const Value&);
  bool optional;  // may be left out at the end of a call, and is nil then
};

// One C++ function. An instance operation takes its object as the first argument.
struct Operation {
  Value (*invoke)(const ErasedPointer& function, Arguments arguments) = nullptr;
  ErasedPointer function{};
  std::span<const Parameter> parameters;
  ValueList defaults;       // of the last parameters
  bool takes_rest = false;  // any number of arguments may follow the parameters
  bool returns_nothing = false;
  bool returns_several = false;  // the result is a list of results

  std::size_t least_arguments() const;
  Value call(Arguments arguments) const;
};

// The operations of one name.
struct Method {
  std::string name;
  std::vector<Operation> overloads;

  // The overload that suits best, the first stated among equals; an ArgumentError if none does.
  const Operation& resolve(Arguments arguments) const;
  Value call(Arguments arguments) const { return resolve(arguments).call(arguments); }
};

// A data member or a property. `self` is the object or record, and is ignored for a static one.
struct Field {
  std::string name;
  const std::type_info* type = nullptr;
  bool is_static = false;

  // Data members:
  void* (*locate)(const ErasedPointer& member, const Value& self) = nullptr;
  Value (*load)(void* address) = nullptr;
  void (*store)(void* address, const Value& value) = nullptr;
  ErasedPointer member{};
  // Properties:
  std::optional<Operation> getter;
  std::optional<Operation> setter;

  bool is_property() const { return locate == nullptr; }
  bool writable() const { return store != nullptr || setter.has_value(); }
  Value get(const Value& self) const;
  void set(const Value& self, const Value& value) const;

  template <class T>
  bool is() const {
    return *type == typeid(T);
  }
  // The data member itself if its type is exactly T, else null.
  template <class T>
  T* get_if(const Value& self) const {
    return locate && is<T>() ? static_cast<T*>(locate(member, self)) : nullptr;
  }
};

class TypeInfo {
 public:
  TypeInfo(const std::type_info& cpp_type, const std::type_info& pointer_type);
  TypeInfo(const TypeInfo&) = delete;
  TypeInfo& operator=(const TypeInfo&) = delete;

  const std::type_info& cpp_type;
  const std::type_info& pointer_type;  // of a T*, which can be named where T is only declared
  std::string name;                    // "Obj", or "Const.ECamp" for a nested type
  std::string name_space;              // the namespace that data and scripts know the class under, if any
  bool registered = false;
  bool is_object = false;  // derives from `Object`; otherwise a record, which is copied
  const TypeInfo* base = nullptr;
  void* (*to_base)(void* address) = nullptr;  // records only
  Value (*make_default)() = nullptr;          // null if the class has no default constructor
  const EnumInfo* enumeration = nullptr;
  std::vector<Field> fields;  // its own, without those of its bases
  std::vector<Method> methods;
  Method constructors;

  bool is_a(const TypeInfo& other) const;
  // These look through the bases as well.
  const Field* find_field(std::string_view field_name) const;
  const Method* find_method(std::string_view method_name) const;
  // The instance data members, those of the bases first.
  std::vector<const Field*> data_fields() const;

  // What a script gets by calling the class. A record also takes no arguments, or one for each field.
  Value construct(Arguments arguments) const;
  // A record from a map of field names, or from a list of its first fields.
  Value make_record(const Value& content) const;
};

// The one entry of a C++ type. It exists, without members, before the type is registered.
template <class T>
TypeInfo& type_of() {
  static TypeInfo info(typeid(T), typeid(T*));
  return info;
}

// Two types of one name are a StateError.
void add_type(TypeInfo& type);
const TypeInfo* find_type(std::string_view name);
const TypeInfo* find_type(const std::type_info& cpp_type);
const TypeInfo* find_pointed_type(const std::type_info& pointer_type);
// The registered class T where it is only declared, or null.
template <class T>
const TypeInfo* find_declared_type() {
  return find_pointed_type(typeid(std::remove_const_t<T>*));
}
// In the order of registration.
std::span<const TypeInfo* const> all_types();

// A new object of the class `name`, or null if there is no such class, it is no T, or it needs arguments.
template <class T>
std::shared_ptr<T> create_object(std::string_view name) {
  const TypeInfo* type = find_type(name);
  if (!type || !type->make_default || !type->is_a(type_of<T>())) return nullptr;
  return type->make_default().as<std::shared_ptr<T>>();
}

}  // namespace kest
