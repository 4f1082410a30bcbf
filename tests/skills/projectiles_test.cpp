/*
 * Flies projectiles of different kinds between two fighters and checks hits, warning zones, walls
 * and clean-up. The fixture fills the tables, then starts a fight with the fighters facing each
 * other along x. Tests either launch a projectile directly or cast the skill that throws it, then
 * step the fight and read its projectile lists and the recorded damages. Many expected numbers
 * rest on a frame of 0.02 s, in which a bolt at 10 m/s covers 0.2 m. The closing table runs the
 * throwing and wall skills as timed casts.
 */
#include <gmock/gmock.h>

#include "base/format.h"
#include "core/instances/running_instance_manager.h"
#include "host/lua/lua_env_manager.h"
#include "resources/effects/sfx_effect_manager.h"
#include "skills/factory/create.h"
#include "skills/projectiles/projectile_controller.h"
#include "skills/projectiles/projectile_data.h"
#include "skills/zones/warning_zone.h"
#include "support/allocations.h"
#include "support/cast_test.h"

namespace kest::test {
namespace {

// Without rotation a projectile flies along +z; these yaws turn it to +x and to -x.
const Quaternion kEast = Quaternion::euler(0, 90, 0), kWest = Quaternion::euler(0, 270, 0);

// A ball of radius 0.3 that lasts 3 s, unless `more` says otherwise.
std::string row(const std::string& id, const std::string& script, const std::string& param, const std::string& more) {
  // The default ball is dropped when the caller brings a collider, so that the JSON object does
  // not hold the key twice.
  const char* ball = more.find("Collider") == std::string::npos ? R"("Collider": "{0,0,0,0,0.3}", )" : "";
  // The text of more follows directly on the 3 of Duration, so it must be empty or start with a
  // comma. Doubled braces come out as single ones.
  return format_text(R"({{"{0}": {{"Script": "{1}", "Param": "{2}", "Sfx": "Fireball", {3}"Duration": 3{4}}}}})", id,
                     script, param, ball, more);
}

// The bolt's ToughnessDefence of 2 is just matched by the wall's ToughnessAttack of 2. The mirror
// has no such value and needs none.
const std::string kBolt = row("bolt", "LinearProjectile", "{impact=a}", R"(, "Movespeed": 10, "ToughnessDefence": 2)");
const std::string kWallShape = R"(, "Collider": "{1,0,0,0,4,1.5,1}")";
const std::string kWall = row("wall", "StationaryProjectile", "", kWallShape + R"(, "ToughnessAttack": 2)");
const std::string kMirror = row("mirror", "ReflectProjectile", "", kWallShape);

// The own fighter stands at x = -4 and the enemy at 4.
class ProjectilesTest : public CastTest {
 protected:
  void SetUp() override {
    CastTest::SetUp();
    for (const std::string& json : {kBolt, kWall, kMirror}) add_rows("projectile", json);
    // The skills must be in the tables before begin_fight names them. Only the enemy gets a third
    // one, the throw, and a later test relies on that to tell whose skill a returned bolt counts
    // for.
    add_skill("throw", "ThrowProjectile", "{projectile={0,bolt,0,1,0.5,0,0,0}}");
    add_skill("wall", "WallOfProtection", "{projectile={9,wall,0,1,1.5,0,0,0}}");
    add_skill("mirror", "WallOfReflection", "{projectileToCreate={0,mirror,0,1,1.5,0,0,0}}");
    begin_fight({.x = -4.0f, .skills = {"wall", "mirror"}}, {.x = 4.0f, .skills = {"wall", "mirror", "throw"}});
  }

