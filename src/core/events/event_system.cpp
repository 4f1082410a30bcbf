/*
 * Holds raised events in pooled records until a later update dispatches them and gives the records
 * back. Init must run before anything is queued, since it creates the pool.
 */
#include "core/events/event_system.h"

#include "base/describe.h"
#include "core/events/event_mng.h"

namespace kest {

void EventSystem::Init() {
  constexpr int kIdleRecords = 169;
  event_cache_pool_.emplace([] { return EventCache(); }, kIdleRecords);
}

void EventSystem::Update() {
  // The count is taken once: with 3 events queued and a listener adding a fourth, 3 are dispatched
  // and 1 stays. The empty check covers a listener that calls Update itself.
  for (std::size_t due = event_cache_list_.size(); due > 0 && !event_cache_list_.empty(); --due) {
    EventCache event = std::move(event_cache_list_.front());
    event_cache_list_.pop_front();
    EventMng::dispatch(event.type_, event.params_);
    event.params_.clear();
    event_cache_pool_->restore_object(std::move(event));
  }
}

void EventSystem::add_to_event_cache(const TypeInfo* type, Arguments params) {
  // Both checks come before the queue grows, so a refused call leaves no half-filled record.
  if (!type) throw ArgumentError("the event type is missing");
  if (!event_cache_pool_) throw StateError("the event system has not been initialised");
  EventCache& event = event_cache_list_.emplace_back(event_cache_pool_->fetch_object());
  event.type_ = type;
  event.params_.assign(params.begin(), params.end());
}

void EventSystem::describe(Class<EventSystem>& c) {
  KEST_OPERATIONS(c, Init, Release, Update);
  c.operation("add_to_event_cache", [](EventSystem& self, const TypeInfo* type, Arguments given) {
    self.add_to_event_cache(type, event_arguments(given));
  });
}

}  // namespace kest
