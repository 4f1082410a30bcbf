// The listeners of one key of the global event bus. They are called in the order of their slots, and a newcomer takes
// the slot that was freed last. Changes asked for during a walk apply when the outermost walk ends, removals first.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/delegate.h"
#include "base/fields.h"
#include "core/events/event_invoker.h"

namespace kest {

// The settings of one subscription. The bus owns it, and a handle to it empties when the subscription ends.
class EventCfg : public Object {
 public:
  // The listener leaves after a call that gives nothing, true or 0.
  bool isOnce = false;
  KEST_FIELDS(isOnce);

  void once() { isOnce = true; }
  void reset() { isOnce = false; }

  static void describe(Class<EventCfg>& c);
};

class EventData {
 public:
  using Delivery = std::function<Value(const AnyDelegate& listener)>;

  // Without an invoker, a listener gets whatever was raised.
  explicit EventData(event_invoker invoker) : invoker_(invoker) {}

  // Empty during a walk.
  Handle<EventCfg> subscribe(const AnyDelegate& listener);
  void unsubscribe(const AnyDelegate& listener);
  // A listener's error ends the walk and reaches the caller.
  void trigger(Arguments arguments);
  void walk(const Delivery& deliver);
  void clear();
  std::size_t count() const { return slots_.size() - free_slots_.size(); }

 private:
  struct Slot {
    AnyDelegate listener;  // empty in a free slot
    std::shared_ptr<EventCfg> cfg;
  };

  Slot* find(const AnyDelegate& listener);
  void apply_pending();

  event_invoker invoker_;
  std::vector<Slot> slots_;
  std::vector<std::size_t> free_slots_;
  int walks_ = 0;
  std::vector<AnyDelegate> dels_;
  std::vector<AnyDelegate> adds_;
};

}  // namespace kest
