/*
 * Checks the skills that seize a victim, first as a table of timelines and then in single fights
 * around AJ07. A cast freezes the game for a cut-in; after that the victim is held in
 * `GrabAttacked` and carried on a bone of the caster until the last hit. The fixture sets up the
 * fight, `begin_grab` stores the cast in `skill`, and `run_to` and `expect_victim_free` read it,
 * so the grab must be begun before either is called. The single tests end the grab in different
 * ways, such as death, a counter or the caster's removal, and check that nothing keeps hold of the
 * victim, the camera or the clock.
 */
#include "battle/camera/battle_camera_manager.h"
#include "battle/controllers/unit_motion_controllers.h"
#include "core/objects/obj_manager.h"
#include "engine/time.h"
#include "skills/states/states.h"
#include "support/cast_test.h"

namespace kest::test {
namespace {

// `a` is the impact of every hit but the last, which uses `b`, so the tables also show which hit
// is the final one.
const std::string kParam = "{castEffect=GLOW,collider=BOX,impact=a,impactFinal=b}";

// The row's clip is over before any of them lets go, so the close-up ends with the back swing.
std::vector<HeldSpan> scene(float release, float back_swing) {
  // The victim's state and its carrying end at the release, while the rest waits for the back
  // swing. AJ26 is the row that tells them apart: it lets go at 2.55 s but keeps the scene until
  // 3.1 s.
  return {{Held::VictimGrabbed, 0, release},
          {Held::VictimCarried, 0, release},
          {Held::VictimHold, 0, back_swing},
          {Held::CloseUp, 0, back_swing},
          {Held::Effect, 0, back_swing}};
}

// In every row the release is the time of the `b` hit. A change to the time of a last hit must
// therefore also go into `scene`.
KEST_CAST_CASES(GrabStrikeScripts,
                {.script = "AJ07",
                 .param = kParam,
                 .unwalkable = 2.8f,
                 .hits = {{0.15f, "a"}, {0.4f, "a"}, {1.1f, "a"}, {2.45f, "b"}},
                 .phases = {2.45f, 2.8f, 2.8f},
                 .moved = forward(1),
                 .holds = scene(2.45f, 2.45f)},
                {.script = "AJ26",
                 .param = kParam,
                 .unwalkable = 3.3f,
                 .hits = {{0.3f, "a"}, {0.65f, "a"}, {1.1f, "a"}, {1.5f, "a"}, {2.55f, "b"}},
                 .phases = {3.1f, 3.3f, 3.3f},
                 .holds = scene(2.55f, 3.1f)},
                {.script = "AJ27",
                 .param = kParam,
                 .unwalkable = 3,
                 .hits = {{0.15f, "a"}, {0.4f, "a"}, {0.8f, "a"}, {1.1f, "a"}, {1.65f, "a"}, {2.75f, "b"}},
                 .phases = {2.75f, 3, 3},
                 .holds = scene(2.75f, 2.75f)},
                {.script = "AP24",
                 .param = kParam,
                 .unwalkable = 2.6f,
                 .hits = {{0.3f, "a"}, {0.7f, "a"}, {1.3f, "a"}, {1.65f, "a"}, {1.95f, "a"}, {2.38f, "b"}},
                 .phases = {2.38f, 2.38f, 2.6f},
                 .holds = scene(2.38f, 2.38f)});

class GrabStrikeScripts : public CastTest {
 protected:
  void SetUp() override {
    CastTest::SetUp();
    add_rows("impact", R"({"shove": {"hit": "{0.3,0.2,hitA}"}})");
    add_skill("grab", "AJ07", expand(kParam));
    add_skill("counter", "MeleeAttack", expand("{hitTime=0.4,collider=BOX,impact=shove}"));
    begin_fight({.skills = {"grab"}}, {.skills = {"counter"}});
    run_frames(2);
  }
  // The cast is kept as a `SkillNeedCast` because the tests time themselves by its `activeTimer`.
  void begin_grab() { skill = std::dynamic_pointer_cast<SkillNeedCast>(cast(*own, "grab")); }
  void run_to(float skill_time) {
    // Waits on the skill's own clock, which stands still during the cut-in, so the times match
    // those in the table.
    ASSERT_TRUE(run_until([&] { return skill->activeTimer >= skill_time; }, 5));
  }
  // The running scale of time belongs here too: a grab that ended without restoring it would leave
  // the whole game frozen.
  void expect_victim_free() {
    EXPECT_FALSE(enemy->followController->IsRunning);
    EXPECT_FALSE(enemy->isIgnorUnitCollision->is_modified_by(*skill));
    EXPECT_FALSE(enemy->is_in<GrabAttacked>());
    EXPECT_EQ(engine::Time::scale(), 1);
  }
};

TEST_F(GrabStrikeScripts, FreezesTheGameThenCarriesItsVictimOnTheBone) {
  begin_grab();
  // Twenty frames are still within the cut-in. The skill's clock has not started, and the victim
  // is not seized before it does.
  run_frames(20);
  EXPECT_EQ(engine::Time::scale(), 0);
  EXPECT_EQ(skill->activeTimer, 0);
  EXPECT_FALSE(enemy->is_in<GrabAttacked>());

  run_to(2);
  EXPECT_TRUE(enemy->is_in<GrabAttacked>());
  // The caster has slid a metre from -0.6, and the bone is a metre ahead of it.
  EXPECT_TRUE(near(enemy->position(), at(1.4f), 0.15f));
  // The tolerance is far tighter than for the place in the world, because the victim must sit on
  // the bone itself.
  EXPECT_TRUE(near(enemy->position(), own->node().find("Actor/Root/qte")->position(), 0.01f));
  run_to(2.45f);
  expect_victim_free();
}

TEST_F(GrabStrikeScripts, CannotSeizeMoreArmourThanItsImpactBreaks) {
  EXPECT_TRUE(can_cast(*own, "grab"));
  // A single level of armour is enough to refuse the grab, and it is refused before the cast, not
  // during it.
  enemy->SuperArmorLevel->Add(1, *host);
  EXPECT_FALSE(can_cast(*own, "grab"));
}

TEST_F(GrabStrikeScripts, LetsGoOfAVictimThatDies) {
  begin_grab();
  run_to(0.3f);
  // The hit at 0.15 s has passed, so the one at 0.4 s kills the victim in the middle of the grab.
  enemy->SetHealth(1);
  ASSERT_TRUE(run_until([&] { return skill->is_done(); }, 10));
  EXPECT_TRUE(enemy->isDead);
  // Letting go normally frees the victim to act again; a dead one must not be put back into
  // `Idle`.
  EXPECT_FALSE(enemy->is_in<Idle>());
  EXPECT_FALSE(enemy->followController->IsRunning);
  EXPECT_FALSE(enemy->isIgnorUnitCollision->is_modified_by(*skill));
  EXPECT_FALSE(held().contains(Held::CloseUp));
}

TEST_F(GrabStrikeScripts, LetsGoOfAVictimThatCountersAndLeavesItItsCast) {
  begin_grab();
  // After the third hit at 1.1 s and well before the last at 2.45 s, so an end below 2.45 s shows
  // that the grab was cut short.
  run_to(1.2f);
  const auto counter = cast(*enemy, "counter");
  ASSERT_TRUE(run_until([&] { return skill->is_done(); }, 5));
  EXPECT_LT(skill->activeTimer, 2.45f);
  expect_victim_free();
  // The release must not overwrite the state the victim has entered by itself, or its counter
  // would be lost.
  EXPECT_TRUE(enemy->is_in<Skill>());
  EXPECT_FALSE(held().contains(Held::CloseUp));
}

TEST_F(GrabStrikeScripts, ReleasesAVictimThatSomethingElseCarried) {
  // The victim is already following with another offset when the grab begins. The grab has to take
  // that over and still end it at the release.
  ASSERT_TRUE(enemy->followController->Run(own->node(), 0.5f, true));
  begin_grab();
  run_to(2.45f);
  expect_victim_free();
}

TEST_F(GrabStrikeScripts, LetsGoWhenTheCasterIsRemoved) {
  begin_grab();
  run_to(0.8f);
  // The caster goes, but the fixture still holds `skill`, so the victim can be asked whether the
  // skill's modifier is still on it.
  ObjManager::Instance()->remove_obj(own->obj->get_server_id());
  run_frames(3);
  expect_victim_free();
  // Zero means that no close-up is on.
  EXPECT_EQ(dynamic_cast<BattleCameraManager&>(*host->battle_camera_manager).CurEventId, 0U);
}

TEST_F(GrabStrikeScripts, ThawsTheGameWhenTheCasterIsRemovedInTheCutIn) {
  begin_grab();
  // Five frames fall within the cut-in, so the scale of time is 0 when its owner disappears, and
  // the removal itself has to restore it.
  run_frames(5);
  ObjManager::Instance()->remove_obj(own->obj->get_server_id());
  run_frames(3);
  expect_victim_free();
}

}  // namespace
}  // namespace kest::test
