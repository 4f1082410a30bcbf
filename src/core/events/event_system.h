// The core system that holds the global bus's deferred events, and dispatches them in its next pass, in the order in
// which they were queued. What a listener queues waits for the pass after that.
#pragma once

#include <deque>
#include <optional>

#include "base/value.h"
#include "core/pools/object_pool.h"
#include "core/systems/core_system.h"

namespace kest {

class EventSystem : public TCoreSystem<EventSystem>, public IInitializable, public IUpdateable {
 public:
  void Init() override;
  void Release() override {}
  // A listener's error ends the pass. That event is spent; the others stay first in the queue.
  void Update() override;

  void add_to_event_cache(const TypeInfo* type, Arguments params);

  static void describe(Class<EventSystem>& c);

 private:
  struct EventCache {
    const TypeInfo* type_ = nullptr;
    ValueList params_;  // keeps its room in the pool
  };

  std::optional<ObjectPool<EventCache>> event_cache_pool_;
  std::deque<EventCache> event_cache_list_;
};

}  // namespace kest
