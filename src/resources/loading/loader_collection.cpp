// The ResourceLoader's collection: the only place where assets and bundles are unloaded.
#include "base/scope_exit.h"
#include "core/global.h"
#include "core/utils/time_record.h"
#include "resources/loading/bundle_object_cache.h"
#include "resources/resource_loader.h"

namespace kest {

// Ties a count on the record to the life of the object. Each mark holds one count, so an object
// marked twice holds two.
void ResourceLoader::mark_asset(Handle<Object> obj, AssetObject& record) {
  lst_gameobj_asset_.push_back({std::move(obj), share(record)});
  record.add_ref();
}

// An owner's handle turns empty when the object is gone. Its count is dropped only here, not at
// the moment of destruction.
void ResourceLoader::wipe_asset() {
  std::erase_if(lst_gameobj_asset_, [](const Mark& mark) {
    if (!mark.owner) mark.record->decrence_ref();
    return !mark.owner;
  });
}

Routine ResourceLoader::gc() {
  if (!bundleobj_cache_->is_first_resource_loaded() || is_gcing_) co_return;
  is_gcing_ = true;
  // Lowers the flag however the routine ends; a flag left up would make every later collection
  // return at once.
  const ScopeExit finished([this] { is_gcing_ = false; });
  TimeRecordHandle timing("GC");

  timing.mark("assets");
  // Dead owners must give up their counts before the cache is asked which assets are unused.
  wipe_asset();
  const auto [others, scenes] = assetobj_cache_->get_cache_asset_for_gc_names();
  for (const auto* paths : {&scenes, &others}) {
    for (const std::string& path : *paths) {
      // A path that is still being loaded is passed over, since its requester has yet to receive
      // it.
      if (!loading_assets_.contains(path)) assetobj_cache_->try_clean_noused_asset(path);
    }
  }

  timing.mark("bundles");
  co_await bundleobj_cache_->gc_bundles();
  co_await next_frame();

  timing.mark("scripts");
  if (collect_script_garbage) collect_script_garbage();
}

void ResourceLoader::start_gc() { Global::StartCoroutine(gc()); }

// The pools are emptied first, because an idle instance still holds a count on its asset through
// its mark.
void ResourceLoader::internal_gc() {
  clear_pool_cache();
  start_gc();
  engine::AssetBundle::release_unused_assets();
}

void ResourceLoader::next_frame_gc() { Global::StartCoroutine(gc_next_frame()); }

Routine ResourceLoader::gc_next_frame() {
  co_await next_frame();
  internal_gc();
}

}  // namespace kest
