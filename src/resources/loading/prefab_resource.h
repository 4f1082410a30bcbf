// The handles through which the ResourceLoader delivers an instance of a template. The scene owns the instance.
#pragma once

#include "base/delegate.h"
#include "core/pools/reference_pool.h"
#include "engine/node.h"
#include "resources/loading/asset_object.h"

namespace kest {

class PooledGameObject;

class PrefabResource : public Object {
 public:
  eAssetType asset_type_ = eAssetType::Asset;
  Handle<engine::Node> go_;  // empty until it is loaded, and after a failed load
  KEST_FIELDS(asset_type_, go_);

  void destroy();

  static void describe(Class<PrefabResource>& c);
};

class PooledPrefabResource;
using PooledPrefabCallback = Delegate<void(PooledPrefabResource&)>;

class PooledPrefabResource final : public PrefabResource, public IReference {
 public:
  // The instance's marker, or null.
  PooledGameObject* pooled_go_() const;
  // Called once, when the loader's routine hands an instance over.
  void set_load_succ_call_back(PooledPrefabCallback callback) { on_load_pooled_prefab_succ = std::move(callback); }
  void on_load_succ();
  // Gives the instance back to its pool; one that has none is destroyed.
  void recycle();

  void Clear() override;
  void on_out_pool() override {}

  static void describe(Class<PooledPrefabResource>& c);

 private:
  PooledPrefabCallback on_load_pooled_prefab_succ;
};

}  // namespace kest
