// How a class describes itself to the type registry, and so to scripts, templates and parameter strings.
// Include this from .cpp files only.
//
//   void Obj::describe(Class<Obj>& c) {
//     KEST_OPERATIONS(c, get_server_id, set_angle);        // instance or static, under their own names
//     KEST_GETTERS(c, obj_type);                           // functions that scripts read as properties
//     KEST_MEMBERS(c, TICK_TIME, hidden_field_);           // static or private data, and constants
//     c.property("speed", &Obj::speed, &Obj::set_speed);
//     c.operation("move", overload<float, float>(&Obj::move)).defaults(0.0f);
//     c.operation("delete", [](Obj& self) { self.remove(); });
//     c.constructor<int>();
//   }
//
// Public data members go in KEST_FIELDS (base/fields.h). Each folder lists its classes in its classes.cpp:
//
//   register_class<Obj, ComponentRoot>();
//
// A script may pass nil for a T*, a Handle, a shared_ptr or a Delegate; take a T& where the object is a must.
// A last parameter of type `Arguments` takes all further arguments.
#pragma once

#include <cstring>

#include "base/convert.h"
#include "base/delegate.h"
#include "base/fields.h"
#include "base/type_info.h"

#define KEST_SELF(description) std::remove_reference_t<decltype(description)>::Self
#define KEST_ADD_OPERATION(description, name) description.operation(#name, &KEST_SELF(description)::name);
#define KEST_ADD_GETTER(description, name) description.property(#name, &KEST_SELF(description)::name);
#define KEST_ADD_MEMBER(description, name) description.field(#name, &KEST_SELF(description)::name);
#define KEST_OPERATIONS(description, ...) KEST_EACH(KEST_ADD_OPERATION, description, __VA_ARGS__) static_assert(true)
#define KEST_GETTERS(description, ...) KEST_EACH(KEST_ADD_GETTER, description, __VA_ARGS__) static_assert(true)
#define KEST_MEMBERS(description, ...) KEST_EACH(KEST_ADD_MEMBER, description, __VA_ARGS__) static_assert(true)

