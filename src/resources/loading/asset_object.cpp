/*
 * Keeps one counted record for each loaded asset and sorts out those that can go. A record takes a
 * reference on a bundle as the bundle is added, and gives them all back in `destroy`. The cache
 * first lists the paths without holders; `try_clean_noused_asset` then checks the count again,
 * since a holder may have come in between.
 */
#include "resources/loading/asset_object.h"

#include "base/describe.h"
#include "base/text.h"
#include "engine/assets/asset_reader.h"
#include "resources/loading/bundle_object.h"

namespace kest {

// A scene record ignores `obj` and holds null. Asset and InstElement both become a plain
// AssetObject.
std::shared_ptr<AssetObject> AssetObject::create(eAssetType kind, std::string path, std::shared_ptr<Object> obj) {
  if (kind == eAssetType::Scene) return std::make_shared<SceneAssetObject>(std::move(path));
  if (kind == eAssetType::Model) return std::make_shared<ModelAssetObject>(std::move(path), std::move(obj));
  return std::make_shared<AssetObject>(std::move(path), std::move(obj));
}

void AssetObject::add_depend_bundle(BundleObject& bundle) {
  dependence_bundles_.emplace_back(share(bundle))->add_ref();
}

void AssetObject::destroy() {
  // A second call ends here, so no bundle loses its reference twice.
  if (std::exchange(destroyed_, true)) return;
  for (const auto& bundle : dependence_bundles_) bundle->decrease_ref();
  obj_.reset();
}

void AssetObject::describe(Class<AssetObject>& c) {
  KEST_GETTERS(c, get_asset_path_, get_ref_count_, get_obj_, is_destroyed_, dependence_bundles);
  KEST_OPERATIONS(c, create, add_ref, decrence_ref, add_depend_bundle, destroy);
}

bool SceneAssetObject::compare_path(std::string_view a, std::string_view b) {
  return equals_ignoring_case(engine::asset_name(a), engine::asset_name(b));
}

void SceneAssetObject::describe(Class<SceneAssetObject>& c) {
  KEST_MEMBERS(c, scene_id_);
  KEST_OPERATIONS(c, compare_path);
}

std::shared_ptr<AssetObject> AssetObjectCache::get_from_cache(std::string_view path) const {
  const auto* record = assetobj_cache_.get(path);
  return record ? *record : nullptr;
}

std::tuple<AssetObjectCache::Paths, AssetObjectCache::Paths> AssetObjectCache::get_cache_asset_for_gc_names() const {
  Paths others;
  Paths scenes;
  for (const auto& [path, record] : assetobj_cache_) {
    // A count of -1 passes as unused, just like 0.
    if (record->get_ref_count_() > 0) continue;
    (dynamic_cast<SceneAssetObject*>(record.get()) ? scenes : others).push_back(path);
  }
  return {others, scenes};
}

void AssetObjectCache::try_clean_noused_asset(std::string_view path) {
  // This shared copy keeps the record alive until the function ends, even after the erase.
  const auto record = get_from_cache(path);
  if (!record || record->get_ref_count_() > 0) return;
  record->destroy();
  assetobj_cache_.erase(path);
}

void AssetObjectCache::describe(Class<AssetObjectCache>& c) {
  KEST_OPERATIONS(c, put_to_cache, get_from_cache, get_asset_count, get_cache, get_cache_asset_for_gc_names,
                  try_clean_noused_asset);
}

}  // namespace kest
