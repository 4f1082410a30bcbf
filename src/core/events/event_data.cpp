/*
 * Keeps the subscriptions of one key in reusable slots and calls them. While a walk runs,
 * subscribe and unsubscribe just queue the change; when the walk count is back at zero,
 * apply_pending replays the queues through the same two functions. The settings objects come from
 * a shared pool and go back to it when a listener is removed.
 */
#include "core/events/event_data.h"

#include <algorithm>

#include "base/describe.h"
#include "base/lasting.h"
#include "base/scope_exit.h"
#include "core/pools/cache_pool.h"

namespace kest {
namespace {

struct CfgPool : CachePool<std::shared_ptr<EventCfg>> {
  CfgPool() : CachePool(nullptr, 10) {}
};

std::shared_ptr<EventCfg> alloc_args() {
  auto cfg = lasting<CfgPool>().get();
  if (!cfg) return std::make_shared<EventCfg>();
  cfg->begin_new_life();
  return cfg;
}

void free_args(std::shared_ptr<EventCfg> cfg) {
  // Reset before pooling, so that the next subscriber does not inherit isOnce.
  cfg->reset();
  cfg->end_life();
  lasting<CfgPool>().release(std::move(cfg));
}

// A once listener that returns false or 5 stays for the next event.
bool ends_a_once_listener(const Value& result) {
  return result.is_nil() || result == Value(true) || result == Value(0) || result == Value(std::int64_t{0});
}

void check_present(const AnyDelegate& listener) {
  if (!listener) throw ArgumentError("the event listener is missing");
}

}  // namespace

void EventCfg::describe(Class<EventCfg>& c) { KEST_OPERATIONS(c, once, reset); }

Handle<EventCfg> EventData::subscribe(const AnyDelegate& listener) {
  check_present(listener);
  if (walks_ > 0) {
    adds_.push_back(listener);
    return nullptr;
  }
  // A second subscription of the same listener adds nothing and shares the settings of the first.
  if (const Slot* existing = find(listener)) return existing->cfg;
  if (free_slots_.empty()) return slots_.emplace_back(Slot{listener, alloc_args()}).cfg;
  Slot& slot = slots_[free_slots_.back()];
  free_slots_.pop_back();
  slot = {listener, alloc_args()};
  return slot.cfg;
}

void EventData::unsubscribe(const AnyDelegate& listener) {
  check_present(listener);
  if (walks_ > 0) return dels_.push_back(listener);
  Slot* slot = find(listener);
  if (!slot) return;
  free_slots_.push_back(static_cast<std::size_t>(slot - slots_.data()));
  free_args(std::exchange(*slot, {}).cfg);
}

void EventData::trigger(Arguments arguments) {
  walk(
      [&](const AnyDelegate& listener) { return invoker_ ? invoker_(listener, arguments) : listener.call(arguments); });
}

void EventData::walk(const Delivery& deliver) {
  ++walks_;
  // Runs even if a listener throws. Otherwise walks_ would stay above zero and later changes would
  // queue for good.
  const ScopeExit done([this] {
    if (--walks_ == 0) apply_pending();
  });
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    // A copy, because a listener may call clear, which empties slots_ at once.
    const Slot slot = slots_[i];
    if (!slot.listener) continue;
    const bool owner_is_gone = slot.listener.callable()->expired();
    if (owner_is_gone || (ends_a_once_listener(deliver(slot.listener)) && slot.cfg->isOnce))
      dels_.push_back(slot.listener);
  }
}

void EventData::clear() {
  free_slots_.clear();
  std::exchange(slots_, {});
}

EventData::Slot* EventData::find(const AnyDelegate& listener) {
  const auto found = std::ranges::find(slots_, listener, &Slot::listener);
  return found == slots_.end() ? nullptr : &*found;
}

void EventData::apply_pending() {
  // With A, B, C in the slots, removing B and adding D during a walk puts D between A and C.
  for (const AnyDelegate& listener : std::exchange(dels_, {})) unsubscribe(listener);
  for (const AnyDelegate& listener : std::exchange(adds_, {})) subscribe(listener)->reset();
}

}  // namespace kest