namespace kest {
namespace detail {

template <class Pointer>
ErasedPointer erase_pointer(Pointer pointer) {
  static_assert(sizeof pointer <= sizeof(ErasedPointer));
  ErasedPointer erased{};
  std::memcpy(erased.data(), static_cast<const void*>(&pointer), sizeof pointer);
  return erased;
}

template <class Pointer>
Pointer restore_pointer(const ErasedPointer& erased) {
  Pointer pointer;
  std::memcpy(static_cast<void*>(&pointer), erased.data(), sizeof pointer);
  return pointer;
}

template <class T>
inline constexpr bool kIsOptional = false;
template <class T>
inline constexpr bool kIsOptional<std::optional<T>> = true;
template <class T>
inline constexpr bool kIsTuple = false;
template <class... T>
inline constexpr bool kIsTuple<std::tuple<T...>> = true;

template <class P>
constexpr Parameter parameter() {
  using Plain = std::remove_cvref_t<P>;
  if constexpr (std::is_same_v<Plain, Arguments>) {
    return {};
  } else if constexpr (TakenByReference<P>) {
    return {&typeid(Plain), &reference_fit<std::remove_reference_t<P>>, false};
  } else {
    return {&typeid(Plain), &Convert<Plain>::fit, kIsOptional<Plain>};
  }
}

template <class P>
decltype(auto) argument_at(Arguments arguments, std::size_t index) {
  if constexpr (std::is_same_v<P, Arguments>) {
    return arguments.subspan(index);
  } else {
    return argument<P>(arguments[index]);
  }
}

template <class R, class... P>
Operation operation_shape(std::span<const Parameter> parameters) {
  Operation operation;
  operation.takes_rest = (std::is_same_v<P, Arguments> || ...);
  operation.parameters = parameters.first(parameters.size() - (operation.takes_rest ? 1 : 0));
  operation.returns_nothing = std::is_void_v<R>;
  operation.returns_several = kIsTuple<R>;
  return operation;
}

template <class R, class... P, std::size_t... kIndex>
Operation function_operation(R (*function)(P...), std::index_sequence<kIndex...>) {
  static constexpr std::array<Parameter, sizeof...(P)> kParameters = {parameter<P>()...};
  Operation operation = operation_shape<R, P...>(kParameters);
  operation.function = erase_pointer(function);
  operation.invoke = [](const ErasedPointer& erased, [[maybe_unused]] Arguments arguments) {
    return result_of([&]() -> R { return restore_pointer<R (*)(P...)>(erased)(argument_at<P>(arguments, kIndex)...); });
  };
  return operation;
}

template <class Self, class R, class... P, class Pointer, std::size_t... kIndex>
Operation method_operation(Pointer method, std::index_sequence<kIndex...>) {
  static constexpr std::array<Parameter, 1 + sizeof...(P)> kParameters = {
      Parameter{&typeid(Self), &reference_fit<Self>, false}, parameter<P>()...};
  Operation operation = operation_shape<R, P...>(kParameters);
  operation.function = erase_pointer(method);
  operation.invoke = [](const ErasedPointer& erased, Arguments arguments) {
    Self& self = reference_in<Self>(arguments[0]);
    return result_of(
        [&]() -> R { return (self.*restore_pointer<Pointer>(erased))(argument_at<P>(arguments, kIndex + 1)...); });
  };
  return operation;
}

template <class T, class R, class... P>
Operation make_operation(R (*function)(P...)) {
  return function_operation(function, std::index_sequence_for<P...>());
}

template <class T, class Owner, class R, class... P>
Operation make_operation(R (Owner::*method)(P...)) {
  return method_operation<T, R, P...>(method, std::index_sequence_for<P...>());
}

template <class T, class Owner, class R, class... P>
Operation make_operation(R (Owner::*method)(P...) const) {
  return method_operation<const T, R, P...>(method, std::index_sequence_for<P...>());
}

template <class T, class Lambda>
  requires std::is_class_v<Lambda>
Operation make_operation(Lambda lambda) {
  return make_operation<T>(+lambda);
}

template <class F>
Field data_field(std::string_view name) {
  using Plain = std::remove_const_t<F>;
  Field field;
  field.name = name;
  field.type = &typeid(Plain);
  field.load = [](void* address) { return to_value(*static_cast<F*>(address)); };
  if constexpr (!std::is_const_v<F> && !ObjectLike<F>) {
    field.store = [](void* address, const Value& value) { *static_cast<F*>(address) = value.as<F>(); };
  }
  return field;
}

Operation& add_operation(std::vector<Method>& methods, std::string_view name, Operation operation);
Field property_field(std::string_view name, Operation getter);

template <class... P>
struct Overload {
  template <class R>
  constexpr auto operator()(R (*function)(P...)) const {
    return function;
  }
  template <class R, class Owner>
  constexpr auto operator()(R (Owner::*method)(P...)) const {
    return method;
  }
  template <class R, class Owner>
  constexpr auto operator()(R (Owner::*method)(P...) const) const {
    return method;
  }
};

}  // namespace detail

// Picks one of several functions of a name by its parameters.
template <class... P>
inline constexpr detail::Overload<P...> overload;

template <class T>
class Class {
 public:
  using Self = T;

  // A member function, a static function, or a lambda without captures. Several of one name are overloads.
  template <class Function>
  Class& operation(std::string_view name, Function function) {
    last_ = &detail::add_operation(info().methods, name, detail::make_operation<T>(function));
    return *this;
  }

  // Lets scripts construct the class.
  template <class... P>
  Class& constructor() {
    const auto make = [](P... args) { return std::make_shared<T>(std::forward<P>(args)...); };
    last_ = &info().constructors.overloads.emplace_back(detail::make_operation<T>(make));
    return *this;
  }

