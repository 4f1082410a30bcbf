// Conversions between C++ values and Values: `to_value(x)` and `value.as<T>()`.
//
//   numbers        any kind that holds the number; 64-bit integers pass bit for bit
//   enumerations   integers; a name is taken too, and a number that is no enumerator is refused
//   objects        by reference: T&, or T*, Handle<T> and shared_ptr<T>, which may be nil
//   records        by copy, or shared through shared_ptr<T>; a map of field names makes one
//   containers     by copy
//
// Specialise `Convert` with `to`, `from` and `fit` for a type that crosses in another way.
#pragma once

#include <concepts>
#include <limits>
#include <optional>
#include <tuple>

#include "base/bytes.h"
#include "base/type_info.h"
#include "base/value.h"

namespace kest {

// Does not return, so the `from` functions can end with it instead of a return statement.
[[noreturn]] void throw_mismatch(std::string_view expected, const Value& got);
bool is_number(const Value& value);

namespace detail {

// Empty for a fraction, for a real number out of range, and for anything that is not a number.
std::optional<std::int64_t> whole_number(const Value& value);
std::optional<double> real_number(const Value& value);
std::optional<std::int64_t> enumerator(const EnumInfo& info, const Value& value);
// Throws on a null object, so pointers are tested first, as Convert<T*> does.
Value object_value(Object* object, const TypeInfo& stated_type);
// Null if the value is no such thing, or has been destroyed.
Object* object_in(const Value& value);
// Null also when the record is neither of this type nor derived from it, or when it is read-only
// and for_writing is set.
void* record_in(const Value& value, const TypeInfo& type, bool for_writing);

// An object, or an interface that objects implement.
template <class T>
concept ObjectLike = std::is_polymorphic_v<T>;

// Null on any mismatch. The constness of T matters for records: pointer_in<const T> accepts a
// read-only record, pointer_in<T> refuses it.
template <class T>
T* pointer_in(const Value& value) {
  using Plain = std::remove_const_t<T>;
  if constexpr (!ObjectLike<Plain>) {
    return static_cast<T*>(record_in(value, type_of<Plain>(), !std::is_const_v<T>));
  } else {
    Object* object = object_in(value);
    if constexpr (std::derived_from<Plain, Object>) {
      // An exact match of type needs no dynamic_cast. The Ref is certain to be there, because
      // object_in returned an object from it.
      if (object && value.get_if<Ref>()->type == &type_of<Plain>()) return static_cast<T*>(object);
    }
    // Reaches derived classes and also interfaces that do not derive from Object; a null object
    // stays null.
    return dynamic_cast<T*>(object);
  }
}

// The object or record inside a Value.
template <class T>
T& reference_in(const Value& value) {
  if (T* pointer = pointer_in<T>(value)) return *pointer;
  throw_mismatch(type_of<std::remove_const_t<T>>().name, value);
}

template <class T>
Fit reference_fit(const Value& value) {
  return pointer_in<T>(value) ? Fit::Exact : Fit::No;
}

template <class T>
Value shared_record(std::shared_ptr<T> record) {
  using Plain = std::remove_const_t<T>;
  // A Ref holds a plain address, so const is cast away here and kept as the read_only flag
  // instead. The address is read before the pointer is moved from on the next line.
  auto* address = const_cast<Plain*>(record.get());
  return Ref{&type_of<Plain>(), address, std::const_pointer_cast<Plain>(std::move(record)), {}, std::is_const_v<T>};
}

template <class T>
concept MapLike = requires { typename T::mapped_type; };

}  // namespace detail

template <class T>
Value to_value(const T& value) {
  // A string literal arrives as a char array, for which there is no Convert, so it is passed on as
  // a pointer to its text.
  if constexpr (std::is_array_v<T>) {
    return Value(static_cast<const char*>(value));
  } else {
    return Convert<T>::to(value);
  }
}

// The record itself, not a copy, for setting its fields by name. The Value must not outlive it.
template <class Record>
Value borrow(Record& record) {
  using Plain = std::remove_const_t<Record>;
  static_assert(!detail::ObjectLike<Plain>, "to_value refers to an object already");
  // Without an owner the record cannot be converted to a shared_ptr, and without a life nothing
  // tells the Value that the record has gone.
  return Ref{&type_of<Plain>(), const_cast<Plain*>(&record), {}, {}, std::is_const_v<Record>};
}

// An argument array, without an allocation.
template <class... Args>
std::array<Value, sizeof...(Args)> to_values(const Args&... args) {
  return {to_value(args)...};
}

// Records.
template <class T>
struct Convert {
  // Types that match none of the specialisations below end up here, and only classes can be
  // records.
  static_assert(std::is_class_v<T>, "this type cannot be a Value");
  // The Value owns a new copy, so a script that changes its fields does not touch the original.
  static Value to(const T& record) { return detail::shared_record(std::make_shared<T>(record)); }
  static T from(const Value& value) {
    if (const T* record = detail::pointer_in<const T>(value)) return *record;
    // The new record belongs to the temporary Value that make_record returns, so it is moved out
    // before that Value is destroyed at the end of the statement.
    return std::move(detail::reference_in<T>(type_of<T>().make_record(value)));
  }
  static Fit fit(const Value& value) {
    // Any container is a loose fit, because its fields are not checked until the record is made.
    return value.is_container() ? Fit::Loose : detail::reference_fit<const T>(value);
  }
};

// There is no `from`, since an object is not copied out of a Value; references are taken through
// reference_in and pointers through the next specialisation.
template <detail::ObjectLike T>
struct Convert<T> {
  static Value to(const T& object) { return detail::object_value(object_of(&object), type_of<T>()); }
  static Fit fit(const Value& value) { return detail::reference_fit<T>(value); }
};

template <class T>
struct Convert<T*> {
  static_assert(detail::ObjectLike<T>, "nothing guards a pointer to a record: use a copy or a shared_ptr");
  static Value to(T* object) { return object ? to_value(*object) : Value(); }
  // Nil becomes a null pointer, but a reference to a destroyed object throws a NullError.
  static T* from(const Value& value) { return value.is_nil() ? nullptr : &detail::reference_in<T>(value); }
  static Fit fit(const Value& value) { return value.is_nil() ? Fit::Loose : detail::reference_fit<T>(value); }
};

template <class T>
struct Convert<Handle<T>> {
  static Value to(const Handle<T>& handle) { return Convert<T*>::to(handle.get()); }
  static Handle<T> from(const Value& value) { return Convert<T*>::from(value); }
  static Fit fit(const Value& value) { return Convert<T*>::fit(value); }
};

template <class T>
struct Convert<std::shared_ptr<T>> {
  static Value to(const std::shared_ptr<T>& pointer) {
    if (!pointer) return {};
    if constexpr (detail::ObjectLike<T>) {
      // The owner in the Value comes from the object's own weak_from_this, not from this pointer.
      return to_value(*pointer);
    } else {
      return detail::shared_record(pointer);
    }
  }
  static std::shared_ptr<T> from(const Value& value) {
    if (value.is_nil()) return nullptr;
    // The record made from the container is a Ref with an owner, so the second call goes on to
    // share it.
    if (value.is_container()) return from(type_of<std::remove_const_t<T>>().make_record(value));
    T& target = detail::reference_in<T>(value);
    const auto& owner = value.get_if<Ref>()->owner;
    // This happens to a borrowed record, and to an object that no shared_ptr holds.
    if (!owner) throw CastError("this " + value.kind_name() + " is part of another object and cannot be shared");
    // The result shares the owner's count but points at the target, whose address may differ from
    // the owner's when T is a base.
    return std::shared_ptr<T>(owner, &target);
  }
  static Fit fit(const Value& value) {
    const bool makes_one = value.is_container() && !detail::ObjectLike<T>;
    return value.is_nil() || makes_one ? Fit::Loose : detail::reference_fit<T>(value);
  }
};

template <>
struct Convert<Value> {
  static Value to(const Value& value) { return value; }
  static Value from(const Value& value) { return value; }
  static Fit fit(const Value&) { return Fit::Loose; }
};

// The types that a Value stores as they are.
template <class T, bool kMayBeNil>
struct ConvertStored {
  static Value to(const T& content) { return Value(content); }
  static T from(const Value& value) {
    // After this test only a T or a permitted nil is left, so get_if below cannot give null. Nil
    // as text is the empty text, while nil as a bool throws.
    if (fit(value) == Fit::No) throw_mismatch(Convert<T>::kName, value);
    return value.is_nil() ? T{} : *value.get_if<T>();
  }
  static Fit fit(const Value& value) {
    return value.is<T>() ? Fit::Exact : kMayBeNil && value.is_nil() ? Fit::Loose : Fit::No;
  }
};

template <>
struct Convert<bool> : ConvertStored<bool, false> {
  static constexpr const char* kName = "bool";
};

// There is no absent text: nil is the empty one.
template <>
struct Convert<std::string> : ConvertStored<std::string, true> {
  static constexpr const char* kName = "text";
};

template <>
struct Convert<Value::Table> : ConvertStored<Value::Table, true> {
  static constexpr const char* kName = "table";
};

template <>
struct Convert<const TypeInfo*> : ConvertStored<const TypeInfo*, true> {
  static constexpr const char* kName = "class";
};

// The view is into the Value.
template <>
struct Convert<std::string_view> {
  static Value to(std::string_view text) { return text; }
  static std::string_view from(const Value& value) {
    if (fit(value) == Fit::No) throw_mismatch("text", value);
    return value.is_nil() ? std::string_view("") : *value.get_if<std::string>();
  }
  static Fit fit(const Value& value) { return Convert<std::string>::fit(value); }
};

// Goes one way only: a function may return such a pointer but cannot take one as a parameter. The
// same holds for the span and the tuple below.
template <>
struct Convert<const char*> {
  static Value to(const char* text) { return text; }
};

template <>
struct Convert<std::nullptr_t> {
  static Value to(std::nullptr_t) { return {}; }
};

// 64-bit types are stored with their own signedness and uint32_t as itself; the smaller ones widen
// to int32_t, so a uint8_t of 200 is stored as the int32_t 200. The full specialisation for bool
// takes precedence over this one.
template <std::integral T>
struct Convert<T> {
  static constexpr bool kWide = sizeof(T) == 8;
  using Stored = std::conditional_t<kWide, std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>,
                                    std::conditional_t<std::is_same_v<T, std::uint32_t>, T, std::int32_t>>;

