/*
 * Gives units buffs built from one-row tables and checks what each kind changes, when it ends and
 * what it leaves behind. The fixture starts a fight; a test then writes row "b", creates the buff
 * from it, and reads the unit's stats or the damage recorded from a strike or a flying bolt. The
 * row has to be written before the buff is created, because creation looks it up by that id. The
 * last tests run whole casts from a table of cases, and skills that act at once.
 */
#include <gmock/gmock.h>

#include "base/format.h"
#include "core/events/event_mng.h"
#include "resources/effects/sfx_effect_manager.h"
#include "skills/buffs/buff_data.h"
#include "skills/factory/create.h"
#include "skills/states/states.h"
#include "support/cast_test.h"

namespace kest::test {
namespace {

using testing::ElementsAre;

class BuffsTest : public CastTest {
 protected:
  void SetUp() override {
    CastTest::SetUp();
    add_rows("impact", R"({"full": {"damage_pct": 1}, "throw": {"blow": [0, 1]}})");
    add_rows("projectile", R"({"bolt": {"Script": "LinearProjectile", "Sfx": "Fireball", "Movespeed": 10, "Duration": 1,
                                        "Collider": "{0,0,0,0,0.3}", "Param": "{impact=full}"}})");
    add_skill("charge", "DoNothing", "", R"({"SpecialType": "{XuQi}", "Weapon": "sword"})");
    add_skill("plain", "DoNothing");
    begin_fight({.skills = {"charge", "plain"}}, {.x = 2.0f, .skills = {"plain"}});
  }

  // The doubled braces are the format escape and come out single. The text in `more` follows the
  // closing quote of Param directly, so it must begin with a comma. Each call writes the same id
  // "b", so a loop over kinds works with its newest row.
  static void add_buff_row(const std::string& script, const std::string& param = {}, const std::string& more = {}) {
    add_rows("buff", format_text(R"({{"b": {{"Script": "{0}", "Param": "{1}"{2}}}}})", script, param, more));
  }
  static std::shared_ptr<BuffData> give(UnitController& unit) { return unit.AddBuff(Create::create_buff("b")); }

  // Returns the last damage recorded during the attack, or 0 if nothing was hit. The enemy's
  // health is put back afterwards, so readings taken in a row start from the same state.
  float damage_of(const std::function<void()>& attack) {
    damages.clear();
    attack();
    enemy->SetHealth(1000);
    return damages.empty() ? 0 : damages.back().amount;
  }
  float skill_damage() {
    return damage_of([&] { strike(*own, *enemy, "full"); });
  }
  float bolt_damage() {
    return damage_of([&] {
      Create::Projectile(Create::create_projectiledata("bolt"), at(0) + Vector3::up, Quaternion::euler(0, 90, 0),
                         *own->skills[0]);
      // At speed 10 the bolt covers 4 units in this time and the enemy was placed at x = 2, so the
      // hit falls inside the measured attack.
      run_seconds(0.4);
    });
  }
};

TEST_F(BuffsTest, EachKindRestoresWhatItChanged) {
  const auto speed = [&] { return own->maxMoveSpeed->value; };
  const auto armour = [&] { return static_cast<float>(own->SuperArmorLevel->value); };
  // Reads the speed while the cast is under way. The same cast reads 4 without the buff, so the
  // extra 2 comes from the buff and not from the cast.
  const auto speed_in_a_charge = [&] {
    cast(*own, "charge");
    return speed();
  };
  // Some readings add two values so that one number covers both. Hit and bolt give 100 each, so
  // 300 means that one was doubled (100 + 200), and 400 that the bolt alone was tripled (100 +
  // 300). MoveSpeedBuff gets an addition and a factor of 9, and the 5 shows that only the addition
  // counts.
  const struct {
    const char *script, *param;
    std::function<float()> measure;
    float without, with;
  } cases[] = {
      {"FloatStatsModifyBuff", "{modifyStats={MoveSpeed,multiply,1.5}}", speed, 4, 6},
      {"IntStatsModifyBuff", "{modifyStats={SuperArmorLevel,add,3}}", armour, 0, 3},
      {"BoolStatsModifyBuff", "{modifyStats=IsIgnorHit}", [&] { return own->isIgnorHit->value; }, 0, 1},
      {"MoveSpeedBuff", "{moveSpeedAddModify=1,moveSpeedMultiplyModify=9}", speed, 4, 5},
      {"TimeScaleBuff", "{timeScaleChange=-0.5}", [&] { return own->timeScale->value; }, 1, 0.5f},
      {"DashBuff", "{moveSpeedAdd=3}", speed, 4, 7},
      {"SuperArmorMoveBuff", "{moveSpeedMultiply=2}", [&] { return speed() + armour(); }, 4, 1007},
      {"SuperArmorMoveBuff", "", [&] { return own->isDodgeProjectile->value; }, 0, 1},
      {"StunBuff", "", [&] { return own->isStun->value; }, 0, 1},
      {"DefenceSkillBuff", "{damageReduceTo=0.25}",
       [&] { return own->takeDamageMultiplier->value + own->styleDecFactor->value; }, 2, 0.5f},
      {"ProjectileHitCurse", "{stats={MoveSpeed,add,-1}}", speed, 4, 3},
      {"WeaponIncreaseDamageBuff", "{weapon=sword,damageMultiply=2}", [&] { return skill_damage() + bolt_damage(); },
       200, 300},
      {"ProjectileMasterBuff", "{projectileDamageAmplify=3}", [&] { return skill_damage() + bolt_damage(); }, 200, 400},
      {"ChargeSkillFloatStatsModifyBuff", "{stats={MoveSpeed,add,2}}", speed_in_a_charge, 4, 6},
  };
  for (const auto& [script, param, measure, without, with] : cases) {
    SCOPED_TRACE(script);
    add_buff_row(script, param);
    const auto buff = give(*own);
    EXPECT_EQ(measure(), with);
    // All cases share one unit, so a change left behind here would also spoil the readings of
    // later cases.
    own->RemoveBuff(buff);
    EXPECT_EQ(measure(), without);
  }
}

