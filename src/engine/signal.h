// Listeners that are called in the order in which they were added. Changes made during a call count from the next
// one, and a listener that fails is logged and ends alone.
#pragma once

#include <vector>

#include "base/delegate.h"
#include "engine/console.h"

namespace kest::engine {

template <class... Args>
class Signal {
 public:
  using Listener = Delegate<void(Args...)>;

  // A listener that is added twice is called twice.
  void add(Listener listener) {
    if (!listener) throw ArgumentError("the listener is missing");
    listeners_.push_back(std::move(listener));
  }
  void remove(const Listener& listener) { std::erase(listeners_, listener); }
  void clear() { listeners_.clear(); }
  std::size_t size() const { return listeners_.size(); }

  void operator()(Args... args) const {
    for (const Listener& listener : std::vector(listeners_)) guarded([&] { listener(args...); });
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace kest::engine
