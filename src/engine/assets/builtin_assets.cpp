/*
 * Finds assets by name in a single bundle under the data path. The bundle is opened at the first
 * use and then kept in an engine service, so later loads share it. load_first_scene goes the same
 * way, but turns each missing piece into an error.
 */
#include "engine/assets/builtin_assets.h"

#include <filesystem>

#include "base/describe.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/instantiate.h"
#include "engine/engine.h"
#include "engine/platform/application.h"

namespace kest::engine {
namespace {

struct BuiltinBundle final : Service {
  std::shared_ptr<AssetBundle> bundle;
};

std::string bundle_path() { return Application::data_path() + "/" + BuiltinAssets::kBundleFile; }

AssetBundle* builtin_bundle() {
  if (!Engine::exists() || !Application::has_folders()) return nullptr;
  // A reference into the service, so that the assignment below is what keeps the bundle open.
  auto& bundle = service<BuiltinBundle>().bundle;
  std::error_code unreadable;
  // With the error code, a path that cannot be examined counts as absent instead of throwing, and
  // the next call tries again.
  if (!bundle && std::filesystem::exists(bundle_path(), unreadable)) bundle = AssetBundle::open(bundle_path());
  return bundle.get();
}

}  // namespace

std::shared_ptr<Object> BuiltinAssets::load(std::string_view name) {
  AssetBundle* bundle = builtin_bundle();
  if (!bundle) return nullptr;
  const std::string wanted = std::string(kFolder).append(name);
  for (const std::string& path : bundle->asset_paths()) {
    // Of two files that differ only in their extension, the first one listed wins.
    if (path.substr(0, path.rfind('.')) == wanted) return bundle->load(path);
  }
  return nullptr;
}

void BuiltinAssets::load_first_scene() {
  if (!builtin_bundle()) throw IoError("there is no package: " + bundle_path() + " is missing");
  // An asset of another type becomes null in the cast, so the error below covers that too.
  const auto scene = load<SceneAsset>(kFirstScene);
  if (!scene) throw IoError(bundle_path() + " has no usable first scene");
  load_scene(*scene);
}

void BuiltinAssets::describe(Class<BuiltinAssets>& c) {
  c.operation("load", [](std::string_view name) { return load(name); });
}

}  // namespace kest::engine
