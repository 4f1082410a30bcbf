/*
 * Drives single fighters through real fights and checks their damage, states, stats, skills,
 * buffs, AI and movement. A test first adds the table rows it needs and then begins a fight, so
 * that the skills named there can be found. From then on it acts on own and enemy directly or
 * through strike, cast and Lua, while run_seconds and run_frames let the time pass in which casts,
 * freezes and motions play out. By default a fighter has 1000 health and an impact with a
 * damage_pct of 1 takes 100, which the expected healths build on.
 */
#include <gmock/gmock.h>

#include <set>

#include "base/describe.h"
#include "battle/controllers/unit_collider_controller.h"
#include "battle/controllers/unit_motion_controllers.h"
#include "battle/game_manager.h"
#include "core/const.h"
#include "core/events/event_mng.h"
#include "core/events/x_event_system.h"
#include "core/objects/obj_manager.h"
#include "engine/physics/collider.h"
#include "skills/buffs/buff_data.h"
#include "skills/factory/create.h"
#include "skills/model/skill_data.h"
#include "skills/states/states.h"
#include "skills/stats/stats.h"
#include "skills/zones/warning_zone.h"
#include "support/fight_test.h"
#include "tables/fight_tables.h"

namespace kest::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const Quaternion kEast = Quaternion::euler(0, 90, 0);

class PlainBuff : public BuffData {
 public:
  Routine BuffTimeLine() override { return {}; }
};
// Adds nothing but a type of its own, to show that buffs are compared by exact type and a derived
// one does not count as the same.
class DerivedBuff : public PlainBuff {};

class UnitTest : public FightTest {
 protected:
  void SetUp() override {
    FightTest::SetUp();
    add_rows("impact", R"({
      "plain": {"damage_pct": 1},
      "stagger": {"damage_pct": 1, "hit": "{0.5,0.5}", "push": 1, "toughness_attack": 2},
      "unstoppable": {"damage_pct": 1, "hit": "{0.5,0.5}", "unstop": 1},
      "freeze": {"damage_pct": 1, "framelock": 0.2}})");
    add_melee("jab");
  }
  static void add_melee(const std::string& id, std::string_view columns = "{}") {
    add_skill(id, "MeleeAttack", "{hitTime=0.1,collider={0,1,1,2,2,2},impact=plain}", columns);
  }
  void begin() { begin_fight({.skills = {"jab"}}, {.skills = {"jab"}}); }
  void begin_apart() { begin_fight({.x = -6.0f, .skills = {"jab"}}, {.x = 6.0f, .skills = {"jab"}}); }
  // The ids of the skills that the unit's AI casts in that time.
  std::vector<std::string> casts_of(UnitController& unit, double seconds) {
    // The listener stays registered after the return, so it shares ownership of the list; a
    // reference to a local would dangle. Each call fills a list of its own.
    auto ids = std::make_shared<std::vector<std::string>>();
    unit.event_manager().Register(XEvent::OnSkillActive,
                                  [ids](SkillData& skill, int) { ids->push_back(skill.skillId); });
    unit.ToggleAI(true);
    run_seconds(seconds);
    unit.ToggleAI(false);
    return *ids;
  }
};

