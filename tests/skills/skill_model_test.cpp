/*
 * Runs whole fights to check what a cast costs, when it is allowed, how its phases change the
 * unit, and what remains once it ends or is cut short. The tests lay down skills and table rows
 * first and call begin_fight after that, because a fight builds its skills and their conditions
 * from those rows. From then on they steer own and enemy directly and move the game on with
 * run_seconds or run_frames, so that each check falls between two known moments. The results are
 * read from the units' states and stats, the recorded events and the list of damages.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "base/describe.h"
#include "battle/controllers/unit_motion_controllers.h"
#include "engine/time.h"
#include "skills/factory/create.h"
#include "skills/model/skill_script.h"
#include "skills/states/states.h"
#include "skills/stats/skill_modifiers.h"
#include "skills/zones/warning_zone.h"
#include "support/cast_test.h"

namespace kest::test {
namespace {

using testing::ElementsAre;

// Holds the strike that several tests share and the order in which the caster's events were
// raised. The list needs no clearing, since the framework builds a new fixture for each test.
class SkillModelTest : public CastTest {
 protected:
  // Hits at 0.5 and 1.15, opens its combo window at 1.4, and ends at 1.7.
  void begin_with_strike(const std::string& columns = {}) {
    // The extra columns are pasted into the JSON object behind ForbidMoveTime, so a caller's text
    // must begin with a comma.
    add_skill("strike", "AB002", expand("{collider=BOX,impact=a,impactFinal=b}"),
              R"({"ForbidMoveTime": 1.4)" + columns + "}");
    add_skill("other", "DoNothing");
    begin_fight({.skills = {"strike", "other"}});
    // The listeners belong to the caster of this fight, so they can be registered only after
    // begin_fight.
    for (const XEvent event : {XEvent::OnSkillInterrupt, XEvent::OnSkillCastStop, XEvent::OnSkillDeactive}) {
      own->event_manager().Register(event, [this, event](SkillData&) { events.push_back(event); });
    }
  }

  std::vector<XEvent> events;
};

// The doubled time scale turns the cooldown of 3 s into 1.5 s, which lies between the checks at
// 1.4 s and 1.6 s. The strike itself is over after 1.7 / 2 = 0.85 s, so at 1.4 s it is the
// cooldown that refuses the cast. The 50 power left is just enough for another use, and 49 is not.
TEST_F(SkillModelTest, CostsAndCooldownGateTheNextUse) {
  begin_with_strike(R"(, "PowerNeed": 50, "CooldownTime": 3)");
  own->timeScale->Multiply(2, *host);
  cast(*own, "strike");
  EXPECT_EQ(own->curPower->value, 50);
  run_seconds(1.4);
  EXPECT_FALSE(can_cast(*own, "strike"));
  run_seconds(0.2);
  EXPECT_TRUE(can_cast(*own, "strike"));
  EXPECT_TRUE(skill_of(*own, "strike").isStyleFatigue);
  own->curPower->Add(-1);
  EXPECT_FALSE(can_cast(*own, "strike"));
}

TEST_F(SkillModelTest, ThePhasesDecideArmourSpeedAndChaining) {
  begin_with_strike(R"(, "SpecialType": "{BaTi}", "ToughnessDefence": 50)");
  // Only the part before the last hit is hastened: the hit at 1.15 s comes at 0.575 s, and the
  // 0.25 s from there to the combo window keep their length. The window therefore opens at about
  // 0.83 s, between the refusal at 0.6 s and the permission at 0.86 s.
  FloatStatsModifier haste;
  haste.parameter = {SkillFloatStats::PreswingSpeedRate, NumberStatsModifyEnum::multiply, 2};
  haste.Active(skill_of(*own, "strike"));
  cast(*own, "strike");
  // The 50 of ToughnessDefence comes on top of 999. Both are gone as soon as the back swing
  // begins.
  EXPECT_EQ(own->SuperArmorLevel->value, 1049);
  run_seconds(0.6);  // the back swing began at 0.58 s, and runs at the usual speed
  EXPECT_EQ(damages.size(), 2u);
  EXPECT_EQ(own->SuperArmorLevel->value, 0);
  EXPECT_FALSE(can_cast(*own, "other"));
  run_seconds(0.26);
  EXPECT_TRUE(can_cast(*own, "other"));
  cast(*own, "other");
  // A follow-up inside the combo window ends the strike without an interrupt event.
  EXPECT_THAT(events, ElementsAre(XEvent::OnSkillDeactive, XEvent::OnSkillCastStop));
}

TEST_F(SkillModelTest, AnInterruptedCastIsAnnouncedAndDeactivatedOnce) {
  begin_with_strike(R"(, "ToughnessDefence": 50)");
  const auto strike = cast(*own, "strike");
  own->Idle();
  // The cast is already over here. A late stop or start on the kept handle must raise no further
  // event, bring back no armour and leave the unit idle.
  strike->Deactive();
  kest::cast<SkillNeedCast>(*strike).SkillCastStart();
  EXPECT_THAT(events, ElementsAre(XEvent::OnSkillInterrupt, XEvent::OnSkillDeactive, XEvent::OnSkillCastStop));
  EXPECT_EQ(own->SuperArmorLevel->value, 0);
  EXPECT_TRUE(own->is_in<Idle>());
}

TEST_F(SkillModelTest, ASkillStartedByItsSlotFindsItsOwnTarget) {
  begin_with_strike();
  // The caster stands at x = -0.6, so this puts the enemy straight down the z axis from it. A cast
  // that kept its first facing, along x, would fail the check.
  enemy->WarpPosition(at(-0.6f, -3));
  own->ActiveSkillBySlot(1);
  const SkillNeedCast& strike = require(Skill::cast_of(*own));
  EXPECT_EQ(strike.target, enemy);
  EXPECT_TRUE(near(strike.castRotation.forward(), Vector3::back));
}

TEST_F(SkillModelTest, ASkillStartedWithoutAnEnemyAimsAheadAndNotAtTheWorldsOrigin) {
  begin_with_strike();
  // Away from the origin, an aim that fell back to a zero vector can be told from one that points
  // ahead: a metre in front of (4, -3) is (5, -3).
  own->WarpPosition(at(4, -3));
  fight().leave_battle(true);
  run_frames(3);
  own->ActiveSkillBySlot(1);
  EXPECT_TRUE(near(require(Skill::cast_of(*own)).targetPosition, at(5, -3)));
}

// Each case puts one condition on a DoNothing skill, asks whether it can be cast, changes the
// fight and expects the opposite answer. A condition that is stuck on true or on false thus fails
// one of the two checks.
TEST_F(SkillModelTest, AddOnConditions) {
  add_rows("impact", R"({"stagger": {"hit": "{0,1}"}, "throw": {"blow": [0, 2]}})");
  add_rows("projectile", R"({"weak": {"Script": "StationaryProjectile", "Sfx": "Fireball", "Duration": 9,
                                      "ToughnessDefence": 5},
                             "breaker": {"Script": "StationaryProjectile", "ToughnessAttack": 5}})");
  const auto stun_enemy = [&] { enemy->isStun->Modify(true, *host); };
  const auto stagger_enemy = [&] { strike(*own, *enemy, "stagger"); };
  const auto throw_enemy = [&] { strike(*own, *enemy, "throw"); };
  // The projectile is made in the name of the unit's first skill, so that unit must have one. The
  // condition with canBreakBy=breaker counts an enemy projectile whose defence of 5 meets an
  // attack of 5, so equal values are enough.
  const auto launch = [&](const char* id, UnitController& by) {
    Create::Projectile(Create::create_projectiledata(id), at(0, 2), {}, *by.skills[0]);
    run_frames(4);
  };
  const struct {
    const char *script, *param;
    bool at_first;
    std::function<void()> flip;
  } cases[] = {
      {"ComboSkill", "", false, stagger_enemy},
      {"TargetInHit", "", false, stagger_enemy},
      {"PassiveReactSkill", "", true, throw_enemy},
      {"TargetStunCondition", "", false, stun_enemy},
      {"CrucialSkill", "", true, [&] { cast(*enemy, "reaction"); }},
      {"CrucialSkill", "", true, [&] { own->curVelocity = {0.2f, 0, 0}; }},
      {"Melee", "", true, [&] { own->nearestEnemyInMeleeRange = false, enemy->WarpPosition(at(5)); }},
      {"InStartStage", "", false, [&] { own->StartStageMarker = true; }},
      {"NotInStartStage", "", true, [&] { own->StartStageMarker = true; }},
      {"HealthPercent", "{percent=0.3}", false, [&] { own->SetHealth(300); }},
      {"DashCondition", "{dashConditionDistanceThreshold=2}", false,
       [&] { own->MoveToPosition(at(-9)), run_seconds(1); }},
      {"ProjectileExistCondition", "", false, [&] { launch("shot", *own); }},
      {"ProjectileExistCondition", "{canBreakBy=breaker}", false, [&] { launch("weak", *enemy); }},
      {"UnitBlowCondition", "{unitType=caster,checkUp=1}", false, throw_enemy},
      {"UnitBoolStatsCondition", "{unitType=target,checkStats=IsStun}", false, stun_enemy},
      {"UnitInWarningZoneCondition", "{warningZoneCheckParameter={1,1,0}}", false, [&] { cast(*enemy, "reaction"); }},
  };
  add_skill("tested", "DoNothing", "", R"({"Addition": "{rule}"})");
  add_skill("reaction", "MeleeAttack", expand("{hitTime=0.9,collider=BOX}"), R"({"SpecialType": "{FanYing}"})");
  for (const auto& [script, param, at_first, flip] : cases) {
    SCOPED_TRACE(std::string(script) + param);
    // The row is replaced before begin_fight, because the skill looks up its conditions while the
    // fight is being set up.
    add_rows("skill_condition_config",
             std::string(R"({"rule": {"Script": ")") + script + R"(", "Param": ")" + param + "\"}}");
    begin_fight({.skills = {"tested"}}, {.skills = {"reaction"}});
    own->StartStageMarker = false;
    EXPECT_EQ(can_cast(*own, "tested"), at_first);
    flip();
    EXPECT_EQ(can_cast(*own, "tested"), !at_first);
    end_fight();
  }
}

// Three skills tell the cases apart: one names a row that does not exist, one has a row that does
// not say which stat to check, and one has an empty list. The first two must refuse the cast,
// while an empty list allows it.
TEST_F(SkillModelTest, AConditionThatCannotBeBuiltOrEvaluatedIsFalse) {
  add_rows("skill_condition_config", R"({"keyless": {"Script": "UnitBoolStatsCondition"}})");
  add_skill("unbuilt", "DoNothing", "", R"({"Addition": "{absent}"})");
  add_skill("keyless", "DoNothing", "", R"({"Addition": "{keyless}"})");
  add_skill("free", "DoNothing", "", R"({"Addition": "{}"})");
  begin_fight({.skills = {"unbuilt", "keyless", "free"}});
  EXPECT_GT(log.take_errors("no row! @absent"), 0);
  EXPECT_FALSE(can_cast(*own, "unbuilt") || can_cast(*own, "keyless"));
  EXPECT_TRUE(can_cast(*own, "free"));
}

// Holds its victim for a second, and then needs its target.
class Hold : public SkillScript {
 public:
  BoxColliderParameter collider;
  ImpactParameter impact;
  // The field names serve as the parameter keys, as in {collider=BOX,impact=a}, so a renamed field
  // needs its parameter texts changed too.
  KEST_FIELDS(collider, impact);

  // The victim must be chosen before it can be grabbed, and it is let go at 1 s, before the script
  // turns to its target. Invincibility comes after that turn, so a cast that stops there for want
  // of a target must not show it.
  Routine SkillTimeLine() override {
    open();
    choose_victim(collider, impact);
    grab("idle");
    co_await at(1);
    release();
    turn_to_target();
    set_invincible(true);
    co_await close_standard();
  }
};

TEST_F(SkillModelTest, AnEarlyStopLetsGoOfAVictimInWhateverState) {
  register_class<Hold, SkillScript>("Hold");
  add_skill("hold", "Hold", expand("{collider=BOX,impact=a}"));
  add_skill("counter", "DoNothing");
  // The table is built before any fight exists. Its lambdas read enemy through the fixture when
  // they are called, so each one meets the enemy of the current fight.
  const std::pair<std::function<void()>, std::function<bool()>> cases[] = {
      {[] {}, [&] { return enemy->is_in<Idle>(); }},
      {[&] { enemy->SetHealth(0); }, [&] { return enemy->is_in<Die>(); }},
      {[&] { cast(*enemy, "counter"); }, [&] { return enemy->is_in<Skill>(); }},
  };
  for (const auto& [meanwhile, is_in_its_state] : cases) {
    begin_fight({.skills = {"hold"}}, {.x = 3.0f, .skills = {"counter"}});
    cast(*own, "hold");
    // The stop must come before 1 s, when the script would release the victim by itself. By now
    // the enemy has been pulled from x = 3 to 0.4, a metre ahead of the caster at -0.6.
    run_seconds(0.6);
    EXPECT_TRUE(near(enemy->position(), at(0.4f), 0.05f)) << "the bone is a metre ahead of the caster";
    meanwhile();
    own->Idle();
    EXPECT_FALSE(enemy->followController->IsRunning || enemy->isIgnorUnitCollision->value);
    // Letting go must not force the victim into Idle: a dead enemy stays dead, and one that has
    // begun its own skill goes on with it.
    EXPECT_TRUE(is_in_its_state());
    end_fight();
  }
}

TEST_F(SkillModelTest, ACastThatLosesItsTargetEndsThroughIdle) {
  register_class<Hold, SkillScript>("Hold");
  add_skill("hold", "Hold", expand("{collider=BOX,impact=a}"));
  begin_fight({.skills = {"hold"}});
  cast(*own, "hold");
  fight().leave_battle(true);
  // This passes the 1 s mark, at which the script asks for the target that has left.
  run_seconds(1.1);
  EXPECT_TRUE(own->is_in<Idle>());
  EXPECT_TRUE(own->skillRunning.empty());
  EXPECT_FALSE(own->isInvincible->value);
}

TEST_F(SkillModelTest, TheCutInFreezesTheGameForHalfARealSecond) {
  add_skill("ultra", "MeleeAttack", expand("{hitTime=0.2,collider=BOX,impact=a}"), R"({"SpecialType": "{DaZhao}"})");
  begin_fight({.skills = {"ultra"}});
  cast(*own, "ultra");
  // With frames of 0.02 s, the clock is still frozen at 0.48 s and runs again by 0.66 s. The hit
  // set for 0.2 s after the freeze is due at 0.7 s, so it is missing after 33 frames and present
  // after 36.
  run_frames(24);
  EXPECT_EQ(engine::Time::scale(), 0);
  run_frames(9);
  EXPECT_TRUE(engine::Time::scale() == 1 && damages.empty());
  run_frames(3);
  EXPECT_EQ(damages.size(), 1u);
}

// A script may hand over a projectile's description too; a zone of a cast keeps none.
TEST_F(SkillModelTest, AScriptRaisesZonesOfEitherShapeThatTheEarlyStopClears) {
  begin_with_strike();
  const auto running = cast(*own, "strike");
  const auto& strike = kest::cast<SkillNeedCast>(*running);
  // The strike may hold zones of its own, so the test counts from here.
  const std::size_t before = strike.warningZones.size();
  // The script finds the caster as the unit with a running skill. The size decides the shape: a
  // vector gives a box and a plain number a radius.
  lua(R"(
    for _, unit in ipairs(Kest.RunningInstanceManager.Instance:GetCurrentInstance().fight_manager.all_units) do
      local skill = unit.skillRunning[1]
      if skill then
        local q, zero = Kest.Quaternion.identity, Kest.Vector3.zero
        skill:CreateWarningZone(zero, q, zero, q, Kest.Vector3.one, unit, 0.5, false, nil)
        skill:CreateWarningZone(zero, q, zero, q, 1.5, unit, 0.5)
      end
    end)");
  ASSERT_EQ(strike.warningZones.size(), before + 2);
  EXPECT_EQ(strike.warningZones.back()->colliderOriginRadius, 1.5f);
  own->Idle();
  // The list may keep its entries after the stop, but after one more frame none of them may still
  // lead to a live zone.
  run_frames(1);
  EXPECT_TRUE(std::ranges::none_of(strike.warningZones, [](const auto& zone) { return bool(zone); }));
}

}  // namespace
}  // namespace kest::test
