/*
 * Registers the types of resource loading with the reflection layer, each with its base, so that
 * scripts can use them. In register_classes the first argument is the base of all that follow, and
 * void means none; register_class names the derived type first and its base second. Bases come
 * ahead of the types built on them.
 */
#include "resources/loading/classes.h"

#include <string>

#include "base/describe.h"
#include "resources/loading/authored_data.h"
#include "resources/loading/bundle_object_cache.h"
#include "resources/loading/game_object_cache_pool.h"
#include "resources/resource_loader.h"
#include "resources/resource_util.h"

namespace kest {
namespace {

// Scripts also find the number of pools, under a last member whose name C++ reserves.
const EnumInfo& pool_types_for_scripts() {
  // The seven pool types count from 0 to 6, so the appended name lands on 7.
  static const EnumInfo info(std::string(kest_enumerators(ResourcePoolType{})) + ", __LENGTH");
  return info;
}

}  // namespace

void register_loading_classes() {
  register_classes<void, eAssetType, ePoolStatus, ResourcePoolType, LoadSceneMode, FileItem, BundleObject,
                   BundleObjectCache, AssetObject, AssetObjectCache, AssetResource, PrefabResource,
                   GameObjectCachePool>();
  // Stores the function, not its result: the list is built at the first request and then shared.
  type_of<ResourcePoolType>().enumeration = &pool_types_for_scripts();
  register_class<BundleItem, FileItem>();
  register_class<BundleManifest, engine::Asset>();
  register_classes<AssetObject, SceneAssetObject, ModelAssetObject>();
  register_class<PooledPrefabResource, PrefabResource>();
  register_class<PooledGameObject, engine::Component>();
  register_classes<ICoreSystem, ResourceLoader, ResourceUtil>();

  register_classes<void, MeshInfo, MaterialAnimationsFloat, GradientKey, MaterialAnimationsColor, TimeParticles>();
  register_class<Mesh, engine::Asset>();
  register_classes<engine::Component, ChapterMapMaterials, FbxInfo>();
}

}  // namespace kest
