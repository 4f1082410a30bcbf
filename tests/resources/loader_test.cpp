/*
 * Runs the resource loader against a package written to disk and checks loads, bundle
 * dependencies, damaged packages, downloaded patches, scene changes and collections. Many tests
 * take counts() after start(), load and release something, call collect() and compare, so a
 * reference that is still held shows up as a different pair. Damage goes into `package` before
 * start(), or into the written files after install(). Expected errors are taken out of the log by
 * a part of their text, and their number matters as much as their wording.
 */
#include <gmock/gmock.h>

#include "engine/scene.h"
#include "engine/ui/graphic.h"
#include "launch/init_conf.h"
#include "launch/version_helper.h"
#include "pack/zip_writer.h"
#include "resources/loader_fixture.h"
#include "tables/presentation_tables.h"

namespace kest {
namespace {

using engine::Node;
using engine::Scene;
using testing::ElementsAre;

class Loader : public test::LoaderFixture {
 protected:
  // The hero cannot be loaded in either way, and nothing stays held.
  void expect_hero_fails(std::string_view complaint) {
    start();
    const auto before = counts();
    EXPECT_FALSE(load(kHero)->asset_());
    AssetResource at_once;
    loader->load_asset_block(kHero, nullptr, at_once);
    EXPECT_FALSE(at_once.asset_());
    // Two, because the coroutine and the blocking load each report the failure once.
    EXPECT_EQ(log.take_errors(complaint), 2);
    EXPECT_EQ(log.take_errors("no dependence bundles! asset: Assets/Hero/hero.prefab"), 2);
    collect();
    // Both kinds of load are compared while `at_once` is still alive, so a failed handle must hold
    // nothing even before its destructor runs.
    EXPECT_EQ(counts(), before);
  }

  void expect_manifest_fails(std::string_view complaint) {
    start();
    EXPECT_FALSE(load(kHero)->asset_());
    // One error although a load follows the failed start: the load must not repeat the complaint
    // about the manifest.
    EXPECT_EQ(log.take_errors(complaint), 1);
    EXPECT_TRUE(engine::Application::has_failed());
  }

