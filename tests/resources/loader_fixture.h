// A ResourceLoader on a small package, without the rest of the client.
#pragma once

#include "base/files.h"
#include "core/global.h"
#include "engine/platform/application.h"
#include "pack/package.h"
#include "resources/loading/bundle_object_cache.h"
#include "resources/resource_loader.h"
#include "support/engine_test.h"
#include "support/packed_content.h"

namespace kest::test {

// Splits the set-up so that a test can damage or extend the package: the constructor builds it in
// memory only, and nothing reaches the disk before install(). A change to `package` must therefore
// come before start(), or before install() where the test calls that itself.
class LoaderFixture : public EngineTest {
 protected:
  static constexpr const char* kHero = "Assets/Hero/hero.prefab";  // needs the sword's bundle
  static constexpr const char* kNote = "Assets/Sword/note.txt";
  static constexpr const char* kHeroBundle = "qv_assets_hero.bundle";
  static constexpr const char* kSwordBundle = "qv_assets_sword.bundle";

  LoaderFixture() {
    SourceFiles source = {
        {kHero, R"({"position": [1, 2, 3], "children": {"sword": {"template": "Assets/Sword/sword.prefab"}}})"},
        {"Assets/Sword/sword.prefab", "{}"},
        {kNote, "sharp"},
        {"Assets/Town/town.scene", R"({"Town": {"template": "Assets/Hero/hero.prefab"}})"},
        {"Assets/Field/field.scene", R"({"Field": {}})"},
        {"pack.json", R"({"offset": 9, "hot_load": ["Assets/Hero"]})"},
    };
    // What the loader caches at its start comes from the sample.
    for (auto& file : pack::read_source_tree(KEST_SAMPLE_SOURCE)) {
      if (file.first.starts_with("Assets/")) source.insert(std::move(file));
    }
    package = pack::build_package(std::move(source));
  }

  void install() {
    pack::write_package(package, folder / "package");
    engine::Application::set_folders((folder / "package").string(), (folder / "data").string());
  }

  // Installs `package` as the test has left it, unless the test has done so.
  void start() {
    // Skipped once folders are set, which keeps files that a test wrote over the installed ones
    // and lets start() run again with a new loader on the same folders.
    if (!engine::Application::has_folders()) install();
    engine::Node& host = engine::Node::create("host");
    // The tick behaviour sits on this node, so it has to outlast the scene changes that load_scene
    // makes.
    host.survives_scene_load = true;
    Global::g_obj_tick_ = host.add<engine::Behaviour>();
    loader = std::make_shared<ResourceLoader>();
    loader->Init();
    run_frames(10);
  }

  void finish(Routine routine) {
    const RoutineHandle running = Global::StartCoroutine(std::move(routine));
    // At most 20 frames, so a routine that never ends fails the test and does not block it.
    for (int frame = 0; frame < 20 && running.running(); ++frame) run_frames(1);
    EXPECT_FALSE(running.running()) << "the routine hangs";
  }

  // The handle comes back after a failure too, with an empty asset_().
  std::shared_ptr<AssetResource> load(const std::string& path) {
    auto result = std::make_shared<AssetResource>();
    finish(loader->load_asset(path, nullptr, result));
    return result;
  }

  void collect() {
    run_frames(1);
    loader->frame_gc();
    run_frames(2);
  }

  // The name must be in the manifest.
  BundleItem& item(const std::string& name) {
    return *std::ranges::find(package.manifest.bundles_, name, &BundleItem::bundle_name_);
  }
  // Assets first, bundles second.
  std::pair<int, int> counts() const { return {loader->get_asset_num(), loader->get_bundle_num()}; }

  TempFolder folder;
  pack::Package package;
  std::shared_ptr<ResourceLoader> loader;
};

}  // namespace kest::test
