/*
 * Puts units into their states by strikes, grabs, walks and death, and measures how long each
 * phase lasts and how far the unit travels. The tests place both units with begin_at, set off one
 * state and then let time_until run the game to the next change. Successive calls measure
 * successive phases, because the game is not reset between them. The closing checks make sure that
 * flags, armour and collider height are given back when a state ends or is replaced.
 */
#include "skills/states/states.h"

#include <algorithm>

#include "base/scope_exit.h"
#include "battle/controllers/unit_animation_controller.h"
#include "battle/controllers/unit_collider_controller.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "skills/factory/create.h"
#include "skills/stats/stats.h"
#include "support/cast_test.h"

namespace kest::test {
namespace {

class StatesTest : public CastTest {
 protected:
  // Both sides get a skill that does nothing, because a projectile needs a skill as its source.
  void begin_at(float own_x, float enemy_x) {
    add_skill("slot", "DoNothing");
    begin_fight({.x = own_x, .skills = {"slot"}}, {.x = enemy_x, .skills = {"slot"}});
  }
  // Seconds until the condition holds.
  double time_until(const Condition& condition) {
    // The condition is tested before each frame, so one that already holds gives 0. After 500
    // frames the wait gives up and returns their full length, which then fails the caller's check
    // instead of hanging.
    int frames = 0;
    for (; frames < 500 && !condition(); ++frames) run_frames(1);
    return frames * kStep;
  }
  const std::string& enemy_clip() const { return enemy->animationController->animator->state(); }
};

TEST_F(StatesTest, AHitSlidesStaggersAndRecovers) {
  add_rows("impact", R"({"knock": {"hit": "{2,1.5}"}})");
  begin_at(0, 1.2f);
  strike(*own, *enemy, "knock");
  EXPECT_EQ(enemy_clip(), "hitA");
  EXPECT_NEAR(time_until([&] { return enemy_clip() == "hitB"; }), 0.8, 0.03);
  EXPECT_NEAR(time_until([&] { return enemy->is_in<Idle>(); }), 0.7, 0.03);
  EXPECT_TRUE(near(enemy->position(), at(3.2f), 0.1f));
  EXPECT_TRUE(near(own->position(), at(0)));
}

TEST_F(StatesTest, AVictimPinnedAtTheEdgePushesItsAttackerBack) {
  add_rows("impact", R"({"knock": {"hit": "{4,0}"}})");
  begin_at(9, 30);
  // The two frames let the enemy, placed far outside, settle at the edge before it is struck.
  run_frames(2);
  strike(*own, *enemy, "knock");
  run_seconds(1);
  EXPECT_TRUE(near(own->position(), at(9 - 1.2f), 0.1f));
}

// With gravity 30 a peak of 2.4 m is reached after 0.4 s.
TEST_F(StatesTest, ABlowFliesLiesAndStandsUp) {
  add_rows("impact", R"({"throw": {"blow": [4, 2.4]}, "knock": {"hit": "{1,1}"}})");
  begin_at(0, 1.2f);
  strike(*own, *enemy, "throw");
  const auto reaches = [&](BlowPhrase phrase) { return time_until([&] { return Blow::phrase_of(*enemy) == phrase; }); };
  EXPECT_NEAR(reaches(BlowPhrase::DOWN), 0.4, 0.05);
  EXPECT_NEAR(enemy->position().y, 2.4, 0.15);
  EXPECT_NEAR(reaches(BlowPhrase::LAY), 0.4, 0.05);
  EXPECT_NEAR(enemy->position().x, at(5.2f).x, 0.15);
  // A lying victim ignores this hit: it still rises after its 0.5 s on the ground instead of
  // starting a stagger.
  strike(*own, *enemy, "knock");
  EXPECT_NEAR(reaches(BlowPhrase::RISE), 0.5, 0.05);
  EXPECT_NEAR(time_until([&] { return enemy->is_in<Idle>(); }), 0.3, 0.03);
  EXPECT_FALSE(enemy->isIgnorHit->value || enemy->isIgnorUnitCollision->value);
}

TEST_F(StatesTest, AStateThatIsCutShortTakesBackWhatItHeld) {
  add_rows("impact", R"({"throw": {"blow": [4, 2.4]}})");
  begin_at(0, 1.2f);
  strike(*own, *enemy, "throw");
  run_frames(5);
  // The grab replaces the blow in mid-air, so the blow must give back its flags and the lowered
  // collider at once. The 999 belongs to the grab, and Block in turn removes it.
  enemy->GrabAttacked("idle");
  EXPECT_FALSE(enemy->isIgnorHit->value || enemy->isIgnorUnitCollision->value || enemy->is_flying);
  EXPECT_EQ(enemy->colliderController->height(), enemy->colliderController->defaultHeight);
  EXPECT_EQ(enemy->SuperArmorLevel->value, 999);
  enemy->Block();
  EXPECT_EQ(enemy->SuperArmorLevel->value, 0);
  EXPECT_NEAR(time_until([&] { return enemy->is_in<Idle>(); }), 0.2, 0.03);
}

// 0.2 s and 0.4 m to reach 4 m/s, then 3.6 m more until the gap is 0.1 m.
TEST_F(StatesTest, AWalkKeepsItsSpeedWhenItIsAimedAnew) {
  begin_at(-5, 0.05f);
  int stops = 0;
  own->event_manager().Register(XEvent::OnMoveStop, [&] { ++stops; });
  own->FindNearestEnemyUnit();
  const double walked = time_until([&] {
    // The order is given anew in each frame. A walk that began its acceleration again each time
    // would take far longer than 0.2 + 3.6 / 4 = 1.1 s, and one that stopped in between would
    // raise OnMoveStop more than once.
    own->MoveToUnit(enemy);
    return own->is_in<Idle>();
  });
  EXPECT_NEAR(walked, 1.1, 0.05);
  EXPECT_EQ(stops, 1);
}

TEST_F(StatesTest, AWalkerSteersRoundEnemyProjectilesOnlyWhileItDodges) {
  add_rows("projectile", R"({"mine": {"Script": "StationaryProjectile", "Sfx": "Fireball", "Duration": 9,
                                      "Collider": "{0,0,0,0,0.3}", "Tag": "{DuoBi}"}})");
  begin_at(-8, 8);
  Create::Projectile(Create::create_projectiledata("mine"), at(0, 0.5f), {}, *enemy->skills[0]);
  own->MoveToPosition(at(5));
  run_seconds(0.5);
  EXPECT_NEAR(own->position().z, at(0).z, 0.01);
  // Until here the path was straight. The mine lies at z = 0.5, so the walker gives way towards
  // negative z.
  own->isDodgeProjectile->Modify(true, *host);
  run_seconds(0.2);
  EXPECT_LT(own->position().z, at(0).z - 0.3f);
}

// At 2 frames a second a clip of 1.2 s plays 2 whole frames, and the server hears of the death after 1 s.
TEST_F(StatesTest, TheDeathIsReportedOnceTheDieClipHasPlayedItsWholeFrames) {
  begin_at(0, 1.2f);
  engine::AnimationClip& die = require(enemy->animationController->GetAnimationClip("die"));
  // The clip is changed in place, so its values are saved before the change and put back on
  // leaving the test, even after a failure.
  const ScopeExit restore([&die, length = die.length, rate = die.frame_rate] {
    die.length = length;
    die.frame_rate = rate;
  });
  die.length = 1.2f;
  die.frame_rate = 2;
  enemy->Die(own.get());
  run_seconds(0.9);
  EXPECT_EQ(std::ranges::count(reports, "enemy -1"), 0);
  run_seconds(0.2);
  EXPECT_EQ(std::ranges::count(reports, "enemy -1"), 1);
}

}  // namespace
}  // namespace kest::test
