// KEST_ENUM declares a scoped enumeration that knows its enumerators' names.
//
//   KEST_ENUM(ECamp, std::int32_t, NONE, OWN, ENEMY = 2);
//
// A stated value must be a plain decimal number. Inside a class, use KEST_MEMBER_ENUM.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#define KEST_ENUM_WITH(specifier, Name, Underlying, ...)                                           \
  enum class Name : Underlying { __VA_ARGS__ };                                                    \
  [[maybe_unused]] specifier constexpr const char* kest_enumerators(Name) { return #__VA_ARGS__; } \
  static_assert(true)
#define KEST_ENUM(...) KEST_ENUM_WITH(inline, __VA_ARGS__)
#define KEST_MEMBER_ENUM(...) KEST_ENUM_WITH(friend, __VA_ARGS__)

namespace kest {

template <class E>
concept NamedEnum = requires(E value) { kest_enumerators(value); };

class EnumInfo {
 public:
  struct Enumerator {
    std::string name;
    std::int64_t value;
  };

  explicit EnumInfo(std::string_view declaration);

  const std::vector<Enumerator>& enumerators() const { return enumerators_; }
  const Enumerator* find(std::string_view name) const;
  const Enumerator* find(std::int64_t value) const;
  // The first enumerator of that value, or else the number.
  std::string name_of(std::int64_t value) const;

 private:
  std::vector<Enumerator> enumerators_;
};

template <NamedEnum E>
const EnumInfo& enum_info() {
  static const EnumInfo info(kest_enumerators(E{}));
  return info;
}

template <NamedEnum E>
std::string enum_name(E value) {
  return enum_info<E>().name_of(static_cast<std::int64_t>(value));
}

// The enumerator with exactly this name.
template <NamedEnum E>
std::optional<E> parse_enum(std::string_view name) {
  const auto* found = enum_info<E>().find(name);
  return found ? std::optional(static_cast<E>(found->value)) : std::nullopt;
}

}  // namespace kest
