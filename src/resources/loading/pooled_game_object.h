// The marker on every pooled instance of a template: which pool it goes back to, and under which key.
#pragma once

#include "base/enum.h"
#include "engine/component.h"

namespace kest {

class GameObjectCachePool;

KEST_ENUM(ePoolStatus, std::int32_t, Used, Pooled, Destroy);
KEST_ENUM(ResourcePoolType, std::int32_t, DEFALUT, SFX, MODEL, BUILDING, UI, AUDIO, HUDFONT);

// The pool key of a template that has no table id.
std::int32_t pool_key_of(std::string_view path);

class PooledGameObject final : public engine::Component {
 public:
  // True while an idle shrink destroys instances.
  static bool pool_clearing() { return pool_clearing_; }
  static void begin_clear_pool() { pool_clearing_ = true; }
  static void end_clear_pool() { pool_clearing_ = false; }

  void init(GameObjectCachePool& pool, int key);
  ePoolStatus detach() const { return detach_; }
  void set_detach(ePoolStatus status) { detach_ = status; }
  // Does nothing unless the instance is in use.
  void recycle();
  // Destroys an instance that its pool has refused or evicted.
  void discard();

  static void describe(Class<PooledGameObject>& c);

 private:
  void on_destroy() override;
  void destroy_from_pooled();

  static inline bool pool_clearing_ = false;
  ePoolStatus detach_ = ePoolStatus::Used;
  Handle<GameObjectCachePool> pool_;
  int pool_key_ = 0;
};

}  // namespace kest