TEST_F(BuffsTest, SomeKindsEndByThemselves) {
  const auto walk = [&] { own->MoveToPosition(at(-5)), run_frames(5), own->Idle(); };
  // A DoNothing cast lasts 1.7 s by its case further down, so 1.8 s takes DefenceSkillBuff past
  // the end of it.
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"DashBuff", walk},
      {"SuperArmorMoveBuff", walk},
      {"DefenceSkillBuff", [&] { cast(*own, "plain"), run_seconds(1.8); }},
      {"StunBuff", [&] { strike(*enemy, *own, "throw"); }},
  };
  for (const auto& [script, cause] : cases) {
    add_buff_row(script);
    const auto buff = give(*own);
    // These rows have no Duration. Half a second without the cause shows that the buff stays on by
    // itself, so the end seen below is the work of the cause.
    run_seconds(0.5);
    EXPECT_FALSE(buff->ended()) << script;
    cause();
    EXPECT_TRUE(buff->ended()) << script;
  }
}

TEST_F(BuffsTest, AShieldEndsWithTheDamageThatExceedsIt) {
  add_buff_row("DamageAbsorbBuff", "{damageAbsorb=140}");
  give(*enemy);
  // A braced list is evaluated from left to right, which matters because each hit uses up shield.
  // The first 100 is absorbed but still recorded as 1, leaving 40 of 140; the second loses those
  // 40 and deals 60; the third meets no shield.
  EXPECT_THAT((std::vector{skill_damage(), skill_damage(), skill_damage()}), ElementsAre(1, 60, 100));
  EXPECT_TRUE(enemy->OnDamageAbsorb.empty());
}

TEST_F(BuffsTest, TheCurseSlowsOnFlyingProjectilesOnly) {
  add_buff_row("ProjectileHitCurse");
  // The slow comes from the row with this id, and its -1 is what takes the speed from 4 to 3 after
  // the bolt.
  add_rows("buff", R"({"SpeedCurseSlow": {"Script": "MoveSpeedBuff", "Param": "{moveSpeedAddModify=-1}"}})");
  give(*enemy);
  skill_damage();
  EXPECT_EQ(enemy->maxMoveSpeed->value, 4);
  bolt_damage();
  EXPECT_EQ(enemy->maxMoveSpeed->value, 3);
}

TEST_F(BuffsTest, DamageOverTimeWaitsWhileTheFightIsPaused) {
  add_buff_row("DotDamageBuff", "{damage=0.1,timeInterval=0.4}", R"(, "Duration": 1)");
  enemy->AddBuff(Create::create_buff("b"), own->skills[0].get());
  run_seconds(0.2);
  fight().Pause();
  run_seconds(3);
  fight().Resume();
  fight().StopAI();
  run_seconds(3);
  // Each tick is a tenth of a full hit of 100. Ticks are due at 0, 0.4 and 0.8 s of the buff's own
  // time, and one at 1.2 would be past its Duration of 1. The 3 s pause begins at 0.2 s, so the
  // last two move to 3.4 and 3.8.
  EXPECT_THAT(damages, ElementsAre(Damage{0, false, 10}, Damage{3.4f, false, 10}, Damage{3.8f, false, 10}));
}

TEST_F(BuffsTest, AnEndedBuffIsRemovedOnceAndSwallowsNoRenewal) {
  int removals = 0;
  EventMng::add_listener<OnBuffRemove>([&](int, const std::string&) { ++removals; });
  add_buff_row("MoveSpeedBuff", "{moveSpeedAddModify=1}", R"(, "Duration": 0.51, "AddMode": 1)");
  const auto first = give(*own);
  run_seconds(0.4);
  // With AddMode 1 a second buff of the same id renews the running one and returns the same
  // object. The timer starts again from 0.51 at 0.4 s, so the buff is still there at 0.92 s.
  EXPECT_EQ(give(*own), first);
  run_seconds(0.52);  // its timer has just gone below 0
  EXPECT_FALSE(first->ended());
  own->RemoveBuff(first);
  own->RemoveBuff(first);
  // The expired buff has just been taken off, so this must give a new object instead of renewing
  // the old one. The frames that follow may neither drop it nor report the first removal again.
  const auto second = give(*own);
  run_frames(2);
  EXPECT_THAT(own->buff, ElementsAre(second));
  EXPECT_EQ(own->maxMoveSpeed->value, 5);
  EXPECT_EQ(removals, 1);
}