  // The text is copied out before the temporary handle goes. It needs a load that succeeds, since
  // the asset is dereferenced directly.
  std::string note() { return load(kNote)->asset_as<engine::TextAsset>()->text; }
};

TEST_F(Loader, LoadsOfOnePathShareARecordThatLastsUntilNobodyHoldsIt) {
  start();
  const auto before = counts();
  // What the loader has cached by the end of its start, before any test asks for something.
  EXPECT_EQ(before.first, 8);
  const auto first = std::make_shared<AssetResource>();
  // Left unfinished on purpose: the next load of the same path begins while this one is under way,
  // and both must end on one record.
  Global::StartCoroutine(loader->load_asset(kHero, &type_of<Node>(), first));
  const auto second = load(kHero);
  ASSERT_TRUE(second->asset_as<Node>());
  EXPECT_EQ(first->get_obj(), second->get_obj());
  EXPECT_EQ(first->get_obj()->get_ref_count_(), 2);
  // One, though two handles hold the hero: handles are counted on the shared record and not passed
  // on to the bundles beneath it.
  EXPECT_EQ(loader->get_asset_bundle(kNote)->ref_count(), 1);

  first->destroy();
  // The repeated call must not give back the share of `second`. If it did, the record would be
  // gone at the check below.
  first->destroy();
  collect();
  // One asset more, the hero, and two bundles, its own and the sword's.
  EXPECT_EQ(counts(), std::pair(before.first + 1, before.second + 2));
  second->destroy();
  collect();
  EXPECT_EQ(counts(), before);
}

TEST_F(Loader, TheClosureIsDepthFirstAndTheFirstListingWins) {
  const auto add = [&](std::string name, std::vector<std::string> depends) {
    package.manifest.bundles_.push_back({{std::move(name)}, std::move(depends), {"thing"}});
  };
  // All four list "thing", so the first, A, is taken as its bundle. From A the walk enters B, then
  // D below it, then C; C leads back to A, which is already in, and A's own mention of C adds
  // nothing. The result is A B D C, where a breadth-first walk would give A B C D.
  add("A", {"B", "C"});
  add("B", {"D", "C"});
  add("C", {"A"});
  add("D", {});
  start();
  EXPECT_THAT(ResourceLoader::bundleobj_cache().get_asset_all_dependence("thing"), ElementsAre("A", "B", "D", "C"));
  EXPECT_TRUE(loader->is_asset_exist("thing"));
  EXPECT_FALSE(loader->is_asset_exist("Thing"));
}

TEST_F(Loader, ASynchronousLoadCompletesTheBundlesThatAreStillOpening) {
  start();
  const auto before = counts();
  const auto slow = std::make_shared<AssetResource>();
  Global::StartCoroutine(loader->load_asset(kHero, nullptr, slow));
  // The cache already has an entry for the bundle while the coroutine is opening it. The blocking
  // load has to complete this very object, because a second one would leave the coroutine with a
  // bundle of its own.
  const auto placeholder = ResourceLoader::bundleobj_cache().load_bundle(kHeroBundle);
  EXPECT_FALSE(placeholder->is_loaded());
  const auto quick = std::make_shared<AssetResource>();
  loader->load_asset_block(kHero, nullptr, *quick);
  EXPECT_EQ(loader->get_asset_bundle(kHero), placeholder);
  // Time for the overtaken coroutine to finish; it must arrive at the same asset.
  run_frames(5);
  EXPECT_EQ(slow->asset_(), quick->asset_());

  slow->destroy();
  quick->destroy();
  collect();
  EXPECT_EQ(counts(), before);
}

// The hero's folder is listed under hot_load in pack.json. After one frame its bundle is open and
// the sword's is in the cache, but the hero's can be found there only a frame later.
TEST_F(Loader, AHotBundleEntersTheCacheOnlyAfterItsPreload) {
  start();
  Global::StartCoroutine(loader->cache_asset(kHero, nullptr));
  const auto hot = ResourceLoader::bundleobj_cache().load_bundle(kHeroBundle);
  run_frames(1);
  EXPECT_TRUE(hot->is_loaded());
  EXPECT_TRUE(loader->get_asset_bundle(kNote));
  EXPECT_FALSE(loader->get_asset_bundle(kHero));
  run_frames(1);
  EXPECT_EQ(loader->get_asset_bundle(kHero), hot);
}

// The rubbish is longer than the offset of 9 set in pack.json, so bytes remain behind the offset
// and it is their content that gets refused, not a file that is too short.
TEST_F(Loader, AnUnopenableBundleFailsTheLoad) {
  package.bundles[kSwordBundle] = "rubbish that is longer than the offset";
  item(kHeroBundle).flags_ = 0;
  expect_hero_fails("qv_assets_sword.bundle is not a valid bundle");
}

TEST_F(Loader, AnUnknownDependencyFailsTheLoad) {
  item(kSwordBundle).depends_ = {"lost.bundle"};
  expect_hero_fails("lost.bundle");
}

TEST_F(Loader, ABundleNameCannotLeadOutOfItsFolder) {
  // The path leads out of the folder and straight back in, to a file that exists. Only a check of
  // the name itself can make this load fail.
  const std::string escape = std::string("../DynamicResBundles/") + kHeroBundle;
  item(kHeroBundle).bundle_name_ = escape;
  expect_hero_fails(escape);
}

TEST_F(Loader, ADuplicateBundleNameEndsStartUpWithOneError) {
  package.manifest.bundles_.push_back(BundleItem(item(kHeroBundle)));
  expect_manifest_fails("qv_assets_hero.bundle twice");
}

TEST_F(Loader, AnUnreadableManifestEndsStartUpWithOneError) {
  // Installed by hand, so that start() does not write a good manifest over the rubbish.
  install();
  write_file(folder / "package/assets/DynamicResBundles/qv_0_.bundle", "rubbish");
  expect_manifest_fails("qv_0_.bundle");
}

TEST_F(Loader, AFailedOrStoppedLoadHoldsNothingAndBlocksNothing) {
  start();
  const auto before = counts();
  const auto result = std::make_shared<AssetResource>();
  // The note exists but is a text, and a Node is asked for: the wrong type must fail like a
  // missing asset and hold nothing.
  finish(loader->load_asset(kNote, &type_of<Node>(), result));
  EXPECT_EQ(log.take_errors("asset counld not be loaded Assets/Sword/note.txt ,check xls"), 1);
  EXPECT_FALSE(load("Assets/none.txt")->asset_());
  EXPECT_EQ(log.take_errors("Assets/none.txt"), 3);

  // Stopped once before any frame has passed and once after a single frame, with the load still
  // running in both cases.
  for (const int frames : {0, 1}) {
    const RoutineHandle stopped = Global::StartCoroutine(loader->load_asset(kNote, nullptr, result));
    run_frames(frames);
    ASSERT_TRUE(stopped.running());
    stopped.stop();
    collect();
    EXPECT_EQ(counts(), before);
  }
  // A stopped load must not leave its path or bundle marked as busy, so the same asset loads
  // normally afterwards.
  EXPECT_EQ(note(), "sharp");
}

TEST_F(Loader, DownloadedBundlesCountOnlyWithAnInstalledVersionAndTheirMark) {
  // The installed copy is written first. The changes to the manifest below go only into the data
  // folder, so "sharp" shows that the installed bundle was read and "patched" the downloaded one.
  install();
  item(kSwordBundle).flags_ = BundleItem::FLAG_LOAD_FROM_EXTERNAL;
  // The patch is a bare zip with nothing in front of it, unlike the bundles packed with an offset
  // of 9.
  item(kSwordBundle).offset_ = 0;
  write_file(folder / "data/DynamicResBundles/qv_0_.bundle", pack::manifest_bundle(package.manifest));
  write_file(folder / "data/DynamicResBundles" / kSwordBundle, pack::write_zip({{kNote, "patched"}}));
  start();
  EXPECT_EQ(note(), "sharp");

  // The setting alone is enough, without a recorded version. Further down the recorded version is
  // enough with the setting off.
  InitConf::inst().check_external_bundle_ = true;
  start();
  EXPECT_EQ(note(), "patched");

  InitConf::inst().check_external_bundle_ = false;
  VersionHelper::update_res_version("2");
  start();
  EXPECT_EQ(note(), "patched");

  // A version is still recorded but its manifest is gone: the loader reports this once and falls
  // back to the installed files.
  std::filesystem::remove(folder / "data/DynamicResBundles/qv_0_.bundle");
  start();
  EXPECT_EQ(note(), "sharp");
  EXPECT_EQ(log.take_errors("external manifest not exist! version: 2"), 1);
}

TEST_F(Loader, GoingToAnotherSceneAndBackRestoresTheCounts) {
  // Scene 3 has a row but no file, and scene 4 has no row, which gives two different failures
  // below.
  setting::scene_info::LoadTable(R"({"1": {"Path": "Assets/Field/field.scene"}, "2": {"Path": "Assets/Town/town.scene"},
                                     "3": {"Path": "Assets/lost.scene"}})");
  start();
  finish(loader->load_scene(1));
  const auto in_field = counts();
  finish(loader->load_scene(2));
  EXPECT_TRUE(Scene::current().find("Town/sword"));
  EXPECT_FALSE(Scene::current().find("Field"));
  finish(loader->load_prefab(kHero, std::make_shared<PrefabResource>()));
  EXPECT_NE(counts(), in_field);
  // No collect() here: the change of scene itself has to release the town and the prefab loaded in
  // it.
  finish(loader->load_scene(1));
  EXPECT_EQ(counts(), in_field);

