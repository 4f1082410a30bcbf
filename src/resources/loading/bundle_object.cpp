/*
 * Carries an open bundle from `set_bundle` through an optional preload to `destroy`, which unloads
 * it and drops the preloaded assets. The reference count is only kept here; `destroy` does not
 * look at it.
 */
#include "resources/loading/bundle_object.h"

#include "base/describe.h"
#include "core/kest_log.h"
#include "launch/init_conf.h"

namespace kest {

void BundleObject::set_bundle(std::shared_ptr<engine::AssetBundle> bundle) {
  if (bundle_) KestLog::err_format("[BundleObject](set_bundle) bundle not null: {0}", path_);
  bundle_ = std::move(bundle);
}

Routine BundleObject::load_all_assets() {
  if (!bundle_ || all_assets_ || !InitConf::open_hotload_asset()) co_return;
  // The empty list is stored before the wait, so a second call during the preload returns at once.
  all_assets_.emplace();
  auto request = bundle_->load_all_async();
  co_await request.done();
  // `destroy` may have run during the wait; the result is then not kept.
  if (bundle_) all_assets_ = std::move(request.result);
}

void BundleObject::destroy(bool /*all_assets*/) {
  if (std::exchange(destroyed_, true)) return KestLog::err_format("bundle {0} already destroyed", path_);
  if (bundle_) bundle_->unload();
  bundle_.reset();
  all_assets_.reset();
}

void BundleObject::debug_print() const {
  engine::Console::log(format_text("{0}: destroyed {1}, bundle {2}, references {3}", path_, destroyed_,
                                   bundle_ ? bundle_->address() : "none", ref_count_));
}

void BundleObject::describe(Class<BundleObject>& c) {
  KEST_GETTERS(c, path, bundle, ref_count, is_loaded);
  KEST_OPERATIONS(c, add_ref, decrease_ref, set_bundle, load_all_assets, destroy, debug_print);
  c.property("hot_load", &BundleObject::hot_load, &BundleObject::set_hot_load);
}

}  // namespace kest