TEST_F(UnitTest, DamagePassesTheHooksAndFactorsInOrderAndIsAtLeastOne) {
  begin();
  // The order shows in the result: the attacker's 10 comes before the defender's doubling, (100 +
  // 10) x 2 = 220, where the other way round would give 210. The factors 1.5 and 0.5 then leave
  // 165.
  own->OnDoDamageMultiplier.emplace_back([](float damage, ISkillImpacter&) { return damage + 10; });
  enemy->OnTakeDamageMultiplier.emplace_back([](float damage, ISkillImpacter&) { return damage * 2; });
  own->doDamageMultiplier->Multiply(1.5f, *own);
  enemy->takeDamageMultiplier->Multiply(0.5f, *own);
  // The hook empties the very list it is called from, so the damage code has to survive a change
  // of that list in the middle of its loop.
  enemy->OnDamageAbsorb.emplace_back([&](float damage, ISkillImpacter&) {
    enemy->OnDamageAbsorb.clear();
    return damage - 0.5f;
  });
  const auto style = setting::style::pkg[3];
  EXPECT_EQ(enemy->TakeDamage(0.8f, *own->skills[0], style), 164);  // (80 x 1.25 + 10) x 2 x 1.5 x 0.5 - 0.5
  // 1000 - 164 = 836 is 83.6 %, cut to 83.
  EXPECT_EQ(enemy->curHealthPerent, 83);
  EXPECT_THAT(reports, ElementsAre("enemy 836"));

  // Too small, negative and NaN results all end at the minimum of 1. NaN is the awkward one: every
  // ordered comparison with it is false, so a plain clamp may let it through.
  for (const char* raw : {"0.2", "-50", "0/0"}) {
    lua(std::string("function SkillSystem.CalculateResult() return ") + raw + ", 0 end");
    EXPECT_EQ(own->TakeDamage(1, *enemy->skills[0]), 1) << raw;
  }
}

TEST_F(UnitTest, AFaultyFormulaEndsTheImpactButNotTheCast) {
  begin();
  for (const char* body : {"return 5", "return 'five', 0", "error('oops')"}) {
    lua(std::string("function SkillSystem.CalculateResult() ") + body + " end");
    cast(*own, "jab");
    run_seconds(0.5);
    EXPECT_EQ(log.take_errors(""), 1) << body;
    EXPECT_TRUE(own->is_in<Skill>());
    run_seconds(1.5);
  }
  EXPECT_THAT(damages, IsEmpty());
  EXPECT_EQ(enemy->curHealth, 1000);
}

TEST_F(UnitTest, ADeadCreatorStillDealsDamageAClearedOneNoneAndAMissingSlotIsAnError) {
  begin();
  const auto source = own->skills[0];
  const ImpactParameter impact = Create::create_impact("stagger").value();
  source->SlotUID = 5;
  enemy->TakeSkillImpact(impact, kEast, *source);
  EXPECT_EQ(log.take_errors("no skill in slot 5"), 1);
  EXPECT_TRUE(enemy->is_in<Idle>());

  source->SlotUID = 0;
  // A dead unit still counts as the source, so its hit takes 100. After leave_battle and three
  // frames it is cleared, and the same skill takes nothing.
  own->SetHealth(0);
  enemy->TakeSkillImpact(impact, kEast, *source);
  EXPECT_EQ(enemy->curHealth, 900);
  fight().leave_battle(false);
  run_frames(3);
  enemy->TakeSkillImpact(impact, kEast, *source);
  EXPECT_EQ(enemy->curHealth, 900);
}

TEST_F(UnitTest, ArmourAndBlockingDecideTheStaggerButNotTheDamage) {
  begin();
  enemy->SuperArmorLevel->Add(3, *own);
  strike(*own, *enemy, "stagger");
  run_seconds(1);
  EXPECT_TRUE(enemy->is_in<Idle>());
  EXPECT_NEAR(enemy->position().x, 1.6, 0.1);

  enemy->SuperArmorLevel->RemoveModify(*own);
  enemy->Block();
  strike(*own, *enemy, "stagger");
  EXPECT_TRUE(enemy->is_in<BlockState>());
  strike(*own, *enemy, "unstoppable");
  EXPECT_TRUE(enemy->is_in<Hit>());
  EXPECT_EQ(enemy->curHealth, 700);

  enemy->isInvincible->Modify(true, *own);
  strike(*own, *enemy, "stagger");
  EXPECT_EQ(enemy->curHealth, 700);
}