  // The handle turns false when its node is destroyed, so it tells whether the old scene was kept.
  // Both failed loads must leave it in place, while loading scene 1 again replaces it.
  const Handle<Node> field = Scene::current().find("Field");
  finish(loader->load_scene(3));
  finish(loader->load_scene(4));
  EXPECT_EQ(log.take_errors("Assets/lost.scene"), 3);
  EXPECT_EQ(log.take_errors("scene not have this sceneID 4"), 1);
  EXPECT_TRUE(field);
  EXPECT_EQ(counts(), in_field);

  finish(loader->load_scene(1));
  EXPECT_FALSE(field);
  EXPECT_EQ(counts(), in_field);
}

TEST_F(Loader, AnOwnerHoldsItsAssetForAsLongAsItLives) {
  start();
  const auto before = counts();
  Node& owner = Node::create("owner");
  loader->load_asset_block(kNote, nullptr, *AssetResource::create(owner));
  auto& image = owner.add<engine::Image>();
  loader->change_image_sprite_from_texture(image, "Assets/Big_art/Builtin/BuiltInNotDelete.png");
  collect();
  EXPECT_EQ(require(image.sprite).width, 4);
  // Only the note adds to the count; the texture brings no new asset.
  EXPECT_EQ(loader->get_asset_num(), before.first + 1);

  loader->change_image_sprite(image, kNote);
  EXPECT_EQ(log.take_errors("note.txt not sprite!"), 1);
  // A failed change clears the image and does not leave the previous sprite on it.
  EXPECT_FALSE(image.sprite);
  owner.destroy();
  collect();
  EXPECT_EQ(counts(), before);
}

TEST_F(Loader, CollectionsDoNotOverlapAndSurviveAnError) {
  start();
  int runs = 0;
  loader->collect_script_garbage = [&] {
    if (++runs == 1) throw ScriptError("a finaliser failed");
  };
  loader->frame_gc();
  // Asked for while the first collection is still pending, so it is dropped and the count stays at
  // one.
  loader->frame_gc();
  run_frames(2);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(log.take_errors("a finaliser failed"), 1);
  // The error in the first run must not leave the loader believing that a collection is still
  // going on, or this one would never start.
  loader->next_frame_gc();
  run_frames(3);
  EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace kest