  static Value to(T number) { return static_cast<Stored>(number); }
  static T from(const Value& value) {
    if (const auto number = in_range(value)) return static_cast<T>(*number);
    throw_mismatch((std::is_signed_v<T> ? "int" : "uint") + std::to_string(8 * sizeof(T)), value);
  }
  static Fit fit(const Value& value) {
    if (!in_range(value)) return Fit::No;
    // A whole real number is accepted but fits less well: for an int, 3 is exact and 3.0 loose.
    return value.is<float>() || value.is<double>() ? Fit::Loose : Fit::Exact;
  }

 private:
  static std::optional<std::int64_t> in_range(const Value& value) {
    const auto number = detail::whole_number(value);
    // Casting to T and back must give the same number. For uint8_t, 300 becomes 44 and -1 becomes
    // 255, so both are refused. 64-bit types skip the test, so -1 passes to a uint64_t with every
    // bit set.
    return number && (kWide || *number == static_cast<std::int64_t>(static_cast<T>(*number))) ? number : std::nullopt;
  }
};

template <std::floating_point T>
struct Convert<T> {
  static Value to(T number) { return number; }
  static T from(const Value& value) {
    // Takes every kind of number, and rounds where T cannot hold it exactly, as with 0.1 stored as
    // a double and read as a float.
    if (const auto number = detail::real_number(value)) return static_cast<T>(*number);
    throw_mismatch("number", value);
  }
  static Fit fit(const Value& value) {
    return value.is<float>() || value.is<double>() ? Fit::Exact : is_number(value) ? Fit::Loose : Fit::No;
  }
};

template <class T>
  requires std::is_enum_v<T>
struct Convert<T> {
  static_assert(NamedEnum<T>, "declare the enumeration with KEST_ENUM");
  static Value to(T value) { return to_value(static_cast<std::underlying_type_t<T>>(value)); }
  static T from(const Value& value) {
    if (const auto number = detail::enumerator(enum_info<T>(), value)) return static_cast<T>(*number);
    throw_mismatch(type_of<T>().name, value);
  }
  // Never exact, even for the name of an enumerator, because the Value itself holds just text or a
  // number.
  static Fit fit(const Value& value) { return detail::enumerator(enum_info<T>(), value) ? Fit::Loose : Fit::No; }
};

template <class T>
struct Convert<std::optional<T>> {
  static Value to(const std::optional<T>& content) { return content ? to_value(*content) : Value(); }
  static std::optional<T> from(const Value& value) {
    // Only nil gives an empty optional; a value of the wrong kind still throws.
    return value.is_nil() ? std::nullopt : std::optional<T>(value.as<T>());
  }
  static Fit fit(const Value& value) { return value.is_nil() ? Fit::Loose : Convert<T>::fit(value); }
};

struct ConvertContainer {
  // Looks at the container and not at its items, so a value may fit and still throw in `from` when
  // an item does not convert.
  static Fit fit(const Value& value) { return value.is_container() ? Fit::Exact : Fit::No; }

