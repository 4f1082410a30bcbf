// The one record of a loaded asset: the object, a reference on each bundle it needs, and the count of its holders.
// The AssetObjectCache owns the records; other code holds them through an AssetResource.
#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "base/enum.h"
#include "base/object.h"
#include "base/ordered_map.h"

namespace kest {

class BundleObject;
using BundleList = std::vector<std::shared_ptr<BundleObject>>;

KEST_ENUM(eAssetType, std::int32_t, Asset, Model, Scene, InstElement);

class AssetObject : public Object {
 public:
  static std::shared_ptr<AssetObject> create(eAssetType kind, std::string path, std::shared_ptr<Object> obj);
  AssetObject(std::string path, std::shared_ptr<Object> obj) : path_(std::move(path)), obj_(std::move(obj)) {}

  const std::string& get_asset_path_() const { return path_; }
  // May fall below zero, which counts as zero.
  int get_ref_count_() const { return ref_count_; }
  const std::shared_ptr<Object>& get_obj_() const { return obj_; }
  bool is_destroyed_() const { return destroyed_; }
  const BundleList& dependence_bundles() const { return dependence_bundles_; }

  void add_ref() { ++ref_count_; }
  void decrence_ref() { --ref_count_; }
  void add_depend_bundle(BundleObject& bundle);
  // Gives the bundle references back, once; unloading is left to the collection.
  void destroy();

  static void describe(Class<AssetObject>& c);

 private:
  bool destroyed_ = false;
  BundleList dependence_bundles_;
  std::string path_;
  std::shared_ptr<Object> obj_;
  int ref_count_ = 0;
};

class SceneAssetObject final : public AssetObject {
 public:
  explicit SceneAssetObject(std::string path) : AssetObject(std::move(path), nullptr) {}

  int scene_id_ = -1;

  // Whether the file names are equal, without their extensions and whatever their case.
  static bool compare_path(std::string_view a, std::string_view b);

  static void describe(Class<SceneAssetObject>& c);
};

class ModelAssetObject final : public AssetObject {
 public:
  using AssetObject::AssetObject;
};

class AssetObjectCache final : public Object {
 public:
  using Records = OrderedMap<std::string, std::shared_ptr<AssetObject>>;
  using Paths = std::vector<std::string>;

  // The first record of a path stays.
  void put_to_cache(std::string_view path, AssetObject& record) { assetobj_cache_.add(path, share(record)); }
  std::shared_ptr<AssetObject> get_from_cache(std::string_view path) const;
  int get_asset_count() const { return static_cast<int>(assetobj_cache_.size()); }
  const Records& get_cache() const { return assetobj_cache_; }
  // The paths that nobody holds: of all other records, and of scenes.
  std::tuple<Paths, Paths> get_cache_asset_for_gc_names() const;
  void try_clean_noused_asset(std::string_view path);

  static void describe(Class<AssetObjectCache>& c);

 private:
  Records assetobj_cache_;
};

}  // namespace kest
