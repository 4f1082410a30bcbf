/*
 * Carries a loaded instance to whoever asked for it and gets rid of it afterwards, by destroying
 * it or by handing it to its marker. Clear readies the carrier itself for its next user.
 */
#include "resources/loading/prefab_resource.h"

#include "base/describe.h"
#include "resources/loading/pooled_game_object.h"

namespace kest {

void PrefabResource::destroy() {
  if (go_) go_->destroy();
}

void PrefabResource::describe(Class<PrefabResource>& c) {
  c.constructor<>();
  KEST_OPERATIONS(c, destroy);
}

PooledGameObject* PooledPrefabResource::pooled_go_() const { return go_ ? go_->get<PooledGameObject>() : nullptr; }

// The callback is taken out first, so that it may set the next one.
void PooledPrefabResource::on_load_succ() {
  if (const auto callback = std::exchange(on_load_pooled_prefab_succ, {})) callback(*this);
}

void PooledPrefabResource::recycle() {
  // The marker is looked up through go_, so this must come before the reset. go_ is emptied before
  // the instance is given back, and a second recycle() then finds nothing to do.
  PooledGameObject* marker = pooled_go_();
  if (!marker) destroy();
  go_.reset();
  if (marker) marker->recycle();
}

void PooledPrefabResource::Clear() {
  recycle();
  // A callback left here would fire for the next user's load.
  on_load_pooled_prefab_succ = {};
  asset_type_ = eAssetType::Asset;
}

void PooledPrefabResource::describe(Class<PooledPrefabResource>& c) {
  c.constructor<>();
  KEST_GETTERS(c, pooled_go_);
  KEST_OPERATIONS(c, set_load_succ_call_back, on_load_succ, recycle, Clear, on_out_pool);
}

}  // namespace kest
