// Plays random fights one after another in one client, and checks after each that the client is as it was before.
#pragma once

#include <cstdint>
#include <functional>

namespace kest::soak {

struct Options {
  int fights = 1000;  // the number of the last
  int first = 1;
  std::uint32_t seed = 1;
  bool verbose = false;  // shows the client's log, with each fight's rows and casts
};

// Reports on the error stream, and stops at the first fight that fails. `on_fight` hears each number as it begins.
bool run(const Options& options, const std::function<void(int)>& on_fight);

}  // namespace kest::soak
