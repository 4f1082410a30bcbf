/*
 * Drives the effect manager from Lua through an effect's whole life: creation by name or id,
 * asynchronous loading, following a parent, finishing and reuse. Creating an effect returns an id
 * at once, and get_sfx(id) gives the effect until it ends, after which it gives nil. Scripts
 * therefore wait for loading before they touch the node, and measure lifetimes by waiting for that
 * nil. The later tests cover the quality levels, which switch child nodes and cap particles, and
 * the estimate of how long particles last. The last test skips Lua and calls FxInfo directly.
 */
#include "resources/effects/fx_info.h"
#include "support/engine_test.h"
#include "support/world_test.h"

namespace kest::test {
namespace {

using engine::Node;

class EffectTest : public WorldTest {
 protected:
  // The helpers are Lua globals so that the scripts run later by each test can call them. loaded()
  // needs an effect that is still alive, since it indexes the result of get_sfx; time_to_end()
  // returns the time that wait() measured.
  void SetUp() override {
    start_world();
    lua(R"(
      function loaded(id)
        wait(function() return effects:get_sfx(id):is_model_load_succ() end)
        return effects:get_sfx(id)
      end
      function time_to_end(id) return wait(function() return effects:get_sfx(id) == nil end) end
    )");
  }
};

TEST_F(EffectTest, AnEffectFollowsItsBoneChangesSpeedEndsAndStartsAnother) {
  // The spark sits at height 2 because it hangs on the hand, and it moves with the doll. At half
  // speed it lasts 5 instead of the 2.5 it takes at full speed. Its finish callback creates the
  // looping glow on the same hand, which is why follower can be used only after time_to_end has
  // returned.
  play(R"(
    local host = instances:CreateInstance(200, 9, nil, false)
    local doll = spawn(8001)
    local hand, follower = doll.load_obj_com:get_socket_by_name("HAND")
    local id = effects:create_battle_sfx(host, "Spark", hand, nil, function()
      follower = effects:create_common_sfx("Glow", hand)
    end)
    local spark = loaded(id)
    doll:set_position(5, 0, 0)
    check(near(spark.go.position, 5, 2, 0))
    effects:play_change_speed(0.5)
    check(spark.particle_systems[1].simulation_speed == 0.5)
    check(near(time_to_end(id), 5))

    local glow = loaded(follower)
    check(glow.go.parent == hand)
    check(near(glow.go.local_position, 0, 1, 0))
    frames(200)
    check(effects:get_sfx(follower) == glow, "a looping effect ended")
  )");
}

TEST_F(EffectTest, AReusedEffectStartsAfresh) {
  // At speed 0 the first spark never reaches its end, so 200 frames later it still exists. Once it
  // is removed, the next spark gets the same node, and its load callback has already run when the
  // create call returns, as no frame passes before inside is checked. The changed speed, the pause
  // and the hiding must all be undone, and the full 2.5 must run again.
  play(R"(
    local id = effects:create_common_sfx("Spark")
    local first = loaded(id)
    local node = first.go
    check(node:get(Kest.ParticleRenderer).sorting_layer == "EffectLow")
    first:play_change_speed(0)
    first:pause_sfx()
    first:set_visible(false)
    frames(200)
    check(effects:get_sfx(id) == first)
    effects:remove_obj(id)
    frames(1)

    local inside = false
    id = effects:create_common_sfx("Spark", nil, function(sfx) inside = sfx.go == node end)
    local particles = node:get(Kest.ParticleSystem)
    check(inside and node:get(Kest.ParticleRenderer).enabled and particles.simulation_speed == 1)
    check(particles.is_emitting)
    check(near(time_to_end(id), 2.5))
  )");
}

TEST_F(EffectTest, SpeedAndRemovalReachOnlyBattleEffects) {
  // A battle effect takes a host, and only such effects obey play_change_speed and
  // remove_all_battle_sfx; the common glow keeps speed 1 and survives. Removal has to work even
  // after the host instance is destroyed. With the time scale at 0, the UI effect created with a
  // final true must still come to its end, otherwise the last wait would not return.
  play(R"(
    local host = instances:CreateInstance(200, 9, nil, false)
    local common = effects:create_common_sfx("Glow")
    local placed = effects:create_battle_sfx(host, "Spark", nil, Kest.Vector3(1, 2, 3), Kest.Quaternion.identity)
    check(near(loaded(placed).go.position, 1, 2, 3))
    local steady = effects:create_battle_sfx(host, "Steady")
    loaded(steady)
    effects:play_change_speed(0.25)
    check(loaded(common).particle_systems[1].simulation_speed == 1)
    check(near(time_to_end(steady), 1))
    instances:DestroyInstance(200)
    effects:remove_all_battle_sfx()
    check(effects:get_sfx(placed) == nil and effects:get_sfx(common))

    Kest.Time.scale = 0
    frames(1)
    time_to_end(effects:create_ui_sfx("Steady", nil, nil, nil, true))
  )");
}

TEST_F(EffectTest, AnEffectGoesWithItsOwnerOrItsTarget) {
  // Three ways of losing a parent. When the owner is removed, the finish callback runs at once,
  // but the effect remains, detached, until its own end. When the target dies before loading
  // completes, the load callback must not run, while the finish callback still does, which brings
  // the count to 2. When it dies after loading, the node goes with it, and restart and
  // set_position must cope with that.
  play(R"(
    local finished = 0
    local function count() finished = finished + 1 end
    local doll = spawn(8001)
    local id = effects:create_ui_sfx(8001, nil, nil, count)
    effects:get_sfx(id):set_sfx_bind_owner(doll)
    check(loaded(id).go.parent.name == "Hand")
    objects:remove_all_objs()
    check(finished == 1 and effects:get_sfx(id).go.parent == nil)
    time_to_end(id)

    local target = Kest.Node.create("target")
    id = effects:create_common_sfx("Hit", target, function() error("loaded") end, count)
    target:destroy()
    time_to_end(id)
    check(finished == 2)

    -- A bone may also vanish later, and take the instance along.
    target = Kest.Node.create("target")
    local orphan = loaded(effects:create_common_sfx("Spark", target))
    target:destroy()
    frames(1)
    orphan:restart()
    orphan:set_position(1, 1, 1)
    time_to_end(orphan.id)
  )");
  EXPECT_EQ(log.count("parent had been destroy: 102"), 1);
}

TEST_F(EffectTest, CallbacksMayFailOrRemoveEverything) {
  // An effect must still end when its callbacks raise errors, finish it again, clear the manager
  // or change the scene. Each of these happens while the manager is in the middle of handling that
  // same effect. The scene change also takes the unrelated glow away.
  play(R"(
    time_to_end(effects:create_common_sfx("Steady", nil, function() error("no load") end, function(sfx)
      sfx:finish()
      error("no finish")
    end))
    time_to_end(effects:create_common_sfx("Steady", nil, function(sfx)
      sfx:finish()
      effects:remove_all_sfx()
    end))
    local other = effects:create_common_sfx("Glow")
    time_to_end(effects:create_common_sfx("Steady", nil, nil, function() Kest.SceneManager.Instance:change_scene(2) end))
    check(effects:get_sfx(other) == nil)
  )");
  EXPECT_EQ(log.take_errors("no load"), 1);
  // Exactly one error shows that calling finish() from inside the finish callback does not run the
  // callback a second time.
  EXPECT_EQ(log.take_errors("no finish"), 1);
}

TEST_F(EffectTest, AnUnknownEffectIsLoggedAndHarmsNothing) {
  // An empty name gives id 0. The speed change and the removal are called with the failed effects
  // already requested, and a good effect must still load afterwards.
  play(R"(
    local host = instances:CreateInstance(200, 9, nil, false)
    check(effects:create_common_sfx("") == 0)
    local unknown = effects:create_battle_sfx(host, "Nameless")
    effects:create_battle_sfx(host, "Absent")
    effects:play_change_speed(2)
    effects:remove_obj(unknown)
    loaded(effects:create_common_sfx("Spark"))
  )");
  EXPECT_EQ(log.take_errors("Nameless"), 1);
  EXPECT_EQ(log.take_errors("not sfx data"), 1);
  // The loader may report the missing prefab more than once, so only its presence is checked.
  EXPECT_GT(log.take_errors("absent.prefab"), 0);
  EXPECT_EQ(log.take_errors("gameobject is null! sfx id: 8004"), 1);
}

TEST_F(EffectTest, ItsCameraIsStackedWhileItLives) {
  ASSERT_TRUE(change_scene(2));
  // Two effects are loaded but the stack holds one camera, the glow's, so an effect without a
  // camera adds nothing. Removing the effects empties the stack at once, without waiting for a
  // frame.
  play(R"(
    local camera = Kest.SceneManager.Instance.camera_root:get(Kest.Camera)
    local glow = loaded(effects:create_common_sfx("Glow"))
    loaded(effects:create_common_sfx("Steady"))
    check(#camera.stack == 1 and camera.stack[1] == glow.go:find("Camera"):get(Kest.Camera))
    effects:remove_all_sfx()
    check(#camera.stack == 0)
  )");
}

TEST_F(EffectTest, TheLowestLevelCapsParticlesAndSwitchesPartsInABattleField) {
  // The first half is the contrast: at L1, outside the battle field, the limit of 1000 particles
  // stands and the rich parts show. Changing scene takes several frames, so the script waits for
  // each change to finish before going on. At L3 the cap is 2 and the cheap parts replace the rich
  // ones.
  play(R"(
    Kest.LodManager.Instance.lod = Kest.eClientLOD.L1
    local rich = loaded(effects:create_common_sfx("Spark")).go
    frames(1)
    check(rich:get(Kest.ParticleSystem).max_particles == 1000)
    check(not rich:find("Never").active_self and rich:find("Rich").active_self and not rich:find("Cheap").active_self)

    Kest.LodManager.Instance.lod = Kest.eClientLOD.L3
    for _, scene in ipairs { 8006, 8005 } do
      Kest.SceneManager.Instance:change_scene(scene)
      wait(function() return not Kest.SceneManager.Instance.is_changing_scene_ end)
    end
    check(not Kest.Scene.find("Field/SceneRoot"):find("Global Volume").active_self and Kest.Screen.height == 480)
    local cheap = loaded(effects:create_common_sfx("Glow")).go
    frames(1)
    check(cheap:get(Kest.ParticleSystem).max_particles == 2)
    check(not cheap:find("Rich").active_self and cheap:find("Cheap").active_self)
  )");
}

TEST_F(EffectTest, ParticleLengthsAreEstimated) {
  // A result of -1 means there is no length to give, either because the node has no particles or
  // because they loop. With a rate curve set, the estimate is 2.5, the delay of 0.5 plus the
  // duration of 2.
  play(R"(
    local node, estimate = Kest.Node.create("particles"), Kest.PelParticleExtension
    check(estimate.GetParticleDuration(node, true, true, true) == -1)
    local particles = node:add(Kest.ParticleSystem)
    particles.duration, particles.start_delay = 2, { constant = 0.5 }
    check(estimate.GetDuration(particles, false) == 1.5)
    particles.rate_over_time = { mode = "Curve", curve = { keys = { { 0, 3 } } } }
    check(estimate.GetParticleDuration(node, false, false, false) == 2.5)
    particles.loop = true
    check(estimate.GetDuration(particles, false) == -1)
  )");
}

// The effect loops, so that each level gets an instance of its own rather than one that an earlier level switched.
TEST_F(EffectTest, EachQualityLevelSwitchesThePartsOfItsRow) {
  // shown() lists names in the fixed order of its table, not in order of level, so L2 reads "3
  // 2a".
  play(R"(
    local function shown(go)
      local names = {}
      for _, name in ipairs { "ex", "1", "2", "3", "2a", "3a" } do
        if go:find(name).active_self then table.insert(names, name) end
      end
      return table.concat(names, " ")
    end
    for _, row in ipairs { { "L1_EX", "1 2 3" }, { "L1", "2 3" }, { "L2", "3 2a" }, { "L3", "3a" } } do
      Kest.LodManager.Instance.lod = Kest.eClientLOD[row[1]]
      local go = loaded(effects:create_common_sfx("Parts")).go
      frames(1)
      check(shown(go) == row[2], row[1] .. " shows " .. shown(go))
    end
  )");
}

// A level outside the table can only be a caller's own, given to the switch directly. Each list of parts is a child
// that starts shown, but for the replacements, which a template keeps hidden.
TEST_F(EngineTest, TheQualityLevelSwitchesThePartsOfItsRowAndNoOtherValueSwitchesAny) {
  Node& effect = Node::create("effect");
  auto& info = effect.add<FxInfo>();
  // Each name is tied to the list that apply_lod works on. shown() takes the front of each list,
  // so it may be called only after the loop below has filled them.
  const std::pair<const char*, FxInfo::Parts*> lists[] = {{"ex", &info.lod_ex},      {"1", &info.lod1},
                                                          {"2", &info.lod2},         {"3", &info.lod3},
                                                          {"2a", &info.lod2_active}, {"3a", &info.lod3_active}};
  const auto shown = [&] {
    std::string names;
    for (const auto& [name, parts] : lists) {
      if (parts->front()->active_self()) names += names.empty() ? name : std::string(" ") + name;
    }
    return names;
  };
  // Levels 1 to 4 have a row. For 0, 5 and -1 the starting state must remain, which is everything
  // but the two replacements.
  const std::pair<int, const char*> cases[] = {{1, "1 2 3"},    {2, "2 3"},      {3, "3 2a"},     {4, "3a"},
                                               {0, "ex 1 2 3"}, {5, "ex 1 2 3"}, {-1, "ex 1 2 3"}};
  for (const auto& [level, expected] : cases) {
    for (const auto& [name, parts] : lists) {
      if (parts->empty()) parts->push_back(Node::create(name, &effect));
      // The nodes are made once and kept for all levels, so the starting state is restored each
      // time. Names ending in "a" are the replacements and start hidden.
      parts->front()->set_active(!std::string_view(name).ends_with('a'));
    }
    info.apply_lod(static_cast<eClientLOD>(level));
    EXPECT_EQ(shown(), expected) << "at level " << level;
  }
}

}  // namespace
}  // namespace kest::test
