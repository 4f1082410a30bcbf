/*
 * Tracks one instance through its states: Used while handed out, Pooled while idle, Destroy once
 * given up. recycle() passes it to its pool, which answers through on_release by parking or
 * discarding it.
 */
#include "resources/loading/pooled_game_object.h"

#include "base/describe.h"
#include "resources/loading/game_object_cache_pool.h"

namespace kest {

// FNV-1a, which is the same in every run.
std::int32_t pool_key_of(std::string_view path) {
  // Unsigned arithmetic wraps, as the hash needs. Hashes above 2147483647 become negative keys,
  // and two paths with the same hash would share idle instances.
  std::uint32_t hash = 2166136261;
  for (const std::uint8_t byte : as_bytes(path)) hash = (hash ^ byte) * 16777619;
  return static_cast<std::int32_t>(hash);
}

void PooledGameObject::init(GameObjectCachePool& pool, int key) {
  pool_ = pool;
  pool_key_ = key;
}

void PooledGameObject::recycle() {
  if (detach_ != ePoolStatus::Used) return;
  if (pool_) {
    pool_->release(pool_key_, this);
  } else {
    discard();
  }
}

void PooledGameObject::discard() {
  // Set before the node is destroyed, so that on_destroy does not try to remove the marker from a
  // pool that has already let it go.
  detach_ = ePoolStatus::Destroy;
  node().destroy();
}

void PooledGameObject::on_destroy() {
  // Still Pooled here means that something other than the pool destroyed an idle instance. It must
  // leave the pool's list, or it could be handed out again.
  if (detach_ == ePoolStatus::Pooled) destroy_from_pooled();
}

void PooledGameObject::destroy_from_pooled() {
  if (pool_) (*pool_)[pool_key_].remove(this);
}

void PooledGameObject::describe(Class<PooledGameObject>& c) {
  KEST_GETTERS(c, pool_clearing, detach);
  KEST_OPERATIONS(c, begin_clear_pool, end_clear_pool, init, set_detach, recycle);
}

}  // namespace kest