  static void add_kind(const std::string& script, const std::string& param, const std::string& more = {}) {
    // The id is fixed, so a further call in the same test replaces the row that the next launch of
    // p reads.
    add_rows("projectile", row("p", script, param, more));
  }
  // A metre above the floor. It has not made its first step yet.
  Handle<ProjectileController> launch(const std::string& id, UnitController& by, Vector3 place, Quaternion heading) {
    // The projectile does not join the fight within the call, so the list is watched until it
    // grows, and its last entry is the new one. The projectile belongs to the last skill of its
    // fighter.
    const std::size_t before = fight().all_projectiles.size();
    Create::Projectile(Create::create_projectiledata(id), place + Vector3::up, heading, *by.skills.back());
    EXPECT_TRUE(run_until([&] { return fight().all_projectiles.size() > before; }, 1));
    return fight().all_projectiles.back();
  }
  std::vector<int> frames_of_hits(int frames) {
    std::vector<int> hit_in;
    for (int frame = 1; frame <= frames; ++frame) {
      // Clearing before each step ties a damage to its frame, counted from 1. Several hits in one
      // frame give one entry, and earlier damages are lost to the caller.
      damages.clear();
      run_frames(1);
      if (!damages.empty()) hit_in.push_back(frame);
    }
    return hit_in;
  }
};

TEST_F(ProjectilesTest, AFastBoltHitsOnceAndNeverPassesThrough) {
  // At 200 m/s a frame covers 4 m: the first ends at x = 2, the second at x = 6, beyond the enemy
  // at 4. The hit in frame 2 must therefore be found along the way, not at the end of the step.
  add_kind("LinearProjectile", "{impact=a}", R"(, "Movespeed": 200)");
  launch("p", *own, at(-2), kEast);
  EXPECT_THAT(frames_of_hits(5), testing::ElementsAre(2));
  EXPECT_TRUE(fight().all_projectiles.empty() && fight().collider_to_projectile.empty());

  enemy->isInvincibleToProjectile->Modify(true, *host);
  launch("p", *own, at(-2), kEast);
  EXPECT_THAT(frames_of_hits(5), testing::IsEmpty());
}

TEST_F(ProjectilesTest, AShapeWithoutDepthMovesInOnePiece) {
  // The last number makes the box 0 deep, and the movement must not depend on dividing by that
  // depth. Ten frames at 10 m/s bring it 2 m, from x = -2 to 0.
  add_kind("LinearProjectile", "{impact=a}", R"(, "Movespeed": 10, "Collider": "{1,0,0,0,1,1,0}")");
  const auto sheet = launch("p", *own, at(-2), kEast);
  run_frames(10);
  EXPECT_TRUE(near(sheet->position(), at(0) + Vector3::up));
}

TEST_F(ProjectilesTest, TheGroundAndAPauseStopAFlight) {
  const auto bolt = launch("bolt", *own, at(0), Quaternion::euler(45, 0, 0));
  fight().Pause();
  // This outlasts the bolt's 3 s, so the pause has to hold its lifetime as well as its movement.
  run_seconds(4);
  EXPECT_TRUE(near(bolt->position(), at(0) + Vector3::up));
  fight().Resume();
  run_seconds(0.2);
  EXPECT_TRUE(bolt->isDestroyed);
}

TEST_F(ProjectilesTest, AZoneStretchesAheadOfItsProjectileAndTellsWhenItArrives) {
  launch("bolt", *enemy, at(3), kWest);
  EXPECT_FALSE(own->IsInEnemyWarningZone(own->position()));
  run_frames(5);
  const WarningZoneController* zone = own->IsInEnemyWarningZone(own->position());
  ASSERT_TRUE(zone);
  // Five frames have taken the bolt 1 m to x = 2, which is 6 m from the fighter. Less 0.45 m, at
  // 10 m/s, that gives 0.555 s.
  EXPECT_NEAR(zone->GetEstimatedTimeOfImpact(*own), (6 - 0.45) / 10, 0.001);
  EXPECT_FALSE(enemy->IsInEnemyWarningZone(own->position()));
}

TEST_F(ProjectilesTest, AProjectileWhoseEffectIsRemovedLeavesNothingToItsSuccessor) {
  const auto first = launch("bolt", *enemy, at(3), kWest);
  const Handle<engine::Node> body = first->node();
  run_frames(5);
  first->DestroyInNextFrame();
  // With its updates off, the projectile cannot finish the requested end by itself, so the removal
  // of its effect has to clear it from both lists.
  first->IsUpdate = false;
  SfxEffectManager::Instance()->remove_obj(first->main_sfx_id);
  run_frames(3);
  EXPECT_TRUE(fight().all_projectiles.empty() && fight().collider_to_projectile.empty());

  const auto second = launch("shot", *enemy, at(-4), kWest);
  run_frames(5);
  EXPECT_FALSE(first);
  EXPECT_FALSE(second->isDestroyed);
  // A zone left over from the first flight would show up here, below the node of the second
  // projectile.
  EXPECT_TRUE(second->node().all_in_children<WarningZoneController>(true).empty());
}

TEST_F(ProjectilesTest, WallsBreakAndReturnAThrownBoltAlsoFromAWarmPool) {
  const auto answer_with = [&](const char* wall) {
    damages.clear();
    cast(*enemy, "throw");
    // A wall becomes castable only once it has a coming bolt to answer, hence the wait after the
    // throw.
    EXPECT_TRUE(run_until([&] { return can_cast(*own, wall); }, 0.3)) << wall;
    cast(*own, wall);
    // Longer than the 3 s that bolt and wall last, so the next throw starts with no projectile in
    // flight.
    run_seconds(4.5);
    EXPECT_TRUE(fight().all_projectiles.empty());
  };
  // The second round repeats both answers with objects that the first has given back.
  for (int round = 0; round < 2; ++round) {
    answer_with("wall");
    EXPECT_THAT(damages, testing::IsEmpty());
    answer_with("mirror");
    ASSERT_EQ(damages.size(), 1u);
    EXPECT_FALSE(damages[0].to_own);
    // The bolt was thrown from the enemy's slot 2, but once returned it counts for the own
    // fighter, whose mirror is in slot 1.
    EXPECT_EQ(damages[0].slot, 1) << "the reflector has no third slot";
  }
}

TEST_F(ProjectilesTest, ASideTeleportMakesAThrownBoltMissAlsoFromAWarmPool) {
  add_skill("blink", "TeleportSide", "{teleportDistance=2}");
  // SetUp has already started a fight without blink, so it is ended and begun anew with the right
  // skills.
  end_fight();
  begin_fight({.x = -4.0f, .skills = {"blink"}}, {.x = 4.0f, .z = -1, .skills = {"throw"}});
  for (int round = 0; round < 2; ++round) {
    cast(*enemy, "throw");
    run_seconds(0.3);
    ASSERT_TRUE(can_cast(*own, "blink"));
    cast(*own, "blink");
    run_seconds(3);
    EXPECT_THAT(damages, testing::IsEmpty());
  }
  // The control: without the teleport the throw must hit, or the empty damages above would prove
  // nothing.
  cast(*enemy, "throw");
  run_seconds(1.5);
  EXPECT_EQ(damages.size(), 1u) << "the same throw hits one who stays";
}

TEST_F(ProjectilesTest, AWallThatIsTooWeakIsNotRaised) {
  // A defence of 3 is more than the wall's attack of 2, while the mirror does not compare the two.
  add_kind("LinearProjectile", "{impact=a}", R"(, "Movespeed": 10, "ToughnessDefence": 3)");
  launch("p", *enemy, at(3), kWest);
  run_frames(5);
  EXPECT_FALSE(can_cast(*own, "wall"));
  EXPECT_TRUE(can_cast(*own, "mirror"));
}

TEST_F(ProjectilesTest, AWallStartedByItsSlotFindsTheBoltItself) {
  launch("bolt", *enemy, at(3), kWest);
  run_frames(5);
  // No can_cast comes first, so the skill must find the bolt unaided. Unanswered, the bolt would
  // need only 0.6 s for the remaining 6 m, and a hit would show within the 1.5 s.
  fight().ActiveReactSkill(1);
  run_seconds(1.5);
  EXPECT_THAT(damages, testing::IsEmpty());
}

TEST_F(ProjectilesTest, ABirthEffectAppearsWhereItsProjectileIsOnceItHasLoaded) {
  add_rows("sfx_info", R"({"105": {"Id": 105, "name": "Fireball", "loop": 1, "birthEffectName": "Dust",
                                   "path": "Assets/Big_art/Effect/Fight/Fireball.prefab"}})");
  const auto bolt = launch("bolt", *own, at(-2), kEast);
  // This relies on the birth effect being created right after the main one and so getting the next
  // id.
  const Handle<SfxEffect> dust = SfxEffectManager::Instance()->get_sfx(bolt->main_sfx_id + 1);
  ASSERT_TRUE(dust);
  ASSERT_TRUE(run_until([&] { return dust->is_model_load_succ(); }, 0.2));
  // The bolt has moved on while the dust was loading, so the next check can tell its present place
  // from its launch point.
  EXPECT_GT(bolt->position().x, at(-1.9f).x);
  EXPECT_TRUE(near(dust->get_postion(), bolt->position()));
}

