// One bundle that is open or being opened, with the count of its holders. The BundleObjectCache owns it; a count of
// zero unloads nothing before the next collection.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset_bundle.h"

namespace kest {

class BundleObject final : public Object {
 public:
  BundleObject(std::string path, bool hot_load) : path_(std::move(path)), hot_load_(hot_load) {}

  const std::string& path() const { return path_; }
  // Null until the file is open, and after `destroy`.
  const std::shared_ptr<engine::AssetBundle>& bundle() const { return bundle_; }
  int ref_count() const { return ref_count_; }
  bool hot_load() const { return hot_load_; }
  // Can only switch it on.
  void set_hot_load(bool hot_load) { hot_load_ |= hot_load; }
  bool is_loaded() const { return bundle_ != nullptr; }

  void add_ref() { ++ref_count_; }
  void decrease_ref() { --ref_count_; }
  void set_bundle(std::shared_ptr<engine::AssetBundle> bundle);
  // Keeps every asset of the bundle in memory, if the launch configuration allows it.
  Routine load_all_assets();
  // An asset lives on while someone shares it, whatever `all_assets` says.
  void destroy(bool all_assets);
  void debug_print() const;

  static void describe(Class<BundleObject>& c);

 private:
  std::string path_;
  std::shared_ptr<engine::AssetBundle> bundle_;
  int ref_count_ = 0;
  bool destroyed_ = false;
  bool hot_load_;
  std::optional<engine::AssetBundle::Assets> all_assets_;  // empty while the preload runs
};

}  // namespace kest
