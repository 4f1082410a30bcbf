#include "resources/loading/classes.h"

#include "base/describe.h"
#include "resources/loading/authored_data.h"
#include "resources/loading/bundle_object_cache.h"
#include "resources/loading/game_object_cache_pool.h"
#include "resources/resource_loader.h"
#include "resources/resource_util.h"

namespace kest {

void register_loading_classes() {
  register_classes<void, eAssetType, ePoolStatus, ResourcePoolType, LoadSceneMode, FileItem, BundleObject,
                   BundleObjectCache, AssetObject, AssetObjectCache, AssetResource, PrefabResource,
                   GameObjectCachePool>();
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
