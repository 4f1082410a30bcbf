/*
 * One process-wide record carries the armed step's name; threads that reach that step sleep on its
 * condition variable until the hold clears the name and wakes them.
 */
#include "base/hold_point.h"

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace kest {
namespace {

struct Held {
  std::atomic<bool> armed = false;
  std::mutex mutex;
  std::condition_variable released;
  std::string name;  // under the mutex
};

Held& held() {
  static Held instance;
  return instance;
}

}  // namespace

void hold_point(std::string_view name) {
  Held& state = held();
  // Read without the mutex, to keep unarmed steps cheap; the name is compared only under it.
  if (!state.armed.load()) return;
  std::unique_lock lock(state.mutex);
  state.released.wait(lock, [&] { return state.name != name; });
}

Hold::Hold(std::string name) {
  Held& state = held();
  const std::scoped_lock lock(state.mutex);
  state.name = std::move(name);
  state.armed = true;
}

Hold::~Hold() {
  Held& state = held();
  {
    const std::scoped_lock lock(state.mutex);
    state.name.clear();
    state.armed = false;
  }
  state.released.notify_all();
}

}  // namespace kest
