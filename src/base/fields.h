// KEST_FIELDS states a class's data members once. The list drives the type registry (and so scripts, templates and
// parameter strings) and, through `for_each_field`, every reader and writer at compile time.
//
//   struct DEVICE_DATA {
//     std::string key;
//     std::string value;
//     KEST_FIELDS(key, value);
//   };
#pragma once

#include <string_view>
#include <type_traits>

// KEST_EACH(M, x, a, b) gives M(x, a) M(x, b), for up to 80 items.
#define KEST_EACH(macro, context, ...) __VA_OPT__(KEST_SCAN(KEST_EACH_STEP(macro, context, __VA_ARGS__)))
#define KEST_EACH_STEP(macro, context, first, ...) \
  macro(context, first) __VA_OPT__(KEST_EACH_AGAIN KEST_PARENS(macro, context, __VA_ARGS__))
#define KEST_EACH_AGAIN() KEST_EACH_STEP
#define KEST_PARENS ()
#define KEST_SCAN(...) KEST_SCAN16(KEST_SCAN16(KEST_SCAN16(KEST_SCAN16(__VA_ARGS__))))
#define KEST_SCAN16(...) KEST_SCAN4(KEST_SCAN4(KEST_SCAN4(KEST_SCAN4(__VA_ARGS__))))
#define KEST_SCAN4(...) KEST_SCAN1(KEST_SCAN1(KEST_SCAN1(KEST_SCAN1(__VA_ARGS__))))
#define KEST_SCAN1(...) __VA_ARGS__

#define KEST_VISIT_FIELD(visit, name) visit(std::string_view(#name), &KestSelf::name);

// Goes in the public section. The registry finds a base class's fields by itself.
#define KEST_FIELDS(...)                                          \
  template <class KestSelf, class KestVisit>                      \
  static void kest_fields([[maybe_unused]] KestVisit&& visitor) { \
    KEST_EACH(KEST_VISIT_FIELD, visitor, __VA_ARGS__)             \
  }                                                               \
  static_assert(true)

// For a record that is read and written with its base's fields before its own.
#define KEST_FIELDS_AFTER(Base, ...)                  \
  template <class KestSelf, class KestVisit>          \
  static void kest_fields(KestVisit&& visitor) {      \
    Base::template kest_fields<Base>(visitor);        \
    KEST_EACH(KEST_VISIT_FIELD, visitor, __VA_ARGS__) \
  }                                                   \
  static_assert(true)

namespace kest {

struct IgnoreField {
  void operator()(std::string_view, auto) const {}
};

template <class T>
concept HasFields = requires { T::template kest_fields<T>(IgnoreField{}); };

// Calls `visit(name, field)` for each field of `record`, in the order stated.
template <class Record, class Visit>
void for_each_field(Record& record, Visit&& visit) {
  using Plain = std::remove_const_t<Record>;
  Plain::template kest_fields<Plain>([&](std::string_view name, auto member) { visit(name, record.*member); });
}

}  // namespace kest
