// The core system through which every asset, template instance and scene is loaded. It owns the bundle cache, the
// asset records, the template pools and the resource collection. A failed load is logged and leaves its handle empty.
//
//   auto icon = std::make_shared<AssetResource>();
//   co_await loader.load_asset(path, &type_of<engine::Sprite>(), icon);
//   show(icon->asset_as<engine::Sprite>());
#pragma once

#include <array>
#include <set>

#include "core/pools/cache_pool.h"
#include "core/systems/core_system.h"
#include "resources/loading/asset_resource.h"
#include "resources/loading/pooled_game_object.h"
#include "resources/loading/prefab_resource.h"

namespace kest {

namespace engine {
class Image;
}

class BundleObjectCache;

KEST_ENUM(LoadSceneMode, std::int32_t, Single, Additive);

class ResourceLoader final : public TCoreSystem<ResourceLoader>,
                             public IInitializable,
                             public IResetable,
                             public ICachePool<std::shared_ptr<BundleList>> {
 public:
  ResourceLoader();
  ~ResourceLoader() override;

  void Init() override;
  void Release() override {}
  void Reset() override { clear_pool_cache(); }

  // Assets. A null `type` takes any; templates are of the type engine::Node.
  void load_asset_block(const std::string& path, const TypeInfo* type, AssetResource& result,
                        eAssetType kind = eAssetType::Asset);
  // The scene's name and mode have no effect; with `preload` a scene's bundles are opened without going there.
  Routine load_asset(std::string path, const TypeInfo* type, std::shared_ptr<AssetResource> result,
                     eAssetType kind = eAssetType::Asset, std::string scene_name = {},
                     LoadSceneMode mode = LoadSceneMode::Single, bool preload = false);
  // Loads the asset for the whole run.
  Routine cache_asset(std::string path, const TypeInfo* type, eAssetType kind = eAssetType::Asset);
  // Opens the group's bundles and leaves a reference on each to the caller, who goes on with `get_asset_bundle`.
  Routine load_asset_batched_bytes(std::string group);
  // Holds the record until the first collection after the object's life has ended.
  void mark_asset(Handle<Object> obj, AssetObject& record);

  // Scenes.
  Routine load_scene(int scene_id);
  // The scene's bundles must be open.
  Routine engine_load_scene(std::string path, LoadSceneMode mode = LoadSceneMode::Single);

  // Template instances. If the parent is destroyed, or the handle goes back to its pool, while the template loads,
  // there is no instance. `keep_asset` keeps the template's own place instead of parking the instance.
  Routine load_prefab(std::string path, std::shared_ptr<PrefabResource> result, Handle<engine::Node> parent = {},
                      bool survive_scene_change = false, bool keep_asset = false);
  Routine load_prefab_from_pool(std::string path, std::shared_ptr<PooledPrefabResource> result,
                                ResourcePoolType pool_type, int key, bool active_on_load = true,
                                Handle<engine::Node> parent = {});
  // Takes an idle instance, if there is one; no callback runs.
  bool load_prefab_from_pool_without_enumerator(std::string_view path, PooledPrefabResource& result,
                                                ResourcePoolType pool_type, int key, bool active_on_load = true);
  PooledGameObject& load_prefab_from_pool(int key, const engine::Node& original, engine::Node* parent,
                                          ResourcePoolType pool_type);
  void release_pool(PooledGameObject& marker) { marker.recycle(); }
  using PrefabCallback = Delegate<void(engine::Node&)>;
  void LoadPrefab(std::string uri, PrefabCallback callback);
  Routine load_ui_prefab_(std::string uri, std::shared_ptr<PrefabResource> result, PrefabCallback callback);
  GameObjectCachePool& get_prefab_pools(ResourcePoolType type) const;
  void clear_pool_cache();

  // Sprites on interface images.
  void change_image_sprite(Handle<engine::Image> image, const std::string& path);
  void change_image_sprite_from_texture(Handle<engine::Image> image, std::string path);
  Routine load_image_sprite(Handle<engine::Image> image, std::string path);

  // Queries.
  static bool use_bundle() { return false; }
  static BundleObjectCache& bundleobj_cache();
  static AssetObjectCache& assetobj_cache();
  int get_bundle_num() const;
  // Null unless the bundle that lists the asset or group is open.
  std::shared_ptr<BundleObject> get_asset_bundle(std::string_view asset) const;
  int get_asset_num() const { return assetobj_cache_->get_asset_count(); }
  void put_to_asset_cache(std::string_view path, AssetObject& record) { assetobj_cache_->put_to_cache(path, record); }
  bool is_asset_exist(std::string_view asset) const;

  // The collection. `gc` alone leaves the pools as they are; a request during a collection is dropped.
  Routine gc();
  void start_gc();
  void internal_gc();
  void frame_gc() { internal_gc(); }
  void next_frame_gc();
  // Gives back the references of marks whose objects are gone.
  void wipe_asset();
  // The last step of a collection; the Lua host sets it.
  Action collect_script_garbage;

  // The lists that loads in progress keep their bundles in.
  std::shared_ptr<BundleList> alloc_bundle_list();
  void free_bundle_list(std::shared_ptr<BundleList> list) { bundle_list_pool_.release(std::move(list)); }
  bool on_get(const std::shared_ptr<BundleList>& /*list*/) override { return true; }
  bool on_release(const std::shared_ptr<BundleList>& list, bool kept) override;

  Vector3 heaven_pos = {0, 100000, 0};

  static void describe(Class<ResourceLoader>& c);

 private:
  struct Mark {
    Handle<Object> owner;
    std::shared_ptr<AssetObject> record;
  };
  class HeldBundles;

  void init_pool();
  std::shared_ptr<AssetObject> file_record(eAssetType kind, const std::string& path, std::shared_ptr<Object> asset,
                                           const HeldBundles& bundles);
  bool switch_scene(const std::string& path);
  void show_sprite(engine::Image* image, const AssetResource& sprite, std::string_view path);
  Routine gc_next_frame();

  std::set<std::string> loading_assets_;
  std::shared_ptr<AssetResource> current_scene_asset_;
  std::shared_ptr<BundleObjectCache> bundleobj_cache_;
  std::shared_ptr<AssetObjectCache> assetobj_cache_;
  std::array<std::shared_ptr<GameObjectCachePool>, 7> dic_prefab_pools_;
  CachePool<std::shared_ptr<BundleList>> bundle_list_pool_{this, 16};
  std::vector<Mark> lst_gameobj_asset_;
  bool is_gcing_ = false;
};

}  // namespace kest
