// The loader's start-up, its loading of assets and scenes, and what scripts see of it. Template instances are in
// loading/loader_instances.cpp, the collection in loading/loader_collection.cpp.
#include "resources/resource_loader.h"

#include "base/describe.h"
#include "base/scope_exit.h"
#include "core/global.h"
#include "core/kest_log.h"
#include "core/utils/time_record.h"
#include "engine/assets/instantiate.h"
#include "engine/ui/graphic.h"
#include "resources/loading/bundle_object_cache.h"
#include "resources/loading/game_object_cache_pool.h"
#include "tables/presentation_tables.h"

namespace kest {
namespace {

// Loaded at start-up together with the panels below, so that later requests can find their records
// in the cache.
constexpr const char* kBuiltinTexture = "Assets/Big_art/Builtin/BuiltInNotDelete.png";
constexpr std::array kCachedPanels = {
    "Assets/Big_art/ui_panel/Transition.prefab",           "Assets/Big_art/ui_panel/MainView/MainViewPanel.prefab",
    "Assets/Big_art/ui_panel/MainView/RoleUIPanel.prefab", "Assets/Big_art/ui_panel/MainView/HomeUIPanel.prefab",
    "Assets/Big_art/ui_panel/Map/MapUIPanel.prefab",       "Assets/Big_art/ui_panel/Shop/ShopPanel.prefab",
    "Assets/Big_art/ui_panel/Bag/BagPanel.prefab",
};

// The failure is only logged. The load then returns with the handle unfilled, and that is what
// callers have to test.
void report_no_asset(std::string_view path) {
  KestLog::err_format("asset counld not be loaded {0} ,check xls or your project", path);
}

}  // namespace

// The bundles of one load in progress. However the load ends, their references and the list go back.
class ResourceLoader::HeldBundles {
 public:
  explicit HeldBundles(ResourceLoader& loader) : loader_(loader), list_(loader.alloc_bundle_list()) {}
  // A copy would give back the same references a second time.
  HeldBundles(const HeldBundles&) = delete;
  HeldBundles& operator=(const HeldBundles&) = delete;
  ~HeldBundles() {
    // Gives back one reference per bundle in the list, and so pairs with the opening of the
    // bundles. file_record hands the bundles to the asset's record before this runs.
    for (const auto& bundle : *list_) bundle->decrease_ref();
    loader_.free_bundle_list(list_);
  }

  BundleList& list() const { return *list_; }
  // The main asset is loaded from the first bundle in the list. The list must not be empty, so
  // are_open has to be asked first.
  const BundleObject& owner() const { return *list_->front(); }

  // Without a manifest every load fails, and that has been said once.
  bool are_open(std::string_view path) const {
    if (list_->empty() && loader_.bundleobj_cache_->manifest_error().empty()) {
      KestLog::err_format("[ResourceLoader](load_asset) no dependence bundles! asset: {0}", path);
    }
    return !list_->empty();
  }

