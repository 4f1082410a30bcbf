// Reads the manifest, finds the bundles that an asset needs, and opens each of them once, from the package or from the
// download folder. Owned by the ResourceLoader.
#pragma once

#include <tuple>

#include "base/ordered_map.h"
#include "resources/loading/asset_object.h"
#include "resources/loading/bundle_manifest.h"
#include "resources/loading/bundle_object.h"

namespace kest {

class BundleObjectCache final : public Object {
 public:
  using Bundles = OrderedMap<std::string, std::shared_ptr<BundleObject>>;
  using Names = std::vector<std::string>;

  void init();
  bool is_first_resource_loaded() const { return is_first_resource_loaded_; }
  // Why the manifest could not be loaded, or empty. Every load then fails.
  const std::string& manifest_error() const { return manifest_error_; }

  const std::vector<BundleItem>& get_bundles() const { return bundles_; }
  const BundleItem& Item(std::string_view name) const;
  // The name of the bundle that lists the asset or group, or empty.
  std::string find_asset_bundle(std::string_view asset, bool log) const;
  std::optional<BundleItem> get_asset_bundle_info(std::string_view asset) const;
  // Null unless that bundle is open.
  std::shared_ptr<BundleObject> get_asset_bundle_obj(std::string_view asset) const;
  // The asset's own bundle first, then what it needs, depth first. Empty after an error.
  Names get_asset_all_dependence(std::string_view asset);

  // These append the asset's bundles to the list, each open and with one more reference. If one cannot be opened, or
  // the routine is stopped, they append and keep nothing. The list must outlive the routine.
  void load_asset_bundles_block(std::string_view asset, BundleList& list);
  Routine load_asset_bundles(std::string asset, BundleList* list);
  // Opens the bundle of a group without which the game cannot start, and adds no reference. A failure is not logged:
  // it is an IoError that names the group as the bundle of `content`, and says why.
  Routine open_required(std::string group, std::string content);
  // Null if the bundle cannot be opened.
  std::shared_ptr<BundleObject> load_bundle_block(const std::string& name);
  // The object is loaded in a later frame, unless the bundle is open already.
  std::shared_ptr<BundleObject> load_bundle(const std::string& name);
  void load_bundle_fail(std::string_view name) { loading_bundles_.erase(name); }

  // The address, empty for an unknown name, and the offset of the data.
  std::tuple<std::string, int> get_bundle_url(const std::string& name) const;
  const std::string& get_bundle_dir(bool from_package) const {
    return from_package ? package_bundle_dir_ : external_bundle_dir_;
  }

  static std::shared_ptr<Object> load_main_asset(const BundleObject& bundle, const TypeInfo* type,
                                                 const std::string& name);
  static engine::Request<std::shared_ptr<Object>> load_main_asset_async(const BundleObject& bundle,
                                                                        const TypeInfo* type, const std::string& name);

  // Unloads the open bundles that nobody holds, within its first step.
  Routine gc_bundles();

  bool is_in_cache(std::string_view name) const { return bundles_cache_.contains(name); }
  bool is_all_in_cache(const Names& names) const;
  bool is_loading_bundle(std::string_view /*asset*/) const { return false; }
  int get_bundles_count() const { return static_cast<int>(bundles_cache_.size()); }
  const Bundles& get_bundles_cache() const { return bundles_cache_; }
  std::shared_ptr<BundleObject> get_bundle_object_from_cache(std::string_view name) const;
  void put_bundle_object_to_cache(std::string_view name, BundleObject& bundle);
  void remove_bundle_object_from_cache(std::string_view name) { bundles_cache_.erase(name); }

  static void describe(Class<BundleObjectCache>& c);

 private:
  Routine start_up();
  Routine load_bundle_manifest();
  bool manifest_is_in_package() const;
  void set_manifest(const BundleManifest& manifest);
  bool is_settled() const { return is_first_resource_loaded_ || !manifest_error_.empty(); }
  std::shared_ptr<BundleObject> new_bundle_object(const std::string& name) const;
  std::shared_ptr<engine::AssetBundle> open_file(const std::string& name) const;
  Routine open_bundle(std::shared_ptr<BundleObject> placeholder);
  bool is_opening(const BundleObject& bundle) const;

  bool is_first_resource_loaded_ = false;
  std::string manifest_error_;
  std::vector<BundleItem> bundles_;
  OrderedMap<std::string, BundleItem> bundle_info_;
  OrderedMap<std::string, std::string> asset_owners_;
  Bundles bundles_cache_;
  OrderedMap<std::string, Names> asset_sorted_depends_cache_;
  Bundles loading_bundles_;  // no name is in both maps
  std::string package_bundle_dir_;
  std::string external_bundle_dir_;
};

}  // namespace kest
