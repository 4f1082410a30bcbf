/*
 * Turns an asset path into open bundle files. `init` starts a coroutine that reads the manifest,
 * and the loading coroutines wait until that has succeeded or failed. A load walks the dependency
 * names and takes each bundle from `bundles_cache_` if it is open, from `loading_bundles_` if it
 * is being opened, or else as a new placeholder. Once opened, the object moves from the second map
 * to the first. The two loaders that fill a list add the references, and `gc_bundles` unloads the
 * open bundles that have none left.
 */
#include "resources/loading/bundle_object_cache.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "base/describe.h"
#include "base/files.h"
#include "base/scope_exit.h"
#include "core/global.h"
#include "core/kest_log.h"
#include "core/utils/file_tools.h"
#include "engine/platform/application.h"
#include "engine/time.h"
#include "launch/init_conf.h"
#include "launch/path_utils.h"
#include "launch/version_helper.h"

namespace kest {
namespace {

std::shared_ptr<BundleManifest> read_manifest(const std::string& url) {
  const auto records = engine::AssetBundle::open(url)->load_all<BundleManifest>();
  if (records.empty()) throw FormatError(url + " holds no manifest");
  return records.front();
}

void give_back(const BundleList& bundles) {
  for (const auto& bundle : bundles) bundle->decrease_ref();
}

}  // namespace

void BundleObjectCache::init() {
  package_bundle_dir_ = PathUtils::get_bundle_path(BundleManifest::kFolder, PathUtils::StoreLocation::Package);
  external_bundle_dir_ = PathUtils::get_bundle_path(BundleManifest::kFolder, PathUtils::StoreLocation::External);
  KestLog::log_format("BundleObject.init: {0}, {1}", package_bundle_dir_, external_bundle_dir_);
  std::error_code failure;
  // The error code form does not throw for a file system error. A failure is only logged, as
  // bundles can still come from the package.
  std::filesystem::create_directories(external_bundle_dir_, failure);
  if (failure) KestLog::log_warning_format("cannot create {0}: {1}", external_bundle_dir_, failure.message());
  is_first_resource_loaded_ = false;
  Global::StartCoroutine(start_up());
}

Routine BundleObjectCache::start_up() {
  const float start = engine::Time::real_now();
  try {
    co_await load_bundle_manifest();
    KestLog::log_format("[BundleObjectCache] the manifest took {0:f3} s", engine::Time::real_now() - start);
  } catch (const Error& error) {
    // This text also settles the cache: routines that wait on `is_settled` go on and find that
    // there is no manifest.
    manifest_error_ = format_text("the bundle manifest cannot be loaded: {0}", error.what());
    engine::Application::fail(manifest_error_);
  }
}

Routine BundleObjectCache::load_bundle_manifest() {
  const bool from_package = manifest_is_in_package();
  const std::string url = get_bundle_dir(from_package) + BundleManifest::kBundleFile;
  KestLog::log_format("[BundleObjectCache] (load_bundle_manifest) url: {0}, from_package: {1}", url, from_package);
  // The read below is synchronous. Waiting a frame first lets `init` return before it runs.
  co_await next_frame();
  set_manifest(*read_manifest(url));
  is_first_resource_loaded_ = true;
}

// Without a resource version the package's manifest is used. With one, the download folder must
// hold a manifest; if it does not, the error is logged and the package's is used after all.
bool BundleObjectCache::manifest_is_in_package() const {
  const std::string version = VersionHelper::res_version();
  if (version.empty()) return true;
  if (FileTools::IsExistFile(external_bundle_dir_ + BundleManifest::kBundleFile)) return false;
  KestLog::err_format("[BundleObjectCache](load_bundle_manifest) external manifest not exist! version: {0}", version);
  return true;
}

void BundleObjectCache::set_manifest(const BundleManifest& manifest) {
  // Built apart from the members, so that a name listed twice throws before any of them has
  // changed.
  OrderedMap<std::string, BundleItem> by_name;
  for (const BundleItem& item : manifest.bundles_) {
    if (!by_name.add(item.bundle_name_, item)) throw FormatError("it lists " + item.bundle_name_ + " twice");
  }
  bundle_info_ = std::move(by_name);
  bundles_ = manifest.bundles_;
  asset_owners_.clear();
  for (const BundleItem& item : bundles_) {
    // `add` keeps the entry that is there: if bundles a and b both list x, in that order, x
    // belongs to a.
    for (const std::string& asset : item.assets_) asset_owners_.add(asset, item.bundle_name_);
  }
}

const BundleItem& BundleObjectCache::Item(std::string_view name) const {
  if (const BundleItem* item = bundle_info_.get(name)) return *item;
  throw IndexError(format_text("the manifest has no bundle {0}", name));
}

std::string BundleObjectCache::find_asset_bundle(std::string_view asset, bool log) const {
  if (const std::string* owner = asset_owners_.get(asset)) return *owner;
  // Before the manifest is in, every lookup misses, so a miss is not logged then.
  if (log && is_first_resource_loaded_) KestLog::err_format("Cannot find asset in bundle: {0}", asset);
  return {};
}

std::optional<BundleItem> BundleObjectCache::get_asset_bundle_info(std::string_view asset) const {
  const std::string* owner = asset_owners_.get(asset);
  // `Item` finds the name, because `set_manifest` fills both maps from the same list.
  return owner ? std::optional(Item(*owner)) : std::nullopt;
}

std::shared_ptr<BundleObject> BundleObjectCache::get_asset_bundle_obj(std::string_view asset) const {
  return get_bundle_object_from_cache(find_asset_bundle(asset, false));
}

// If the owner A needs B and C, and B needs D, the result is A, B, D, C. A finished list is
// remembered by asset, so the walk is done once.
BundleObjectCache::Names BundleObjectCache::get_asset_all_dependence(std::string_view asset) {
  if (const Names* known = asset_sorted_depends_cache_.get(asset)) return *known;
  const std::string owner = find_asset_bundle(asset, true);
  if (owner.empty()) {
    KestLog::err_format("[BundleObjectCache] (get_asset_all_dependence) can not find the bundle info! asset: {0}",
                        asset);
    return {};
  }
  Names closure;
  std::set<std::string> visited;
  for (Names waiting = {owner}; !waiting.empty();) {
    const std::string name = std::move(waiting.back());
    waiting.pop_back();
    // A bundle can be waiting several times, or need itself through others. Only its first visit
    // counts, which also ends a circle.
    if (!visited.insert(name).second) continue;
    const BundleItem* item = bundle_info_.get(name);
    if (!item) {
      KestLog::err_format("[BundleObjectCache] {0} needs the bundle {1}, which the manifest lacks", asset, name);
      // The partial list is neither returned nor remembered, so the next call walks and logs
      // again.
      return {};
    }
    closure.push_back(name);
    // Pushed in reverse because the back is taken first; the first dependency is thus visited
    // first.
    waiting.insert(waiting.end(), item->depends_.rbegin(), item->depends_.rend());
  }
  return asset_sorted_depends_cache_.set(asset, closure);
}

void BundleObjectCache::load_asset_bundles_block(std::string_view asset, BundleList& list) {
  // This loader cannot wait for the manifest, so before that it leaves the list as it was.
  if (!is_first_resource_loaded_) return;
  BundleList taken;
  for (const std::string& name : get_asset_all_dependence(asset)) {
    const auto bundle = load_bundle_block(name);
    // Only the references go back. The bundles opened so far stay in the cache until a collection
    // finds them unused.
    if (!bundle) return give_back(taken);
    taken.emplace_back(bundle)->add_ref();
  }
  list.insert(list.end(), taken.begin(), taken.end());
}

Routine BundleObjectCache::load_asset_bundles(std::string asset, BundleList* list) {
  while (!is_settled()) co_await end_of_frame();
  if (!is_first_resource_loaded_) co_return;
  BundleList taken;
  // Runs on the early return below, and also when the routine is destroyed during a wait.
  ScopeExit unless_delivered([&] { give_back(taken); });
  // All bundles are requested before the first wait, so their openings overlap. Taking the
  // reference now keeps a collection from unloading one that is already open while the others are
  // awaited.
  for (const std::string& name : get_asset_all_dependence(asset)) taken.emplace_back(load_bundle(name))->add_ref();
  // Waits for the file only, not for the preload of a hot-load bundle. A bundle that is neither
  // loaded nor opening any more has failed, and the whole request with it.
  for (const auto& bundle : taken) {
    while (!bundle->is_loaded() && is_opening(*bundle)) co_await end_of_frame();
    if (!bundle->is_loaded()) co_return;
  }
  list->insert(list->end(), taken.begin(), taken.end());
  // From here the references belong to the list, and its user must give them back.
  unless_delivered.dismiss();
}

Routine BundleObjectCache::open_required(std::string group, std::string content) {
  while (!is_settled()) co_await end_of_frame();
  try {
    const std::string name = find_asset_bundle(group, false);
    if (name.empty()) throw IoError(manifest_error_.empty() ? "the manifest does not list it" : manifest_error_);
    if (is_in_cache(name) || loading_bundles_.contains(name)) co_return;
    const auto [url, offset] = get_bundle_url(name);
    if (url.empty()) throw IoError(name + " is not a name inside the bundle folder");
    const auto bundle = new_bundle_object(name);
    // Does not go through `open_file`, which would log the error and return null; here the
    // exception has to carry the reason.
    bundle->set_bundle(engine::AssetBundle::open(url, static_cast<std::uint64_t>(offset)));
    // The count is still zero, so the next `gc_bundles` unloads the bundle unless someone takes a
    // reference first.
    bundles_cache_.set(name, bundle);
  } catch (const Error& error) {
    throw IoError(format_text("the {0} bundle {1} cannot be loaded: {2}", content, group, error.what()));
  }
}

// A bundle that is still opening is completed here, so that it is never open twice.
std::shared_ptr<BundleObject> BundleObjectCache::load_bundle_block(const std::string& name) {
  if (auto open = get_bundle_object_from_cache(name)) return open;
  const auto* opening = loading_bundles_.get(name);
  auto bundle = opening ? *opening : new_bundle_object(name);
  // Taking the name out tells a waiting `open_bundle` to stop. If the file then fails to open, the
  // object is in neither map, and routines waiting for it give up.
  loading_bundles_.erase(name);
  if (!bundle->is_loaded()) bundle->set_bundle(open_file(name));
  return bundle->is_loaded() ? bundles_cache_.set(name, bundle) : nullptr;
}

std::shared_ptr<BundleObject> BundleObjectCache::load_bundle(const std::string& name) {
  if (auto open = get_bundle_object_from_cache(name)) return open;
  if (const auto* opening = loading_bundles_.get(name)) return *opening;
  auto placeholder = new_bundle_object(name);
  Global::StartCoroutine(open_bundle(placeholder));
  return placeholder;
}

Routine BundleObjectCache::open_bundle(std::shared_ptr<BundleObject> placeholder) {
  const std::string name = placeholder->path();
  // Filed before the first wait, so that later requests for the name share this placeholder
  // instead of opening the file again.
  loading_bundles_.set(name, placeholder);
  // Settles the placeholder however the routine ends: an open one moves to the cache, a failed one
  // is dropped. If the name was taken over in the meantime, nothing is touched.
  const ScopeExit settle([&] {
    if (!is_opening(*placeholder)) return;
    loading_bundles_.erase(name);
    if (placeholder->is_loaded()) bundles_cache_.set(name, placeholder);
  });
  while (!is_settled()) co_await end_of_frame();
  co_await next_frame();
  // `load_bundle_block` may have completed the object during the wait.
  if (placeholder->is_loaded()) co_return;
  if (!is_opening(*placeholder)) {
    KestLog::err_format("[BundleObjectCache](load_bundle)loading_bundles_ not have this bundle: {0}", name);
    co_return;
  }
  placeholder->set_bundle(open_file(name));
  // During the preload the bundle stays in `loading_bundles_`, which `gc_bundles` does not walk.
  // Bundles that hold a scene are not preloaded.
  if (placeholder->is_loaded() && placeholder->hot_load() && !placeholder->bundle()->holds_scene()) {
    co_await placeholder->load_all_assets();
  }
}

// Compares the object and not just the name, since another placeholder may have been filed under
// the same name.
bool BundleObjectCache::is_opening(const BundleObject& bundle) const {
  const auto* filed = loading_bundles_.get(bundle.path());
  return filed && filed->get() == &bundle;
}

// A name that the manifest lacks still gets an object, without hot load; its opening then fails
// for want of an address.
std::shared_ptr<BundleObject> BundleObjectCache::new_bundle_object(const std::string& name) const {
  const BundleItem* item = bundle_info_.get(name);
  return std::make_shared<BundleObject>(name, item && item->is_hot_load());
}

std::shared_ptr<engine::AssetBundle> BundleObjectCache::open_file(const std::string& name) const {
  const auto [url, offset] = get_bundle_url(name);
  if (url.empty()) {
    KestLog::err_format("[BundleObjectCache](load_bundle)bundle url null. bundle path: {0}", name);
    return nullptr;
  }
  try {
    return engine::AssetBundle::open(url, static_cast<std::uint64_t>(offset));
  } catch (const Error& error) {
    KestLog::err_format("[BundleObjectCache](load_bundle) {0} is not a valid bundle: {1}", name, error.what());
    return nullptr;
  }
}

std::tuple<std::string, int> BundleObjectCache::get_bundle_url(const std::string& name) const {
  const BundleItem* item = bundle_info_.get(name);
  // The manifest may have been downloaded, and must not lead out of the bundle folders.
  if (!item || !is_safe_relative_path(name)) return {"", 0};
  const std::string external = external_bundle_dir_ + name;
  // When this check is on, a file in the download folder wins over the entry's flags and is read
  // from its start, without the entry's offset.
  if (InitConf::check_external_bundle() && FileTools::IsExistFile(external)) {
    engine::Console::log("Use External Path: " + external);
    return {external, 0};
  }
  // With `flags_` 2 this is the package folder, as FLAG_LOAD_FROM_EXTERNAL is not set; with 1 or 3
  // it is the download folder.
  return {get_bundle_dir(item->is_from_install_package_()) + name, item->offset_};
}

std::shared_ptr<Object> BundleObjectCache::load_main_asset(const BundleObject& bundle, const TypeInfo* type,
                                                           const std::string& name) {
  // The bundle must be open, as its pointer is null before that and after `destroy`.
  return require(bundle.bundle()).load(name, type);
}

engine::Request<std::shared_ptr<Object>> BundleObjectCache::load_main_asset_async(const BundleObject& bundle,
                                                                                  const TypeInfo* type,
                                                                                  const std::string& name) {
  return require(bundle.bundle()).load_async(name, type);
}

Routine BundleObjectCache::gc_bundles() {
  for (auto entry = bundles_cache_.begin(); entry != bundles_cache_.end();) {
    const bool unused = entry->second->ref_count() <= 0;
    if (unused) entry->second->destroy(true);
    // `erase` returns the entry after the removed one, so the walk goes on without using a dead
    // iterator.
    entry = unused ? bundles_cache_.erase(entry) : std::next(entry);
  }
  co_return;
}

// True for an empty list, which is also what `get_asset_all_dependence` returns after an error.
bool BundleObjectCache::is_all_in_cache(const Names& names) const {
  return std::ranges::all_of(names, [this](const std::string& name) { return is_in_cache(name); });
}

std::shared_ptr<BundleObject> BundleObjectCache::get_bundle_object_from_cache(std::string_view name) const {
  const auto* bundle = bundles_cache_.get(name);
  return bundle ? *bundle : nullptr;
}

void BundleObjectCache::put_bundle_object_to_cache(std::string_view name, BundleObject& bundle) {
  // Replacing an entry would put the old bundle out of reach of `gc_bundles`, so a name in use is
  // refused.
  if (!bundles_cache_.add(name, share(bundle))) throw ArgumentError(format_text("{0} is in the cache already", name));
}

void BundleObjectCache::describe(Class<BundleObjectCache>& c) {
  KEST_GETTERS(c, is_first_resource_loaded);
  KEST_OPERATIONS(c, get_bundles, Item, find_asset_bundle, get_asset_bundle_info, get_asset_bundle_obj,
                  get_asset_all_dependence, load_bundle_block, load_bundle, load_bundle_fail, get_bundle_url,
                  get_bundle_dir, load_main_asset, gc_bundles, is_in_cache, is_all_in_cache, is_loading_bundle,
                  get_bundles_count, get_bundles_cache, get_bundle_object_from_cache, put_bundle_object_to_cache,
                  remove_bundle_object_from_cache);
}

}  // namespace kest
