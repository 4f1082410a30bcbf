/*
 * Starts the client within the test, advances it by frames, and checks its log, scene, systems and
 * Lua state. The StartUp tests start it themselves, since some must first put a script or an
 * option in place; the SceneChange tests find it already started by their fixture. Conditions that
 * take several frames are awaited with run_until, and expected errors are counted through
 * take_errors.
 */
#include <gmock/gmock.h>

#include "base/convert.h"
#include "base/files.h"
#include "base/text.h"
#include "core/events/event_mng.h"
#include "core/instances/scene_prefab.h"
#include "core/scene_manager.h"
#include "core/startup/kest_init.h"
#include "core/systems/system_manager.h"
#include "core/timers/timer_mng.h"
#include "engine/camera/camera_path.h"
#include "engine/scene.h"
#include "resources/resource_loader.h"
#include "support/client_test.h"

namespace kest::test {
namespace {

using engine::Node;
using engine::Scene;
using testing::ElementsAre;

using StartUp = ClientTest;

class SceneChange : public ClientTest {
 protected:
  SceneChange() { start(); }
  static SceneManager& scenes() { return *SceneManager::Instance(); }
};

TEST_F(StartUp, ReachesTheLoginPanelInOrderAndKeepsTicking) {
  start();
  ASSERT_TRUE(run_until([&] { return log.count("ui: opened panel 1") == 1; }));
  auto line = log.lines().begin();
  for (const char* step : {"[PathUtils]init_language_prefix: English", "enter_game init stage: AssemblyLoader",
                           "Record: load_all_table", "language is ---- English", "initLoader===>", "scripts: awake",
                           "[SceneManager](change_scene)999", "open_ui====>SignIn"}) {
    // Each search begins at the line of the previous match, which checks the order while allowing
    // other lines in between. Two steps could also match the same line.
    line = std::find_if(line, log.lines().end(), [&](const std::string& text) { return contains(text, step); });
    ASSERT_NE(line, log.lines().end()) << step;
  }
  EXPECT_EQ(Scene::current().name, "login");
  EXPECT_TRUE(Scene::current().find("initLoader/LogRoot"));
  EXPECT_FALSE(std::filesystem::exists(data / "launch.log"));

  // The callback stores in_login_scene in a Lua global, so a true value shows both that the timer
  // fired and that the flag was set then.
  lua("Kest.TimerMng.add_once(100, function() rang = Kest.SceneManager.in_login_scene end)");
  EXPECT_TRUE(run_until([] { return lua("return rang") == Value(true); }, 1));
  quit();
  EXPECT_EQ(log.count("scripts: ondestroy"), 1);
}

// The class of a running system, and the calls that it takes from the registry.
std::string role_of(const TypeInfo& type) {
  // Reads the static Instance field through the type's description, so the client must be running;
  // require rejects a missing field or system.
  const auto system = require(type.find_field("Instance")).get({}).as<std::shared_ptr<Object>>();
  // The interface is passed as a type_identity so that the template argument can be deduced. The
  // cast asks the live object, not its registered type.
  const auto word = [&]<class Interface>(std::type_identity<Interface>, const char* text) {
    return dynamic_cast<Interface*>(&require(system)) ? text : "";
  };
  // The words always come in this order, which the expected texts must follow, as in
  // "RunningInstanceManager init reset update".
  return type.name + word(std::type_identity<IInitializable>(), " init") +
         word(std::type_identity<IResetable>(), " reset") + word(std::type_identity<IFixedUpdateable>(), " fixed") +
         word(std::type_identity<IUpdateable>(), " update") + word(std::type_identity<ILateUpdateable>(), " late") +
         word(std::type_identity<IApplicationPause>(), " pause");
}

TEST_F(StartUp, SystemsAreRegisteredInTheirFixedOrder) {
  start();
  std::vector<std::string> with_registry, first_pass, second_pass;
  for (const TypeInfo* type : SystemManager::catalogue().with_registry) with_registry.push_back(role_of(*type));
  // Splits one catalogue into two lists by the flag, keeping the catalogue's order within each.
  for (const auto& system : SystemManager::catalogue().in_passes)
    (system.is_init_at_start_ ? first_pass : second_pass).push_back(role_of(*system.type_));

  EXPECT_THAT(with_registry, ElementsAre("ResourceLoader init reset", "TableLoaderSystem"));
  // The match is exact: adding, moving or removing a system, or giving it another of these
  // interfaces, requires a change here.
  EXPECT_THAT(first_pass,
              ElementsAre("SceneManager", "FightSystem init", "HttpDLoader", "BfServer init", "ClientNet init update",
                          "RTSMsg init reset", "SceneMsg init", "CrashReportSystem init", "EventSystem init update",
                          "ResourceUtil init", "TimerMng init update", "AudioManager init update",
                          "RunningInstanceManager init reset update", "HudFontManager", "LodManager init",
                          "ObjManager fixed update", "SfxEffectManager update", "LuaEnvManager init update"));
  EXPECT_THAT(second_pass, ElementsAre("LuaObjManager init", "LuaUIManager"));
}

TEST_F(StartUp, LooseMainScriptReplacesThePackagedOne) {
  // Must be written before start(). The stand-alone UIManager only records the id it is asked to
  // open; its first parameter takes the receiver of a colon call.
  write_file(data / "Lua/main.lua", "UIManager = {instance = {}, open_ui = function(_, id) opened = id end}");
  start(R"({"open_gm_": false, "binary_setting_": false})");
  EXPECT_EQ(lua("return opened").as<int>(), 1);
  EXPECT_EQ(log.count("scripts: awake"), 0);
  EXPECT_FALSE(Scene::current().find("initLoader/LogRoot"));
}

TEST_F(StartUp, EveryClickReachesTheScriptsClickEffect) {
  options.taps = {"SignIn/Login"};
  launch();
  ASSERT_TRUE(run_until([] { return KestInit::is_inited(); }));
  // Replaces the script's function once start-up is done. The click counts only if it arrives with
  // a positive x and a z of 0.
  lua("function UIManager:show_click_effect(point) clicked = point.x > 0 and point.z == 0 end");
  EXPECT_TRUE(run_until([] { return lua("return clicked") == Value(true); }, 5));
}

TEST_F(StartUp, SecondDriverIsRefusedAndDestroyed) {
  start();
  // A Handle rather than a reference, because the node is destroyed during the test and the handle
  // then tests as false.
  const Handle<Node> second = Node::create("second");
  second->add<KestInit>();
  // The error is logged within these 45 frames while the node still exists; it is gone by the end
  // of the 10 that follow.
  run_frames(45);
  EXPECT_EQ(log.take_errors("kest init repeat add!"), 1);
  EXPECT_TRUE(second);
  run_frames(10);
  EXPECT_FALSE(second);
}

TEST_F(SceneChange, RoundTripReturnsTheCounts) {
  // Lets the scene settle for 200 frames, starts a collection and gives it 20 more, so that the
  // counts leave out passing work. Assets, bundles and nodes are compared together.
  const auto counts_at_rest = [&] {
    run_frames(200);
    ResourceLoader::Instance()->start_gc();
    run_frames(20);
    return std::tuple(ResourceLoader::Instance()->get_asset_num(), ResourceLoader::Instance()->get_bundle_num(),
                      Scene::current().node_count());
  };
  const auto before = counts_at_rest();
  ASSERT_TRUE(change_scene(Const::MAIN_SCENE_ID));
  EXPECT_NE(counts_at_rest(), before);
  EXPECT_EQ(log.count("ui: opened panel 3"), 1);
  ASSERT_TRUE(change_scene(Const::LOGIN_SCENE_ID));
  EXPECT_EQ(counts_at_rest(), before);
}

TEST_F(SceneChange, RequestsRunOneAtATime) {
  std::vector<std::string> heard;
  // For the change to 2, in_main_city is already True here, and for the change back to 999 it is
  // False: the event comes when the manager already speaks of the new scene.
  EventMng::add_listener<BeforeChangeScene>([&](int id, int last) {
    heard.push_back(format_text("before {0} {1} {2}", id, last, SceneManager::in_main_city()));
  });
  EventMng::add_listener<AfterChangeScene>(
      [&](int id, int last) { heard.push_back(format_text("after {0} {1}", id, last)); });
  // Five requests made without a frame between them give two changes. The first 999 is the current
  // scene, 12345 has no data and logs an error, and the second 2 repeats the one before it. Each
  // "after" comes before the next "before".
  for (const int id : {999, 12345, 2, 2, 999}) scenes().change_scene(id);
  run_frames(100);
  EXPECT_THAT(heard, ElementsAre("before 2 999 True", "after 2 999", "before 999 2 False", "after 999 2"));
  EXPECT_EQ(log.take_errors("change_scene_co has no scene data 12345"), 1);
}

TEST_F(SceneChange, ErrorsAndStopsNeverLeaveItChanging) {
  EventMng::add_listener<BeforeChangeScene>([](int, int) { throw StateError("bad before"); });
  EventMng::add_listener<AfterChangeScene>([](int, int) { throw StateError("bad after"); });
  ASSERT_TRUE(change_scene(2));
  EXPECT_TRUE(run_until([&] { return log.count("ui: opened panel 3") == 1; }));

  // Stops a change that has already begun; the flag must still be cleared, or the manager would
  // stay marked as changing.
  lua("Kest.Global.StopCoroutine(Kest.Global.StartCoroutine(Kest.SceneManager.Instance:change_scene_co(999)))");
  run_frames(2);
  EXPECT_FALSE(scenes().is_changing_scene_);
  // One error comes from the change to 2 and one from the stopped change to 999, which got as far
  // as its first event. It never reached the second, hence a single "bad after".
  EXPECT_EQ(log.take_errors("bad before"), 2);
  EXPECT_EQ(log.take_errors("bad after"), 1);
}

TEST_F(SceneChange, CameraRootIsNotLookedForOnceADescriptionIsKnown) {
  // Clears away the login scene's own nodes, so that no description or camera of its own can
  // answer the lookups below.
  for (const auto& root : Scene::current().roots()) {
    if (!root->survives_scene_load) root->destroy();
  }
  run_frames(1);
  EXPECT_EQ(scenes().smooth_path(), nullptr);
  Node& camera = Node::create("SceneRoot/MainCamera");
  EXPECT_EQ(scenes().camera_root(), &camera);
  camera.destroy();
  run_frames(1);

  // A camera exists at the searched path again, so the final nullptr shows that the search is
  // skipped, not that it found nothing.
  Node::create("SceneRoot/MainCamera");
  Node& described = Node::create("described").add<ScenePrefab>().node();
  // The path is a child of the node that holds the ScenePrefab, and smooth_path must return this
  // very component.
  const auto& path = Node::create("path", &described).add<engine::CameraPath>();
  EXPECT_EQ(scenes().smooth_path(), &path);
  EXPECT_EQ(scenes().camera_root(), nullptr);
}

}  // namespace
}  // namespace kest::test