TEST_F(UnitTest, OnlyAFarBetterBlockStatBlocksByChance) {
  begin_fight({.skills = {"jab"}, .properties = {{Const::PROPERTY_ID_BLOCK, 100}}});
  lua("function UIManager.show_hud_font() end");
  const auto blocks_with = [&](float block) {
    enemy->block->set_BaseValue(block);
    int blocks = 0;
    // Each round starts from idle and full health, so that an earlier block is not counted again
    // and the enemy does not die of 300 hits.
    for (int i = 0; i < 300; ++i) {
      enemy->Idle();
      enemy->SetHealth(1000);
      strike(*own, *enemy, "stagger");
      blocks += enemy->is_in<BlockState>() ? 1 : 0;
    }
    return blocks;
  };
  EXPECT_EQ(blocks_with(209), 0);
  // 211 lies just past the threshold and blocks about 21 % of the time, 63 in 300. The standard
  // deviation is near 7, so a tolerance of 20 is almost three of them.
  EXPECT_NEAR(blocks_with(211), 63, 20);
}

TEST_F(UnitTest, ACorpseStaysOne) {
  begin();
  enemy->isInvincible->Modify(true, *own);
  // Invincibility keeps off hits but not a health that is set directly. The -5 is held at 0, and
  // the death is reported once, whatever is done to the corpse afterwards.
  enemy->SetHealth(-5);
  enemy->isInvincible->Modify(false, *own);
  enemy->Block();
  enemy->Idle();
  enemy->GrabAttacked("hitA");
  enemy->ActiveSkillById("jab");
  strike(*own, *enemy, "stagger");
  EXPECT_TRUE(enemy->is_in<Die>());
  EXPECT_FALSE(enemy->colliderController->collider->enabled());
  EXPECT_THAT(reports, ElementsAre("enemy 0"));
  EXPECT_EQ(own->FindNearestEnemyUnit(), nullptr);
}

TEST_F(UnitTest, AHitFreezesBothFightersAndALongerFreezeIsNotShortened) {
  begin();
  enemy->FrameLock(0.5f);
  // own freezes for 0.2 s, while enemy keeps its longer 0.5 s; the checks fall at 0.16, 0.26 and
  // 0.56 s. A freeze sets the unit's clock to 0, so its end must be timed on another clock.
  strike(*own, *enemy, "freeze");
  run_seconds(0.16);
  EXPECT_EQ(own->timeScale->value, 0);
  run_seconds(0.1);
  EXPECT_EQ(own->timeScale->value, 1);
  EXPECT_EQ(enemy->timeScale->value, 0);
  run_seconds(0.3);
  EXPECT_EQ(enemy->timeScale->value, 1);
}

TEST_F(UnitTest, SpentPowerBecomesOverloadAndRegainedPowerChunks) {
  begin_fight({.properties = {{Const::PROPERTY_ID_CUR_ENERGY, 45}}});
  own->curPower->Add(-15);
  EXPECT_EQ(own->curOverloadValue->value, 15);
  // Of the 20 regained, only the 15 that were held as overload become chunk.
  own->curPower->Add(20);
  EXPECT_EQ(own->curOverloadValue->value, 0);
  EXPECT_EQ(own->curOverloadChunk->value, 15);
}

TEST_F(UnitTest, StyleRisesWithHitsDealtAndFallsWithHitsTakenAndTime) {
  add_melee("jab", R"({"StyleValue": 120, "FatigueFactor": 0.25})");
  begin();
  lua(R"(styles = ""
         Kest.EventMng.add_listener(Kest.OnChangeStyle, function(now, below)
           styles = styles .. (now and now.Id or "-") .. (below and below.Id or "-") .. " "
         end))");
  strike(*own, *enemy, "plain");
  own->skills[0]->isStyleFatigue = true;
  strike(*own, *enemy, "plain");
  EXPECT_EQ(own->styleValue->value, 150);
  EXPECT_EQ(enemy->curHealth, 1000 - 100 - 110);

  strike(*enemy, *own, "plain");
  EXPECT_EQ(own->styleValue->value, 30);
  EXPECT_EQ(enemy->styleValue->value, 0);
  run_seconds(6);
  // Each entry is the new style and the one below it, with - for none. 120 leads straight to style
  // 2, 150 changes nothing, 30 falls back to 1, and six quiet seconds drain the rest.
  EXPECT_EQ(lua("return styles"), Value("21 1- -- "));
}