 private:
  ResourceLoader& loader_;
  std::shared_ptr<BundleList> list_;
};

ResourceLoader::ResourceLoader()
    : bundleobj_cache_(std::make_shared<BundleObjectCache>()), assetobj_cache_(std::make_shared<AssetObjectCache>()) {
  lst_gameobj_asset_.reserve(1000);
}

ResourceLoader::~ResourceLoader() = default;

void ResourceLoader::Init() {
  // Comes first, as the loads started below go through this cache.
  bundleobj_cache_->init();
  init_pool();
  Global::StartCoroutine(cache_asset(kBuiltinTexture, &type_of<engine::Texture>()));
  for (const char* panel : kCachedPanels) Global::StartCoroutine(cache_asset(panel, &type_of<engine::Node>()));
}

std::shared_ptr<BundleList> ResourceLoader::alloc_bundle_list() {
  // A reused list keeps the capacity it has grown to; only a new one has to reserve its space.
  if (auto idle = bundle_list_pool_.get()) return idle;
  auto list = std::make_shared<BundleList>();
  list->reserve(64);
  return list;
}

bool ResourceLoader::on_release(const std::shared_ptr<BundleList>& list, bool kept) {
  // Emptied only if the pool keeps it, so that an idle list does not hold on to bundle objects.
  if (kept) list->clear();
  return true;
}

// Loads within the call, without waiting. It does not look at loading_assets_, so it can run while
// a routine is still loading the same path; file_record then lets both end up with one record.
void ResourceLoader::load_asset_block(const std::string& path, const TypeInfo* type, AssetResource& result,
                                      eAssetType kind) {
  if (kind == eAssetType::Scene) return KestLog::log_error("load_asset_block can not load scene");
  // A cached asset needs no bundles opened, so this comes before they are collected.
  if (const auto cached = assetobj_cache_->get_from_cache(path)) return result.set_obj(*cached);
  const HeldBundles bundles(*this);
  bundleobj_cache_->load_asset_bundles_block(path, bundles.list());
  if (!bundles.are_open(path)) return;
  auto asset = BundleObjectCache::load_main_asset(bundles.owner(), type, path);
  if (!asset) return report_no_asset(path);
  result.set_obj(*file_record(kind, path, std::move(asset), bundles));
}

// Loads of one path run one after another. Each takes the record from the cache or opens the
// bundles, loads the asset or switches the scene, files a new record, and fills the handle last.
// After a failure the handle is left as it was.
Routine ResourceLoader::load_asset(std::string path, const TypeInfo* type, std::shared_ptr<AssetResource> result,
                                   eAssetType kind, std::string /*scene_name*/, LoadSceneMode /*mode*/, bool preload) {
  AssetResource& handle = require(result);
  while (loading_assets_.contains(path)) co_await end_of_frame();
  // Nothing suspends between the test above and this insertion, so two loads waiting for the same
  // path cannot both go on.
  loading_assets_.insert(path);
  // Runs on every way out, early returns included. A path left in the set would make later loads
  // of it wait for ever.
  const ScopeExit finished([&] { loading_assets_.erase(path); });

  // Looked up only after the wait, so a load that stood in line finds the record filed by the one
  // before it.
  std::shared_ptr<AssetObject> record = assetobj_cache_->get_from_cache(path);
  // Lives until the routine ends, so the bundles stay referenced across the waits below. With a
  // cached record the list stays empty.
  const HeldBundles bundles(*this);
  if (!record) {
    co_await bundleobj_cache_->load_asset_bundles(path, &bundles.list());
    if (!bundles.are_open(path)) co_return;
  }

  std::shared_ptr<Object> asset;
  // A scene is switched to even if its record is cached, since the record alone does not show it.
  // With preload the bundles are opened and the record filed, but the scene on show stays.
  if (kind == eAssetType::Scene && !preload) {
    if (!switch_scene(path)) co_return;
    co_await next_frame();
  } else if (kind != eAssetType::Scene && !record) {
    auto request = BundleObjectCache::load_main_asset_async(bundles.owner(), type, path);
    co_await request.done();
    asset = std::move(request.result);
    if (!asset) co_return report_no_asset(path);
  }

  const bool is_new = !record;
  if (is_new) record = file_record(kind, path, std::move(asset), bundles);
  handle.set_obj(*record);
  // The handle is filled by now. Only a model that was not in the cache pays for this extra wait.
  if (is_new && kind == eAssetType::Model) co_await end_of_frame();
}

// A synchronous load may have filed the path meanwhile. Its record is then used: a second one would never be collected.
std::shared_ptr<AssetObject> ResourceLoader::file_record(eAssetType kind, const std::string& path,
                                                         std::shared_ptr<Object> asset, const HeldBundles& bundles) {
  if (auto filed = assetobj_cache_->get_from_cache(path)) return filed;
  auto record = AssetObject::create(kind, path, std::move(asset));
  // The record learns its bundles before it goes into the cache, so whoever finds it there finds
  // it complete.
  for (const auto& bundle : bundles.list()) record->add_depend_bundle(*bundle);
  assetobj_cache_->put_to_cache(path, *record);
  return record;
}

Routine ResourceLoader::cache_asset(std::string path, const TypeInfo* type, eAssetType /*kind*/) {
  // The handle is dropped once the load ends; what is gained is the record filed on the way.
  co_await load_asset(path, type, std::make_shared<AssetResource>());
}

Routine ResourceLoader::load_asset_batched_bytes(std::string group) {
  // A plain list and not HeldBundles, so the references taken here are not given back when the
  // routine ends.
  BundleList kept_by_caller;
  co_await bundleobj_cache_->load_asset_bundles(group, &kept_by_caller);
}

Routine ResourceLoader::load_scene(int scene_id) {
  const auto row = setting::scene_info::pkg[scene_id];
  if (!row) co_return KestLog::err_format("scene not have this sceneID {0}", scene_id);
  TimeRecordHandle timing(format_text("load_scene[{0}, {1}]", scene_id, row->name));
  timing.mark("clear_pool_cache");
  // Done before the load, so the pools are cleared even if the next scene then fails.
  clear_pool_cache();
  timing.mark("load_ui_scene_count_.Clear");
  timing.mark("current_scene_asset_.destroy");

  timing.mark("load_asset");
  const auto next = std::make_shared<AssetResource>();
  co_await load_asset(row->Path, nullptr, next, eAssetType::Scene);
  // After a failure the previous scene is still the one on show, and keeps its hold.
  if (next->get_obj()) {
    // Only a record of the scene kind has a place for the number; any other is left alone.
    if (auto* record = dynamic_cast<SceneAssetObject*>(next->get_obj().get())) record->scene_id_ = scene_id;
    // The next scene has its hold before the previous one gives up its own. On the first load
    // there is no previous one.
    if (const auto previous = std::exchange(current_scene_asset_, next)) previous->destroy();
  }
  timing.mark("gc");
  // Comes after the previous scene has been given up, so that what it alone held can be collected.
  co_await gc();
}

Routine ResourceLoader::engine_load_scene(std::string path, LoadSceneMode /*mode*/) {
  // After a failure there is no new scene to wait for, so it ends at once.
  if (switch_scene(path)) co_await next_frame();
}

// A missing bundle and a bundle without the scene end alike: an error is logged, the result is
// false and the current scene stays.
bool ResourceLoader::switch_scene(const std::string& path) {
  const std::int64_t first_frame = engine::Time::frame();
  TimeRecordHandle timing("engine_load_scene");
  timing.mark(path);
  const auto bundle = get_asset_bundle(path);
  const auto scene = bundle ? require(bundle->bundle()).load<engine::SceneAsset>(path) : nullptr;
  if (!scene) {
    report_no_asset(path);
    return false;
  }
  engine::load_scene(*scene);
  timing.finish();
  KestLog::log_format("engine_load_scene took {0} frames: {1}", engine::Time::frame() - first_frame, path);
  return true;
}

void ResourceLoader::change_image_sprite(Handle<engine::Image> image, const std::string& path) {
  if (path.empty() || !image) return;
  AssetResource sprite;
  load_asset_block(path, &type_of<engine::Sprite>(), sprite);
  show_sprite(image.get(), sprite, path);
  // Must follow show_sprite, which marks the asset for the image while this handle still holds it.
  // After a failed load it is called on an unfilled handle.
  sprite.destroy();
}

void ResourceLoader::change_image_sprite_from_texture(Handle<engine::Image> image, std::string path) {
  Global::StartCoroutine(load_image_sprite(std::move(image), std::move(path)));
}

Routine ResourceLoader::load_image_sprite(Handle<engine::Image> image, std::string path) {
  if (path.empty()) co_return;
  const auto sprite = std::make_shared<AssetResource>();
  // Gives the handle back at the end, whether or not the load filled it.
  const ScopeExit release([&] { sprite->destroy(); });
  co_await load_asset(path, &type_of<engine::Sprite>(), sprite);
  // The image may have gone during the load. get() is therefore called only now, and show_sprite
  // ignores a null.
  show_sprite(image.get(), *sprite, path);
}

void ResourceLoader::show_sprite(engine::Image* image, const AssetResource& sprite, std::string_view path) {
  // After a failed load the image keeps the sprite it had.
  if (!image || !sprite.asset_()) return;
  // An asset of another type leaves the image without a sprite; it is reported, and still marked
  // for the image.
  image->sprite = sprite.asset_as<engine::Sprite>();
  if (!image->sprite)
    engine::Console::error(format_text("[ResourceLoader](change_image_sprite) {0} not sprite!", path));
  mark_asset(image, *sprite.get_obj());
}

BundleObjectCache& ResourceLoader::bundleobj_cache() { return *Instance()->bundleobj_cache_; }
AssetObjectCache& ResourceLoader::assetobj_cache() { return *Instance()->assetobj_cache_; }
int ResourceLoader::get_bundle_num() const { return bundleobj_cache_->get_bundles_count(); }

std::shared_ptr<BundleObject> ResourceLoader::get_asset_bundle(std::string_view asset) const {
  return bundleobj_cache_->get_asset_bundle_obj(asset);
}

bool ResourceLoader::is_asset_exist(std::string_view asset) const {
  // An empty bundle name means that no bundle has the asset.
  return !bundleobj_cache_->find_asset_bundle(asset, false).empty();
}

namespace {

Routine wait_for_end_of_frame() { co_await end_of_frame(); }

}  // namespace

void ResourceLoader::describe(Class<ResourceLoader>& c) {
  using Self = ResourceLoader;
  KEST_GETTERS(c, Instance, use_bundle, bundleobj_cache, assetobj_cache);
  KEST_MEMBERS(c, heaven_pos);
  KEST_OPERATIONS(c, release_pool, LoadPrefab, load_ui_prefab_, load_asset_batched_bytes, load_scene,
                  change_image_sprite, change_image_sprite_from_texture, clear_pool_cache, get_prefab_pools, Reset,
                  get_bundle_num, get_asset_bundle, is_asset_exist, put_to_asset_cache, get_asset_num, mark_asset,
                  next_frame_gc, frame_gc);
  c.property("global_wait_for_end_of_frame_", &wait_for_end_of_frame);
  // Gives scripts the routine itself, which they can wait for; the name without the underscore
  // starts it and returns at once.
  c.operation("_change_image_sprite_from_texture", &Self::load_image_sprite);
  c.operation("load_asset_block", &Self::load_asset_block).defaults(eAssetType::Asset);
  // The defaults stand for the last parameters in their order: kind, scene name, mode and preload.
  // A change to the signature must be matched here.
  c.operation("load_asset", &Self::load_asset).defaults(eAssetType::Asset, "", LoadSceneMode::Single, false);
  c.operation("load_prefab", &Self::load_prefab).defaults(nullptr, false, false);
  c.operation("load_prefab_from_pool_without_enumerator", &Self::load_prefab_from_pool_without_enumerator)
      .defaults(true);
  c.operation(
       "load_prefab_from_pool",
       overload<std::string, std::shared_ptr<PooledPrefabResource>, ResourcePoolType, int, bool, Handle<engine::Node>>(
           &Self::load_prefab_from_pool))
      .defaults(true, nullptr);
  c.operation("load_prefab_from_pool",
              overload<int, const engine::Node&, engine::Node*, ResourcePoolType>(&Self::load_prefab_from_pool));
  // A script's list is a copy, so these two have nothing to do to it.
  c.operation("on_get", [](Self&, const Value&) { return true; });
  c.operation("on_release", [](Self&, const Value&, bool) { return true; });
}

}  // namespace kest
