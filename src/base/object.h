// `Object` is the base of everything that has an identity, and `Handle` the way to refer to one without owning it.
// Make objects with std::make_shared: routines and scripts then keep them in memory for as long as they use them.
#pragma once

#include <concepts>
#include <memory>
#include <type_traits>

#include "base/errors.h"

namespace kest {

// A class describes itself to the type registry in `static void describe(Class<T>&)`; see base/describe.h.
template <class T>
class Class;

// Shared by an object and the handles made during one of its lives.
struct Life {
  bool alive = true;
};

class Object : public std::enable_shared_from_this<Object> {
 public:
  Object() = default;
  // A copy is another object: it shares no handles with the original.
  Object(const Object& other) : enable_shared_from_this(other) {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  bool alive() const { return !life_ || life_->alive; }
  // Empties every handle, also those made later. The owner calls it when it destroys or pools the object.
  void end_life();
  // Empties the handles made so far; new ones work. The owner calls it when it reuses the object.
  void begin_new_life();
  const std::shared_ptr<Life>& life() const;

 private:
  mutable std::shared_ptr<Life> life_;
};

// The `Object` behind a pointer to one of its classes or interfaces.
template <class T>
Object* object_of(T* pointer) {
  if constexpr (std::derived_from<T, Object>) {
    return const_cast<std::remove_const_t<T>*>(pointer);
  } else {
    return dynamic_cast<Object*>(const_cast<std::remove_const_t<T>*>(pointer));
  }
}

// A share in the ownership of an object that was made with std::make_shared.
template <class T>
std::shared_ptr<T> share(T& object) {
  auto owner = require(object_of(&object)).weak_from_this().lock();
  if (!owner) throw StateError("the " + type_name(typeid(object)) + " is not shared");
  return std::shared_ptr<T>(std::move(owner), &object);
}

// `object` as a `To`, or a CastError.
template <class To, class From>
To& cast(From& object) {
  if (auto* result = dynamic_cast<To*>(&object)) return *result;
  throw CastError("a " + type_name(typeid(object)) + " is not a " + type_name(typeid(To)));
}

// Reads empty once its target is destroyed or has begun a new life; `->` and `*` then throw a NullError.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Handle(U* target) : target_(target), life_(target ? require(object_of(target)).life() : nullptr) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Handle(U& target) : Handle(&target) {}
  template <class U>
    requires std::convertible_to<U*, T*>
  Handle(const std::shared_ptr<U>& target) : Handle(target.get()) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Handle(const Handle<U>& other) : Handle(other.get()) {}

  T* get() const { return life_ && life_->alive ? target_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    T* target = get();
    if (!target) throw_null(typeid(T*));
    return target;
  }
  void reset() { *this = {}; }

  friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
  template <class U>
  friend bool operator==(const Handle& a, U* b) {
    return a.get() == b;
  }

 private:
  T* target_ = nullptr;
  std::shared_ptr<Life> life_;
};

}  // namespace kest