TEST_F(UnitTest, SlotsFollowPriorityAndAUsedSkillLeavesAFreshCopyCoolingDown) {
  add_melee("limited", R"({"Priority": 3, "ReactTimes": 2, "CooldownTime": 4})");
  begin_fight({.skills = {"limited", "jab"}});
  const auto used = own->skills.at(1);
  ASSERT_EQ(used->skillId, "limited");
  fight().ActiveReactSkill(1);
  EXPECT_THAT(own->skillRunning, ElementsAre(used));
  EXPECT_EQ(used->target, enemy);
  EXPECT_EQ(own->skills[1]->skillState, SkillState::CoolDown);
  EXPECT_EQ(own->GetReactSkillRemainTimes(1), 1);
  EXPECT_EQ(own->GetReactSkillRemainTimes(2), -1);
  EXPECT_EQ(own->GetReactSkillRemainTimes(3), 0);
  EXPECT_THROW(enemy->ActivateSkill(*own->skills[0]), ArgumentError);

  own->isStun->Modify(true, *enemy);
  EXPECT_TRUE(own->is_in<Idle>());
  EXPECT_FALSE(own->isNotOccupied());
}

TEST_F(UnitTest, TalentsKeepTheirEffectAndRenewedBuffsDoNotStack) {
  register_class<PlainBuff, BuffData>("PlainBuff");
  add_rows("buff", R"({"renewed": {"Script": "PlainBuff", "Duration": 1, "AddMode": 1},
                       "stacked": {"Script": "PlainBuff", "Duration": 1}})");
  std::vector<float> health_at_start;
  // Talents start inside begin_fight, so the listener must come first. The 1000 shows that the
  // unit's stats are set before its talents begin.
  EventMng::add_listener<OnBuffStart>(
      [&](int, const std::string&) { health_at_start.push_back(fight().all_units.at(0)->maxHealth->value); });
  begin_fight({.talents = {"renewed"}});
  EXPECT_THAT(health_at_start, ElementsAre(1000));

  const auto talent = own->buff.at(0);
  run_seconds(0.6);
  EXPECT_EQ(own->AddBuff(Create::create_buff("renewed")), talent);
  for (int i = 0; i < 2; ++i) own->AddBuff(Create::create_buff("stacked"));
  EXPECT_EQ(own->buff.size(), 3u);
  own->RemoveBuffByTableId("stacked");
  run_seconds(0.6);
  EXPECT_THAT(own->buff, ElementsAre(talent));
  EXPECT_TRUE(own->HasSameTypeBuff(PlainBuff()));
  EXPECT_FALSE(own->HasSameTypeBuff(DerivedBuff()));
}

TEST_F(UnitTest, TheAIWalksUpAndCastsOneOfItsBestSkills) {
  for (const char* id : {"left", "right"}) add_melee(id, R"({"Range": "{0,0.5}", "Action": "punch"})");
  add_melee("last_resort", R"({"Range": "{0,0.5}", "Priority": 2})");
  begin_fight({.x = -4.0f, .skills = {"last_resort", "left", "right"}},
              {.x = 4.0f, .properties = {{Const::PROPERTY_ID_HP, 100000}, {Const::PROPERTY_ID_CUR_HP, 100000}}});
  enemy->ToggleAI(true);
  const std::vector<std::string> ids = casts_of(*own, 8);
  // Compared as a set, the ids show that both equal skills get their turn and the one with
  // Priority 2 gets none.
  EXPECT_THAT(std::set(ids.begin(), ids.end()), ElementsAre("left", "right"));
  EXPECT_TRUE(near(enemy->position(), at(4), 0.2f));  // without skills it has nothing to walk up for
}