  // As `constructor`, through a function that gives the new object.
  template <class Function>
  Class& factory(Function function) {
    last_ = &info().constructors.overloads.emplace_back(detail::make_operation<T>(function));
    return *this;
  }

  // The values of the last parameters of the operation or constructor just added.
  template <class... D>
  Class& defaults(const D&... values) {
    last_->defaults = {to_value(values)...};
    return *this;
  }

  // Static if the getter takes no object.
  template <class Getter>
  Class& property(std::string_view name, Getter getter) {
    info().fields.push_back(detail::property_field(name, detail::make_operation<T>(getter)));
    return *this;
  }

  template <class Getter, class Setter>
  Class& property(std::string_view name, Getter getter, Setter setter) {
    property(name, getter);
    Field& added = info().fields.back();
    added.type = added.setter.emplace(detail::make_operation<T>(setter)).parameters.back().type;
    return *this;
  }

  template <class F, class Owner>
  Class& field(std::string_view name, F Owner::* member) {
    Field& added = info().fields.emplace_back(detail::data_field<F>(name));
    added.member = detail::erase_pointer(member);
    added.locate = [](const ErasedPointer& erased, const Value& self) -> void* {
      const F& found = detail::reference_in<const T>(self).*detail::restore_pointer<F Owner::*>(erased);
      return const_cast<std::remove_const_t<F>*>(&found);
    };
    return *this;
  }

  template <class F>
  Class& field(std::string_view name, F* variable) {
    Field& added = info().fields.emplace_back(detail::data_field<F>(name));
    added.is_static = true;
    added.member = detail::erase_pointer(static_cast<const void*>(variable));
    added.locate = [](const ErasedPointer& erased, const Value&) { return detail::restore_pointer<void*>(erased); };
    return *this;
  }

  static TypeInfo& info() { return type_of<T>(); }

 private:
  Operation* last_ = nullptr;
};

namespace detail {

template <class T, class Base>
void link_base(TypeInfo& info) {
  static_assert(std::is_base_of_v<Base, T>);
  info.base = &type_of<Base>();
  if constexpr (!ObjectLike<T>) {
    info.to_base = [](void* address) -> void* { return static_cast<Base*>(static_cast<T*>(address)); };
  }
}

// A member of a registered base is that base's field, unless the base keeps it to itself: then the classes that list
// it show it.
template <class T, class Base>
void add_stated_fields(Class<T>& description) {
  T::template kest_fields<T>([&]<class F, class Owner>(std::string_view name, F Owner::* member) {
    if constexpr (std::is_base_of_v<Owner, Base>) {
      const TypeInfo& base = type_of<Base>();
      if (!base.registered || base.find_field(name)) return;
    }
    description.field(name, member);
  });
}

}  // namespace detail

// Files a class or a KEST_ENUM under its C++ name, or under `name`. `Base` is its nearest registered base class.
// Registering a type again changes nothing.
template <class T, class Base = void>
TypeInfo& register_class(std::string_view name = {}) {
  TypeInfo& info = type_of<T>();
  if (info.registered) return info;
  if (!name.empty()) info.name = name;
  add_type(info);
  if constexpr (std::is_enum_v<T>) {
    info.enumeration = &enum_info<T>();
  } else {
    info.is_object = detail::ObjectLike<T>;
    if constexpr (!std::is_void_v<Base>) detail::link_base<T, Base>(info);
    if constexpr (std::is_default_constructible_v<T>) {
      info.make_default = [] { return to_value(std::make_shared<T>()); };
    }
    Class<T> description;
    if constexpr (HasFields<T>) detail::add_stated_fields<T, Base>(description);
    if constexpr (requires { T::describe(description); }) T::describe(description);
  }
  return info;
}

// Several classes of one base; `void` for enumerations and classes without one.
template <class Base, class... T>
void register_classes() {
  (register_class<T, Base>(), ...);
}

}  // namespace kest
