// One-shot game-time timers that belong together, so that their owner can cancel the latest or all of them.
#pragma once

#include <vector>

#include "base/delegate.h"

namespace kest {

class FightTimers {
 public:
  void add(int milliseconds, const Action& callback);
  void cancel_latest();
  void cancel_all();

 private:
  std::vector<int> ids_;  // the timing wheel never uses an id twice, so those that have fired do no harm
};

}  // namespace kest