TEST_F(BuffsTest, OneBlastStunsTwoEnemiesAndBothRecover) {
  add_buff_row("StunBuff", "", R"(, "Duration": 0.5)");
  add_rows("impact", R"({"stun": {"buff": "b"}})");
  add_skill("blast", "MeleeAttack", expand("{collider=BOX,impact=stun}"));
  // add_fighter points `enemy` and `own` at the newcomer, so the earlier enemy has to be kept
  // here.
  const Handle<UnitController> first = enemy;
  add_fighter(Side::Enemy, {.x = 4.0f});
  add_fighter(Side::Own, {.x = -3.0f, .skills = {"blast"}});
  fight().StopAI();
  cast(*own, "blast");
  run_seconds(0.4);
  EXPECT_TRUE(first->isStun->value && enemy->isStun->value);
  // Both checks hold only if the blast lands within about 0.1 s: a stun of 0.5 s is then still on
  // at 0.4 s and over at 0.6 s.
  run_seconds(0.2);
  EXPECT_FALSE(first->isStun->value || enemy->isStun->value);
}

TEST_F(BuffsTest, RemovingTheGivenObjectAlsoEndsItsCopiesOnThatUnit) {
  add_buff_row("MoveSpeedBuff", "{moveSpeedAddModify=1}");
  const auto given = Create::create_buff("b");
  // The enemy gets the same object twice and, with no AddMode in the row, both count: 4 + 1 + 1 =
  // 6. Removing by the given object takes off both and leaves the one on `own`.
  for (const auto& unit : {own, enemy, enemy}) unit->AddBuff(given);
  EXPECT_EQ(enemy->maxMoveSpeed->value, 6);
  enemy->RemoveBuff(given);
  EXPECT_EQ(enemy->maxMoveSpeed->value, 4);
  EXPECT_EQ(own->maxMoveSpeed->value, 5);
}

// In both CastBuff cases hitTime=0.4 is also the first phase. The buff goes to the caster in the
// first, which then cannot cast again, and to the enemy with buffTarget=Target.
KEST_CAST_CASES(Buffs,
                {.script = "CastBuff",
                 .param = "{hitTime=0.4,buff=mark}",
                 .unwalkable = 0.2f,
                 .phases = {0.4f, 1.7f, 1.9f},
                 .may_leave = {Held::Buff},
                 .verify = [](CastTest& test) { EXPECT_FALSE(test.can_cast(*test.own, "case")); }},
                {.script = "CastBuff",
                 .variant = "OnTarget",
                 .param = "{buffTarget=Target,hitTime=0.4,buff=mark}",
                 .unwalkable = 0,
                 .columns = R"({"SpecialType": "{DaZhao}"})",
                 .phases = {0.4f, 1.7f, 1.7f},
                 .holds = {{Held::TimeScale, 0, 0}},
                 .verify = [](CastTest& test) { EXPECT_EQ(test.enemy->buff.size(), 1u); }},
                {.script = "DoNothing", .phases = {1.7f, 1.7f, 1.7f}});

TEST_F(CastTest, ImmediateSkillsActInsideTheirActivation) {
  add_skill("boost", "AddBuff", "{buff=mark}", R"({"ToughnessDefence": 5})");
  add_skill("sparks", "PlayEffectWhenHit", "{impactEffect=Charge}");
  add_skill("weave", "ProjectileAvoidance", "{checkDistance=3}");
  begin_fight({.skills = {"boost", "sparks", "weave"}}, {.skills = {"boost"}});
  EXPECT_FALSE(can_cast(*own, "sparks") || can_cast(*own, "weave"));
  own->MoveToPosition(at(-5));
  EXPECT_TRUE(can_cast(*own, "weave"));
  cast(*own, "weave");
  cast(*own, "boost");
  // Neither cast interrupts the walk or leaves a running skill, and the ToughnessDefence of 5
  // leaves no armour on the caster.
  EXPECT_TRUE(own->is_in<Move>() && own->skillRunning.empty());
  EXPECT_EQ(own->buff.size(), 1u);
  EXPECT_EQ(own->SuperArmorLevel->value, 0);

  // Counted after the casts, so only the strikes add to it. The skill with the impactEffect was
  // never cast, yet each strike has to add one effect.
  const std::size_t effects = SfxEffectManager::Instance()->count();
  strike(*enemy, *own, "a");
  strike(*enemy, *own, "a");
  run_frames(3);
  EXPECT_EQ(SfxEffectManager::Instance()->count(), effects + 2);
}

}  // namespace
}  // namespace kest::test