 protected:
  template <class Items>
  static Value list_of(const Items& items) {
    ValueList list;
    list.reserve(std::size(items));
    // Naming the value type matters for std::vector<bool>, whose iterators give proxy objects:
    // each is turned into a real bool before to_value sees it.
    for (const typename Items::value_type& item : items) list.push_back(to_value(item));
    return Value(std::move(list));
  }
};

template <class T>
struct Convert<std::vector<T>> : ConvertContainer {
  static Value to(const std::vector<T>& items) { return list_of(items); }
  static std::vector<T> from(const Value& value) {
    std::vector<T> items;
    for (const Value& item : value.items()) items.push_back(item.as<T>());
    return items;
  }
};

template <class T, std::size_t kSize>
struct Convert<std::array<T, kSize>> : ConvertContainer {
  static Value to(const std::array<T, kSize>& items) { return list_of(items); }
  static std::array<T, kSize> from(const Value& value) {
    const ValueList given = value.items();
    // The length must match exactly: an array of 3 refuses lists of 2 and of 4.
    if (given.size() != kSize) throw_mismatch("a list of " + std::to_string(kSize), value);
    std::array<T, kSize> items;
    for (std::size_t i = 0; i < kSize; ++i) items[i] = given[i].as<T>();
    return items;
  }
};

template <class T, std::size_t kSize>
struct Convert<std::span<T, kSize>> : ConvertContainer {
  static Value to(std::span<T, kSize> items) { return list_of(items); }
};

// As a result, a tuple reaches a script as several values.
template <class... T>
struct Convert<std::tuple<T...>> {
  static Value to(const std::tuple<T...>& items) {
    // Braces evaluate from left to right, so the values keep the order of the tuple.
    return std::apply([](const T&... item) { return Value(ValueList{to_value(item)...}); }, items);
  }
};

template <>
struct Convert<Bytes> {
  // Bytes reach a script as one text, not as a list of numbers, though `from` takes both.
  static Value to(const Bytes& bytes) { return as_text(bytes); }
  static Bytes from(const Value& value);
  static Fit fit(const Value& value) { return value.is<std::string>() || value.is_container() ? Fit::Loose : Fit::No; }
};

template <detail::MapLike T>
struct Convert<T> : ConvertContainer {
  static Value to(const T& map) {
    ValueMap entries;
    for (const auto& [key, value] : map) entries.emplace_back(to_value(key), to_value(value));
    return Value(std::move(entries));
  }
  static T from(const Value& value) {
    T map;
    for (const auto& [key, item] : value.entries()) {
      // Keys that become equal in conversion share one entry, and the later item replaces the
      // earlier: with int keys, 1 and 1.0 are the same.
      map[key.template as<typename T::key_type>()] = item.template as<typename T::mapped_type>();
    }
    return map;
  }
};

namespace detail {

// A parameter that refers to what the Value holds; every other kind gets a converted copy.
template <class P>
concept TakenByReference = std::is_lvalue_reference_v<P> &&
                           (ObjectLike<std::remove_cvref_t<P>> || !std::is_const_v<std::remove_reference_t<P>>);

// For a record type T, `T&` refers to the record in the Value, so changes are seen there and a
// read-only one is refused, while `const T&` gets a copy. For an object type both refer to the
// object. A converted copy is a temporary that lasts until the full call expression ends, long
// enough for the callee's reference to it.
template <class P>
decltype(auto) argument(const Value& value) {
  if constexpr (TakenByReference<P>) {
    return reference_in<std::remove_reference_t<P>>(value);
  } else {
    return Convert<std::remove_cvref_t<P>>::from(value);
  }
}

template <class Call>
Value result_of(Call&& call) {
  // A call without a result gives nil.
  if constexpr (std::is_void_v<decltype(call())>) {
    call();
    return {};
  } else {
    // The reference is stripped from the result type, so a record returned by reference is copied
    // into the Value, while an object is still passed by reference.
    return Convert<std::remove_cvref_t<decltype(call())>>::to(call());
  }
}

}  // namespace detail
}  // namespace kest