TEST_F(ProjectilesTest, AHomingBoltTurnsToItsTargetUntilThatIsGone) {
  add_kind("HomingProjectile", "{impact=a,angularSpeed=360,verticalHoming=0}", R"(, "Movespeed": 10)");
  launch("p", *own, at(-2), Quaternion::euler(0, 180, 0));
  EXPECT_EQ(frames_of_hits(50).size(), 1u);

  const auto stray = launch("p", *own, at(-2), Quaternion::identity);
  // With its target gone the bolt keeps its heading: ten frames take it 2 m along z.
  fight().leave_battle(true);
  run_frames(10);
  EXPECT_TRUE(near(stray->position(), at(-2, 2) + Vector3::up));
}

TEST_F(ProjectilesTest, ACounterMissileBreaksItsPreyAndFliesOn) {
  add_kind("AntimissileProjectile", "", R"(, "Movespeed": 10, "ToughnessAttack": 2)");
  const auto bolt = launch("bolt", *enemy, at(3), kWest);
  const auto hunter = launch("p", *own, at(-3, -1), Quaternion::identity);
  ASSERT_TRUE(run_until([&] { return bolt->isDestroyed; }, 0.5));
  const Quaternion heading = hunter->rotation();
  run_frames(10);
  EXPECT_EQ(hunter->rotation(), heading);
  EXPECT_THAT(damages, testing::IsEmpty());
  // The first bolt is already broken, so this one finds no prey and is dead from the start.
  EXPECT_TRUE(launch("p", *own, at(-3), kEast)->isDead) << "nothing to hunt";
}

