/*
 * Parks released instances below the pool's root and destroys those that are refused, evicted or
 * idle for too long. The base class keeps the instances by key and calls on_release to say whether
 * it kept one. Scripts get wrappers that also keep the marker's status right.
 */
#include "resources/loading/game_object_cache_pool.h"

#include "base/describe.h"

namespace kest {
namespace {

void discard_all(const std::vector<Handle<PooledGameObject>>& markers) {
  for (const auto& marker : markers) {
    if (marker) marker->discard();
  }
}

}  // namespace

bool GameObjectCachePool::on_release(const Handle<PooledGameObject>& marker, bool kept) {
  if (kept && root_) {
    marker->set_detach(ePoolStatus::Pooled);
    marker->node().set_parent(root_.get(), false);
    marker->node().set_active(false);
  } else {
    marker->discard();
  }
  return true;
}

void GameObjectCachePool::clear_all_cache() {
  for (auto& [key, pool] : pools_) discard_all(pool.shrink());
}

void GameObjectCachePool::update() {
  // Keys are gathered first, because erasing from the map inside the loop would invalidate its
  // iterator.
  std::vector<int> empty_pools;
  for (auto& [key, pool] : pools_) {
    const float idle = engine::Time::now() - pool.latest_time_;
    if (idle <= SHRINK_TIME || pool.size() == 0) continue;
    PooledGameObject::begin_clear_pool();
    // The share removed grows with idle time: ten instances idle for 120 seconds lose (1 - 60/120)
    // * 10 = 5. Rounding up takes at least one, even just past the limit.
    discard_all(pool.shrink(ceil_to_int((1 - SHRINK_TIME / idle) * static_cast<float>(pool.size()))));
    PooledGameObject::end_clear_pool();
    if (pool.can_delete()) empty_pools.push_back(key);
  }
  for (const int key : empty_pools) pools_.erase(key);
}

void GameObjectCachePool::describe(Class<GameObjectCachePool>& c) {
  KEST_MEMBERS(c, SHRINK_TIME);
  KEST_GETTERS(c, size);
  KEST_OPERATIONS(c, get_root_tran, clear_all_cache, update, mark_used);
  c.operation("get", [](GameObjectCachePool& self, int key) {
    const auto marker = self.get(key);
    if (marker) marker->set_detach(ePoolStatus::Used);
    return marker;
  });
  // Only an instance in use is accepted, so a second release of the same one returns false.
  c.operation("release", [](GameObjectCachePool& self, int key, PooledGameObject* marker) {
    return marker && marker->detach() == ePoolStatus::Used && self.release(key, marker);
  });
}

}  // namespace kest