TEST_F(UnitTest, TheAIKeepsABloodSkillForLowHealthAndSomeUnitsUseEachSkillOnlyOnce) {
  add_rows("unit", R"({"careful": {"Model": 1001, "Radius": 0.45, "AIType": 1}})");
  add_melee("desperate");
  add_melee("unlearned");
  const std::vector<SkillInfo> skills = {
      {.skillId = "jab", .lv = 1}, {.skillId = "desperate", .lv = 1, .type = 2, .hpp = 30}, {.skillId = "unlearned"}};
  begin_fight({.unit = "careful", .properties = {{Const::PROPERTY_ID_SKILLS, to_value(skills)}}}, {.skills = {"jab"}});
  // The limit is 30, and percentages are cut to whole numbers: 310 of 1000 gives 31, which is too
  // high, while 309 gives 30 and lets the skill be cast.
  own->SetHealth(310);
  EXPECT_THAT(casts_of(*own, 5), ElementsAre("jab"));
  own->SetHealth(309);
  EXPECT_THAT(casts_of(*own, 5), ElementsAre("desperate"));
  // With this AIType a used skill was not cast again so far. A hit taken gives jab back, but not
  // desperate.
  strike(*enemy, *own, "plain");
  EXPECT_THAT(casts_of(*own, 5), ElementsAre("jab"));
}

TEST_F(UnitTest, AUnitSlidesFallsAndStaysOnTheFloor) {
  begin_apart();
  own->AddVelocityByDistance(kEast, 3, 20);
  run_seconds(1);
  EXPECT_TRUE(near(own->position(), at(-3), 0.15f));

  own->AddVelocityParabolically(Quaternion::identity, 4, 0, 9, 0, true);
  run_seconds(0.3);
  EXPECT_NEAR(own->position().y, 1.35, 0.12);  // 9 x 9 / (2 x 30)
  run_seconds(0.4);
  EXPECT_EQ(own->position().y, 0);
  EXPECT_TRUE(near(own->curVelocity, {0, 0, 4}));
  // 4.7 s at a speed of 4 would carry it to 18.8; it stops near 11.5, held at the edge of the
  // floor.
  run_seconds(4);
  EXPECT_NEAR(own->position().z, 11.5, 0.3);

  own->HorizontalLinearDecelerationMoveWithTime(kEast, 2, 0);
  run_frames(2);
  EXPECT_NEAR(own->position().x, -3, 0.15);
}

TEST_F(UnitTest, BodiesOnOneSpotPartUnlessOneIgnoresCollision) {
  begin();
  own->isIgnorUnitCollision->Modify(true, *own);
  // With both centres on one spot there is no direction from one to the other, so parting them
  // needs a fallback direction.
  own->WarpPosition(enemy->position());
  run_seconds(0.5);
  EXPECT_TRUE(near(own->position(), enemy->position()));
  own->isIgnorUnitCollision->Modify(false, *own);
  run_seconds(0.5);
  EXPECT_NEAR(own->GetHorizontalDistanceBetweenUnitsCollider(*enemy), 0.03, 0.001);
}

TEST_F(UnitTest, OnlyAnEnemyZoneOfTheKindAskedForThatStrikesSoonIsAThreat) {
  begin_apart();
  const Vector3 offset{12, 1, 0};  // over the enemy
  auto& zone = Create::WarningZoneFollowUnit(offset, {}, {}, {}, Vector3{2, 2, 2}, *own, 0.5f, std::nullopt);
  EXPECT_EQ(enemy->IsInEnemyWarningZone(enemy->position()), &zone);
  EXPECT_EQ(enemy->IsInEnemyWarningZone(at(6, -5)), nullptr);
  EXPECT_EQ(own->IsInEnemyWarningZone(enemy->position()), nullptr);
  // The first asks for another kind of zone, the second for one that strikes within 0.2 s, and
  // this one takes 0.5 s.
  for (const WarningZoneParameter other : {WarningZoneParameter{1, false, true}, {0.2f, true, true}}) {
    EXPECT_EQ(enemy->IsInEnemyWarningZone(enemy->position(), &other), nullptr);
  }
}