// Launched 2 m ahead and 1 m up, it orbits at the square root of 5: half a turn in a second at this speed.
TEST_F(ProjectilesTest, OrbitersAndShieldsStayWithTheirCreator) {
  add_kind("CircularProjectile", "{impact=a}", R"(, "Movespeed": 7.0248)");
  const auto orbiter = launch("p", *own, at(-4, 2), {});
  run_seconds(1);
  // The height of 1 m counts towards the radius although the orbit stays level, so z ends at
  // -2.236 and not at -2.
  EXPECT_TRUE(near(orbiter->position(), at(-4, -2.236f) + Vector3::up, 0.01f));

  add_kind("FollowCasterProjectile", "");
  const auto shield = launch("p", *own, at(0), {});
  own->WarpPosition(at(-6));
  // No frame runs after the warp, so the shield must move along within the call. Its own launch
  // place has no effect.
  EXPECT_TRUE(near(shield->position(), at(-6)));
  fight().leave_battle(false);
  run_frames(4);
  EXPECT_TRUE(fight().all_projectiles.empty());
}

TEST_F(ProjectilesTest, AnOrbitWithoutARadiusStandsStill) {
  add_kind("CircularProjectile", "{impact=a}", R"(, "Movespeed": 5, "Collider": "{1,0,1,0,1,1,1}")");
  // Down cancels the metre that launch() adds, which puts the projectile exactly on its creator
  // with a radius of 0 to turn at.
  const auto orbiter = launch("p", *own, at(-4) + Vector3::down, {});
  run_frames(5);
  EXPECT_TRUE(near(orbiter->position(), at(-4)));
}

TEST_F(ProjectilesTest, StandingKindsHitOnTheirSchedules) {
  // A wait of 0.09 s ends within five frames of 0.02 s and the hit follows in the next: frame 6
  // after a start, and 7 and 13 after the hits in 1 and 7. The burst lasts beyond the 15 frames
  // but hits its target once.
  const std::tuple<const char*, const char*, std::vector<int>> cases[] = {
      {"HellFireProjectile", "{impact=a,impactDelayTime=0.09}", {6}},
      {"ShockBurstProjectile", "{impact=a,impactLastTime=1}", {1}},
      {"SwampProjectile", "{impact=a,collisionRealTimeInterval=0.09}", {1, 7, 13}},
  };
  for (const auto& [script, param, frames] : cases) {
    add_kind(script, param);
    const auto area = launch("p", *own, at(4), {});
    EXPECT_EQ(frames_of_hits(15), frames) << script;
    // An area that stayed would add its hits to those of the next case.
    area->DestroyInNextFrame();
    run_frames(4);
  }
}

