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

// Where a run stands. A fight depends on the fights before it through its arena's slot, which sets every coordinate,
// so a fresh client repeats it only when started where a fight began in the slot that a fresh client's first takes.
struct Progress {
  int fight = 0;
  int repeats_from = 0;  // the last such fight, at most `fight`
};

// Reports on the error stream, and stops at the first fight that fails. `on_fight` hears of each fight as it begins.
bool run(const Options& options, const std::function<void(const Progress&)>& on_fight);

}  // namespace kest::soak
