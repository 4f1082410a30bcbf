// A pair that cannot be changed, for use as a key.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/format.h"

namespace kest {

template <class T1, class T2>
class Tuple {
 public:
  Tuple(T1 item1, T2 item2) : item1_(std::move(item1)), item2_(std::move(item2)) {}

  const T1& get_item1_() const { return item1_; }
  const T2& get_item2_() const { return item2_; }

  std::string ToString() const { return format_text("Tuple({0}, {1})", item1_, item2_); }
  std::int32_t GetHashCode() const {
    // The sum is done in std::size_t, where overflow wraps, and is then cut to 32 bits. The factor
    // makes the order of the items count.
    return static_cast<std::int32_t>(std::hash<T1>()(item1_) * 23 + std::hash<T2>()(item2_) + 8993);
  }
  bool operator==(const Tuple&) const = default;

 private:
  T1 item1_;
  T2 item2_;
};

}  // namespace kest

template <class T1, class T2>
struct std::hash<kest::Tuple<T1, T2>> {
  std::size_t operator()(const kest::Tuple<T1, T2>& tuple) const {
    // Goes through an unsigned type so that a negative code is not sign-extended: -1 becomes
    // 4294967295.
    return static_cast<std::uint32_t>(tuple.GetHashCode());
  }
};
