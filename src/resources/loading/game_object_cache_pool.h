// The idle instances of templates, by a key that says which template. They wait switched off below the pool's root.
// The ResourceLoader owns one pool for each ResourcePoolType.
#pragma once

#include "core/pools/multi_cache_pool.h"
#include "engine/node.h"
#include "resources/loading/pooled_game_object.h"

namespace kest {

class GameObjectCachePool final : public Object, public MultiCachePool<int, Handle<PooledGameObject>> {
 public:
  // Game seconds without use, after which a key starts to lose instances.
  static constexpr float SHRINK_TIME = 60;

  GameObjectCachePool(engine::Node& root, int max_size, int sub_max_size)
      : MultiCachePool(max_size, sub_max_size), root_(root) {}

  Handle<engine::Node> get_root_tran() const { return root_; }
  void clear_all_cache();
  // The idle shrink; it runs only when a script asks for it.
  void update();

  bool on_release(const Handle<PooledGameObject>& marker, bool kept) override;

  static void describe(Class<GameObjectCachePool>& c);

 private:
  Handle<engine::Node> root_;
};

}  // namespace kest
