/*
 * Drives the Lua host from C++ and from scripts: which module a require finds, how often ticks
 * run, which functions of a table a behaviour calls, and how the object and UI managers pass calls
 * on. Small Lua chunks leave their findings in globals, run_frames advances the time, and the test
 * reads the globals back. Files and settings that influence start-up have to be in place before
 * start().
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "core/objects/obj.h"
#include "engine/scene.h"
#include "host/lua/lua_behaviour.h"
#include "host/lua/lua_env_manager.h"
#include "host/lua/lua_obj_manager.h"
#include "host/lua/lua_ui_manager.h"
#include "resources/resource_loader.h"
#include "skills/model/skill_data.h"
#include "support/fight_test.h"
#include "support/lua_test.h"

namespace kest::test {
namespace {

using testing::HasSubstr;

class LuaHost : public ClientTest {
 protected:
  static std::string error_in(std::string_view code) { return error_of(*LuaEnvManager::luaenv(), code); }
};

TEST_F(LuaHost, LooseModulesComeFirstAndKeepTheirCase) {
  // The leading bytes are a UTF-8 byte order mark, which must be gone before Lua compiles the
  // text.
  write_file(data / "Lua/UI/Panel.lua", "\xEF\xBB\xBFreturn 'loose'");
  write_file(data / "outside.lua", "return 'outside'");
  start();
  EXPECT_EQ(lua("return table.concat({ require 'UI/Panel' }, ' ')"), Value("loose Lua/UI/Panel.lua"));
  // Names are looked up among the assets in lower case, and an ending of .lua isn't doubled.
  EXPECT_EQ(lua("return select(2, require 'UI/Layers.lua')"), Value("Assets/lua/ui/layers.lua.bytes"));
  // An upper-case ending, a dotted name and a path out of the Lua folder all fail, the last
  // although outside.lua exists one level up.
  for (const char* code : {"require 'Main.LUA'", "require 'ui.layers'", "require '../outside'"}) {
    EXPECT_THAT(error_in(code), HasSubstr("not found")) << code;
  }
}

TEST_F(LuaHost, AReleaseBuildIgnoresLooseModules) {
  write_file(data / "Lua/main.lua", "error('loose')");
  start(R"({"isinner_": false})");
  EXPECT_EQ(log.count("scripts: awake"), 1);
}

TEST_F(LuaHost, TicksAtMostOnceInTickTime) {
  start();
  // Each tick lets go of the destroyed nodes that scripts hold.
  const auto frames_to_next_tick = [&] {
    // The global `held` keeps the destroyed node alive while C++ has only a weak pointer, so the
    // node expires in the frame whose tick releases it.
    const std::weak_ptr<engine::Node> node =
        lua("held = Kest.Node.create('held') held:destroy() return held").as<std::shared_ptr<engine::Node>>();
    int frames = 0;
    for (; !node.expired() && frames < 100; ++frames) run_frames(1, 0.3);
    return frames;
  };
  // The first call only lines the count up with a tick. From there three frames make 0.9 seconds
  // and four make 1.2.
  frames_to_next_tick();
  EXPECT_EQ(frames_to_next_tick(), 4);
  // The new interval applies without a restart: six frames give 1.8 seconds, still under 2, and
  // seven give 2.1.
  lua("Kest.LuaEnvManager.TICK_TIME = 2");
  EXPECT_EQ(frames_to_next_tick(), 7);
}

TEST_F(LuaHost, ABehaviourCallsWhatItsTableHas) {
  start();
  // life.sparse has a number under update and no functions, so its behaviour has nothing to call.
  // life.update is cleared after binding and still runs, because the behaviour took its functions
  // when it was bound.
  lua(R"(
    calls, life = {}, { sparse = { update = 1 } }
    for _, name in ipairs { "awake", "start", "update", "fixedupdate", "lateupdate", "ondestroy" } do
      life[name] = function() table.insert(calls, name) assert(name ~= "start", "start failed") end
    end
    node = Kest.Node.create("scripted")
    node:add(Kest.LuaBehaviour):BindLuaScript("life")
    node:add(Kest.LuaBehaviour):BindLuaScript("life.sparse")
    life.update = nil
    node:destroy()
  )");
  run_frames(2, 0.021);
  // The error in start doesn't stop the later calls, and the destroyed node still gets its update
  // before ondestroy.
  EXPECT_EQ(lua("return table.concat(calls, ' ')"), Value("awake start fixedupdate update ondestroy"));
  EXPECT_EQ(log.take_errors("start failed"), 1);
}

// The table hands out a fresh function for each name it is asked for, so that the behaviour's handles are the only
// thing keeping them: once they are let go, a collection empties `made`.
TEST_F(LuaHost, ABehaviourLooksUpSixFunctionsBeforeAwakeAndLetsThemGoAtItsEnd) {
  start();
  lua(R"(
    lookups, calls, made = {}, {}, setmetatable({}, { __mode = "v" })
    probe = setmetatable({}, { __index = function(_, name)
      table.insert(lookups, name)
      local f = function() table.insert(calls, name) end
      if name == "awake" then f = function() seen_by_awake = table.concat(lookups, " ") end end
      made[name] = f
      return f
    end })
    node = Kest.Node.create("probed")
    behaviour = node:add(Kest.LuaBehaviour)
    behaviour:BindLuaScript("probe")
  )");
  // awake has already run inside BindLuaScript, before any frame, and by then all six lookups were
  // done.
  EXPECT_EQ(lua("return seen_by_awake").as<std::string>(), "awake start update lateupdate fixedupdate ondestroy");

  run_frames(3, 0.021);
  EXPECT_EQ(lua("return table.concat(calls, ' ')").as<std::string>(),
            "start fixedupdate update fixedupdate update fixedupdate update");

  // This pointer keeps the behaviour itself alive through the collection, so the functions must go
  // because it ended, not because it was freed.
  const auto held = lua("return behaviour").as<std::shared_ptr<LuaBehaviour>>();
  lua("node:destroy() node, behaviour = nil, nil");
  run_frames(1);
  EXPECT_EQ(lua("return calls[#calls]").as<std::string>(), "ondestroy");
  EXPECT_EQ(lua(R"(
    collectgarbage()
    local kept = {}
    for name in pairs(made) do table.insert(kept, name) end
    table.sort(kept)
    return table.concat(kept, " ")
  )")
                .as<std::string>(),
            "");
}

TEST_F(LuaHost, InvokeRemembersAMissingFunctionUntilRelease) {
  start();
  // Invoke passes the argument table as one parameter after self, so attack returns 3 * 5 = 15. A
  // failed lookup is remembered: defining Hero.rest afterwards doesn't help until Release forgets
  // it. The message is searched as plain text, since its brackets would otherwise act as a Lua
  // pattern.
  EXPECT_EQ(error_in(R"(
    local objects = Kest.LuaObjManager.Instance
    Hero = { _NAME = "Hero", power = 3, attack = function(self, args) return self.power * args[2], "more" end }
    assert(objects:Invoke(Hero, "attack", { 1, 5 }) == 15)

    local _, message = pcall(objects.Invoke, objects, Hero, "rest", {})
    assert(message:find("[LuaObjManager](Invoke) function not find! path: Hero.rest", 1, true))
    function Hero.rest() end
    assert(not pcall(objects.Invoke, objects, Hero, "rest", {}))
    objects:Release()
    assert(objects:Invoke(Hero, "rest", {}) == nil)

    objects.lua_ObjManager.records[-2] = {}
    objects:remove_obj(-2)
    assert(ObjManager.instance:get(-2) == nil)
    Kest.LuaObjManager.lua_remove_handle_ = nil
    assert(not pcall(objects.remove_obj, objects, 1))
  )"),
            "");
}

TEST_F(LuaHost, ATransitionsEndCollectsAtMostOnceInTwoSeconds) {
  start();
  int collections = 0;
  // The counter is a local, so this function has to be taken off again before the test returns.
  ResourceLoader::Instance()->collect_script_garbage = [&] { ++collections; };
  // Lets the time pass in one long frame, ends a transition, then gives a collection ten short
  // frames, only 0.01 seconds in all.
  const auto collects = [&](double seconds_later, bool flag) {
    run_frames(1, seconds_later);
    const int before = collections;
    LuaUIManager::Instance()->end_transition(flag);
    run_frames(10, 0.001);
    return collections > before;
  };
  run_frames(10);
  EXPECT_TRUE(collects(3, true));
  EXPECT_FALSE(collects(1, true));
  // The refused end before this one doesn't restart the wait: 1 + 1.5 seconds have passed since
  // the last collection.
  EXPECT_TRUE(collects(1.5, true));
  // A false flag collects nothing but restarts the wait. The next end comes 3.5 seconds after the
  // last collection, yet only 1 second after this call, and is refused.
  EXPECT_FALSE(collects(2.5, false));
  EXPECT_FALSE(collects(1, true));
  ResourceLoader::Instance()->collect_script_garbage = nullptr;
}

TEST_F(LuaHost, TheFacadeChecksWhatTheScriptsAnswer) {
  start();
  const auto ui = LuaUIManager::Instance();
  EXPECT_TRUE(ui->get_uiwnd(1));
  EXPECT_FALSE(ui->get_uiwnd(3));
  // The replacements answer with a number instead of a window, with no value instead of a boolean,
  // and with no function at all.
  lua("function UIManager:get_uiwnd() return 1 end function UIManager:is_transition() end UIManager.close_ui = nil");
  EXPECT_THROW(ui->get_uiwnd(1), CastError);
  EXPECT_THROW(ui->is_transition(), Error);
  EXPECT_THROW(ui->close_ui(1), NullError);
}

TEST_F(LuaHost, TheSampleServesEveryCallAndTidiesUp) {
  start();
  const auto shows = [](std::string_view path) { return engine::Scene::current().find(path) != nullptr; };
  ASSERT_TRUE(run_until([&] { return shows("SignIn/Login"); }));
  EXPECT_EQ(error_in(R"(
    local ui, point = Kest.LuaUIManager.Instance, Kest.Vector3(10, 20, 0)
    ui:show_message(Kest.Messages.EMessageID.FIGHT_BLOCK) ui:show_message(-77) ui:show_click_effect(point)
    ui:show_newbie_ko() ui:set_newbie_tip(2, point) ui:custom_open_ui_event(1, "data")
    ui:refresh_robot_desc { _desc = "fast" }
    ui:refresh_robot_speed { is_show = true, desc = "run", speed = 2, progress = 0.5, reward_desc = "" }
    ui:add_robot_boxs { { pos = 1, cnt = 2 } } ui:clear_robot_box(1)
    ui:set_robot_box_btn_count(3) ui:set_train_data_state("training") ui:fade_out_common_transition()
    ui:start_transition()
    assert(ui:is_transition())
  )"),
            "");
  ASSERT_TRUE(run_until([] { return !LuaUIManager::Instance()->is_transition(); }, 1));
  EXPECT_TRUE(shows("Transition(Clone)") && shows("Notice"));

  LuaUIManager::Instance()->stay_transition();
  LuaUIManager::Instance()->open_ui(3);
  run_frames(200);
  EXPECT_TRUE(shows("MainViewPanel"));
  EXPECT_FALSE(shows("SignIn") || shows("Transition(Clone)") || shows("Notice"));
}

class LuaHostInAFight : public FightTest {
 protected:
  // Whether a panel request with the own fighter's skill as its state reaches the scripts.
  bool passes_skill() {
    // Replaces the scripts' open_ui for the rest of the test. Clearing `seen` first keeps an
    // earlier request from counting.
    lua("seen = nil function UIManager:open_ui(_, state) seen = state end");
    LuaUIManager::Instance()->open_ui(37, to_value(skill_of(*own, "jab")));
    return !lua("return seen").is_nil();
  }
};

TEST_F(LuaHostInAFight, ASkillsPanelIsDroppedUnderAnAttachedInstance) {
  add_skill("jab", "MeleeAttack");
  begin_fight({.skills = {"jab"}});
  EXPECT_TRUE(passes_skill());

  lua("Kest.RunningInstanceManager.Instance:CreateInstance(2000, 9, nil, false)");
  run_frames(20);
  lua("Kest.RunningInstanceManager.Instance:ChangeToInstance(2000, false, false, true)");
  run_frames(20);
  EXPECT_FALSE(passes_skill());
  // Only the skill is held back: the same panel with another state gets through to the function
  // that passes_skill installed.
  LuaUIManager::Instance()->open_ui(37, "other");
  EXPECT_EQ(lua("return seen"), Value("other"));
}

TEST_F(LuaHostInAFight, TheSampleKeepsObjectRecordsAndFloatsDamage) {
  add_skill("jab", "MeleeAttack");
  add_rows("impact", R"({"jab": {"damage_pct": 0.5}})");
  begin_fight({.skills = {"jab"}});
  const lua::Table record = LuaObjManager::Instance()->create_obj(own->obj);
  EXPECT_EQ(record.get("obj"), to_value(own->obj));

  strike(*own, *enemy, "jab");
  EXPECT_THAT(lua("return Kest.Scene.find('Notice'):get(Kest.Text).text").to_string(), HasSubstr("50"));
}

}  // namespace
}  // namespace kest::test