TEST_F(UnitTest, TurnsFollowTheUnitsClockAndASpeedOfZeroHoldsTheFacing) {
  begin_apart();
  own->timeScale->Multiply(0.5f, *own);
  // 90 degrees a second on a clock at half speed make 45 after one second, and the quarter turn is
  // done after two.
  own->FacingPosition(at(-6, 5), 90);
  run_seconds(1);
  EXPECT_NEAR(own->rotation().euler_angles().y, 45, 1);
  run_seconds(1.1);
  EXPECT_TRUE(near(own->node().forward(), Vector3::forward));
  EXPECT_FALSE(own->faceTurningCoroutine.running());

  // A speed of 0 turns the unit at once and keeps it facing its target, so it follows the warp on
  // the next frame.
  own->FacingUnit(enemy, 0);
  enemy->WarpPosition(at(-6, -5));
  run_frames(1);
  EXPECT_TRUE(near(own->node().forward(), Vector3::back));

  own->FaceTurningStopPrevious();
  own->LockAim(enemy->node(), 90);
  enemy->WarpPosition(at(6));
  run_seconds(0.5);
  // From 180 to 135 in half a second is the full 90 degrees a second, although timeScale is still
  // 0.5: LockAim does not go by the unit's clock.
  EXPECT_NEAR(own->rotation().euler_angles().y, 135, 0.1);
}

TEST_F(UnitTest, ScriptedMotionsRunOneAtATimeOnFrameTime) {
  begin_apart();
  // The lock outlasts the motions below, which shows that they run on while the unit's own clock
  // stands still.
  own->FrameLock(10);
  EXPECT_TRUE(own->linearMotionController->Run(kEast, 2, 0.51f));
  EXPECT_FALSE(own->linearMotionController->Run(kEast, 5, 1));
  run_seconds(1);
  EXPECT_TRUE(near(own->position(), at(-4), 0.05f));

  engine::Node& hand = engine::Node::create("hand");
  hand.set_position(at(0, -4));
  UnitFollowController& follow = *own->followController;
  follow.Run(hand, 0.3f, false);
  run_seconds(0.4);
  EXPECT_FALSE(follow.IsRunning);
  EXPECT_TRUE(near(own->position(), at(0, -4), 0.05f));
  follow.Run(hand, 0.1f, true);
  run_seconds(0.2);
  hand.set_position({1, 2, -4});
  run_frames(1);
  EXPECT_TRUE(near(own->position(), {1, 2, -4}));
  hand.destroy();
  run_frames(2);
  EXPECT_FALSE(follow.IsRunning);

  auto& rotate = enemy->node().add<UnitLinearRotateController>();
  int finishes = 0;
  rotate.Initial(*enemy);
  rotate.Run(Quaternion::euler(0, 180, 0), 0.07f, [&] { ++finishes; });
  while (rotate.OnUpdate()) run_frames(1);
  EXPECT_EQ(finishes, 1);
  EXPECT_NEAR(enemy->rotation().euler_angles().y, 193, 1);  // the last step only calls back
}

TEST_F(UnitTest, ScriptsChangeStatsButCannotBreakTheUnit) {
  begin();
  lua("unit = Kest.RunningInstanceManager.Instance:GetCurrentInstance().fight_manager:get_own_side()"
      "unit.maxHealth:Add(500, unit) unit:SetHealth(2000)");
  EXPECT_EQ(own->curHealth, 1500);
  for (const char* misuse : {"unit.maxHealth = nil", "unit:Initial()", "unit:IsSkillStyleCD(9)", "unit:SetState(nil)",
                             "Kest.UnitController():ResetMove(true)"}) {
    EXPECT_THROW(lua(misuse), ScriptError) << misuse;
  }
  // The Lua global still holds the unit after the fight, and a call on it has to end in a script
  // error.
  end_fight();
  EXPECT_THROW(lua("unit:Idle()"), ScriptError);
}

TEST(GridUtilityTest, PacksAndUnpacksCells) {
  // The values fit (first + 200) x 100000 + (second + 200) x 100 + third, which is 20000000 +
  // 20000 for three zeros. So 799 and 99 are the highest second and third that do not spill into
  // the next digits.
  EXPECT_EQ(GridUtility::GridToIndex(0, 0, 0), 20020000);
  EXPECT_EQ(GridUtility::GridToIndex(-200, -200, 0), 0);
  EXPECT_THAT(GridUtility::IndexToGrid(GridUtility::GridToIndex(-7, 799, 99)), ElementsAre(-7, 799, 99));
}

}  // namespace
}  // namespace kest::test
