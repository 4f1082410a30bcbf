// The soak's own random numbers, apart from the game's, so that a fight's rows do not depend on the fights before it.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <random>

namespace kest::soak {

class Dice {
 public:
  Dice(std::uint32_t seed, int fight) {
    std::seed_seq sequence{seed, static_cast<std::uint32_t>(fight)};
    generator_.seed(sequence);
  }

  std::uint32_t next() { return generator_(); }
  // Both ends included.
  int whole(int low, int high) { return low + static_cast<int>(next() % static_cast<std::uint32_t>(high - low + 1)); }
  // In hundredths, as a designer would write it.
  float number(float low, float high) {
    return static_cast<float>(whole(static_cast<int>(low * 100), static_cast<int>(high * 100))) / 100;
  }
  bool one_in(int count) { return whole(1, count) == 1; }

  template <class List>
  auto pick(const List& list) {
    return *std::next(list.begin(), whole(0, static_cast<int>(list.size()) - 1));
  }
  template <class T>
  T pick(std::initializer_list<T> list) {
    return pick<std::initializer_list<T>>(list);
  }

 private:
  std::mt19937 generator_;
};

}  // namespace kest::soak