TEST_F(ProjectilesTest, AFlightAllocatesNothing) {
  LuaEnvManager::TICK_TIME = kInfinity;  // the collector's steps are Lua's own affair
  run_seconds(1.1);
  const auto bolt = launch("bolt", *own, at(-3), Quaternion::identity);
  run_frames(5);
  // Counting starts after the launch and the first frames, which may still allocate while the
  // projectile is set up.
  const std::size_t before = allocation_count();
  run_frames(20);
  EXPECT_EQ(allocation_count(), before);
  // Shows that the counted frames were all flight; heading along z, the bolt meets nobody.
  EXPECT_FALSE(bolt->isDestroyed);
}

TEST_F(ProjectilesTest, AHitThatEndsTheFightEndsTheFlightToo) {
  // The callback runs inside the hit, so the fight and its effects vanish while the projectile is
  // still handling it.
  enemy->event_manager().Register(XEvent::OnTakeDamage, [&](float, ISkillImpacter&) {
    RunningInstanceManager::Instance()->DestroyInstance(host->instance_id);
    SfxEffectManager::Instance()->remove_all_sfx();
  });
  const auto bolt = launch("bolt", *own, at(2), kEast);
  run_seconds(0.5);
  EXPECT_EQ(damages.size(), 1u);
  // Either outcome is fine: the handle may have gone empty or may still lead to a destroyed
  // projectile.
  EXPECT_TRUE(!bolt || bolt->isDestroyed);
}

void send_bolt(CastTest& test) {
  Create::Projectile(Create::create_projectiledata("bolt"), test.at(0, 6) + Vector3::up, Quaternion::euler(0, 180, 0),
                     *test.enemy->skills[0]);
  // Six frames bring the bolt 1.2 m closer and let its warning zone appear, without which the
  // walls cannot be cast.
  test.run_frames(6);
}

void expect_facing_the_bolt(CastTest& test) { EXPECT_TRUE(near(test.own->node().forward(), Vector3::forward)); }

// Throws go in list order, so the third entry, due at 0.6, leaves with the second at 1. The walls
// go by wallStartTime and ignore the 9 in their projectile entry. The last case sends no bolt, so
// the skill must refuse the cast.
KEST_CAST_CASES(
    Projectiles,
    {.script = "ThrowProjectile",
     .param = "{chargeEffect=GLOW,projectile={0.5,shot,0,1,1,0,0,0,1,shot,0,1,1,0,0,0,0.6,shot,0,1,1,0,0,0}}",
     .shots = {0.5f, 1, 1},
     .phases = {1.5f, 1.5f, 1.5f},
     .holds = {{Held::Effect, 0, 0.5f}, {Held::Zone, 0, 1}}},
    {.script = "ThrowProjectileWithAim",
     .param = "{castEffect=GLOW,projectile={0.5,shot,0,1,1,0,0,0,0.9,shot,0,1,1,0,0,0}}",
     .shots = {0.5f, 0.9f},
     .phases = {1.5f, 1.5f, 1.5f},
     .holds = {{Held::AimLock, 0, 0.5f}, {Held::Effect, 0.5f, 0.9f}}},
    {.script = "WallOfProtection",
     .param = "{wallStartTime=0.1,projectile={9,wall,0,1,1,0,0,0}}",
     .unwalkable = 0.2f,
     .rows = {{"projectile", kBolt}, {"projectile", kWall}},
     .arrange = send_bolt,
     .shots = {0.1f},
     .phases = {0.1f, 1.7f, 1.9f},
     .verify = expect_facing_the_bolt},
    {.script = "WallOfReflection",
     .param = "{wallStartTime=0.1,projectileToCreate={9,mirror,0,1,1,0,0,0}}",
     .unwalkable = 0.2f,
     .rows = {{"projectile", kBolt}, {"projectile", kMirror}},
     .arrange = send_bolt,
     .shots = {0.1f},
     .phases = {0.1f, 1.7f, 1.9f},
     .verify = expect_facing_the_bolt},
    {.script = "WallOfReflection", .variant = "WithoutAZone", .castable = false});

}  // namespace
}  // namespace kest::test
