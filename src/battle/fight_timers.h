// One-shot game-time timers that belong together, so that their owner can cancel the latest or all of them.
#pragma once

#include <memory>
#include <vector>

#include "base/delegate.h"

namespace kest {

class FightTimers {
 public:
  void add(int milliseconds, Action callback);
  void cancel_latest();
  void cancel_all();

 private:
  struct Timer {
    int id = 0;
    bool pending = true;
    void cancel();
  };

  std::vector<std::shared_ptr<Timer>> timers_;
};

}  // namespace kest
