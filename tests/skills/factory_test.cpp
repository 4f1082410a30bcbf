/*
 * Builds skills, buffs, projectiles and impacts from table rows and checks both the objects and
 * the logged errors. A test fills the tables before it calls Create, because an id without a row
 * yields null, and one row may lead to others: a projectile names its impact, and the impact names
 * its buff. Fields of the script classes are read by name through the type registry. Faulty rows
 * are judged by the shared log, where the number of matching reports matters as much as their
 * text.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "base/convert.h"
#include "base/text.h"
#include "battle/controllers/unit_animation_controller.h"
#include "host/lua/lua_env_manager.h"
#include "lua/environment.h"
#include "skills/buffs/buff_data.h"
#include "skills/factory/create.h"
#include "skills/model/skill_collection.h"
#include "skills/model/skill_script.h"
#include "skills/projectiles/projectile_data.h"
#include "support/cast_test.h"

namespace kest::test {
namespace {

class FactoryTest : public CastTest {
 protected:
  // The fight has to start here, since make() builds its skills against the animation controller
  // of the own fighter.
  void SetUp() override {
    CastTest::SetUp();
    begin_fight();
  }
  std::shared_ptr<SkillData> make(const std::string& id, int level = 1) {
    return Create::create_skill({.skillId = id, .lv = level}, *own->animationController);
  }
  template <class T>
  static T field(const Object& object, std::string_view name) {
    // On a polymorphic object typeid gives the run-time class, so a field declared only in the
    // script's class is found through a SkillData reference too. Type and field must both be
    // registered, as the lookups are dereferenced at once.
    return find_type(typeid(object))->find_field(name)->get(to_value(object)).as<T>();
  }
};

TEST_F(FactoryTest, ASkillTakesItsColumnsAndThenItsParam) {
  // Eight values make one projectile entry: a number, the id, three for the offset and three for
  // the rotation. The seventeen values here make two entries, and the leftover 9 starts no third.
  add_skill("throw", "ThrowProjectile",
            "{extraUnwalkableTime=0.5,projectile={0.5,shot,1,2,3,0,90,0,1,shot,0,0,0,0,0,0,9}}",
            R"({"Range": "{1,5}", "SpecialType": "{DaZhao,BaTi}", "ForbidMoveTime": 2, "Priority": 3})");
  const auto made = std::dynamic_pointer_cast<SkillNeedCast>(make("throw"));
  ASSERT_TRUE(made && made->animationClip);
  EXPECT_TRUE(made->isUltra && made->isSuperArmor && !made->isReactionSkill);
  EXPECT_EQ(std::tuple(made->defaultRange.min, made->defaultRange.max, made->defaultPriority),
            std::tuple(1.0f, 5.0f, 3));
  EXPECT_EQ(made->extraUnwalkableTime, 0.5f);
  const auto shots = field<std::vector<ProjectileParameter>>(*made, "projectile");
  ASSERT_EQ(shots.size(), 2u);
  EXPECT_EQ(shots[0].birthPositionOffset, (Vector3{1, 2, 3}));
  EXPECT_EQ(shots[0].birthRotation.y, 90);
  // At level 0 the largest int takes the place of the row's priority of 3.
  EXPECT_EQ(make("throw", 0)->defaultPriority, std::numeric_limits<int>::max());
}

TEST_F(FactoryTest, ForTheOtherRowsTheColumnsWin) {
  add_rows("buff", R"({"b": {"Script": "EmptyBuff", "Param": "{duration=9}", "Duration": 2, "Tag": "{Negative}",
                             "Effect": "{Charge,Chest}{Hit,Head}"}})");
  add_rows("impact", R"({"i": {"hit": "{1,0.5,hitB}", "blow": [4, 2], "buff": "b", "special_type": "{KeZhaoJia}"}})");
  add_rows("projectile", R"({"p": {"Script": "LinearProjectile", "Param": "{impact=i,moveSpeed=9}", "Movespeed": 3,
                                   "Collider": "{1,0,0,1,2,2,4}", "Tag": "{DuoBi}"}})");
  const auto projectile = Create::create_projectiledata("p");
  // The leading 1 of Collider picks the box, followed by its centre and its size of (2, 2, 4), so
  // the sphere stays unset. The speed is 3 from the column, not 9 from Param.
  EXPECT_TRUE(projectile->moveSpeed == 3 && projectile->isAvoidWhileMove && !projectile->sphereCollider.given());
  EXPECT_EQ(projectile->boxCollider.size, (Vector3{2, 2, 4}));
  // The impact came with the projectile and the buff with the impact, so one create call has drawn
  // on three tables.
  const auto impact = field<ImpactParameter>(*projectile, "impact");
  EXPECT_EQ(std::tuple(impact.hit.leastStunTime, impact.hit.hitAnim, impact.blow.height),
            std::tuple(0.5f, "hitB", 2.0f));
  EXPECT_TRUE(impact.canParry && !impact.canDodge);
  EXPECT_TRUE(impact.buff->duration == 2 && impact.buff->isnegative);
  EXPECT_EQ(impact.buff->visualEffect.at(1).attachTo, AttachPointEnum::Head);
}

TEST_F(FactoryTest, ABadCellIsReportedAndTheRestIsBuilt) {
  // All four cells are faulty: too few numbers in hit and blow, a buff without a row and an attach
  // point that the enum lacks. The impact still counts as given below, because its row exists.
  add_rows("impact", R"({"short": {"hit": "{1}", "blow": [1], "buff": "none", "hiteffect": "{Hit,Nose}"}})");
  add_rows("buff", R"({"odd": {"Script": "FloatStatsModifyBuff", "Param": "{modifyStats={MoveSpeed,add}}"},
                       "wrong": {"Script": "AB002"}})");
  add_rows("projectile", R"({"flat": {"Script": "LinearProjectile", "Collider": "{1,0,0}"}})");
  add_skill("bad", "AB002", "{collider={1,2,3,4,5},impact=none,impactFinal=short}", R"({"Range": "{3}"})");
  add_skill("nameless", "Nothing");

  const auto made = make("bad");
  ASSERT_TRUE(made);
  EXPECT_FALSE(field<BoxColliderParameter>(*made, "collider").given());
  EXPECT_TRUE(field<ImpactParameter>(*made, "impactFinal").given());
  EXPECT_TRUE(Create::create_buff("odd") && Create::create_projectiledata("flat"));
  // Each call yields null, so the chain of || runs to its end. A call that succeeded would cut off
  // the later ones and their reports.
  EXPECT_FALSE(make("nameless") || make("absent") || Create::create_buff("wrong") || Create::create_buff(""));
  for (const char* report :
       {"@AB002 BoxColliderParameter error! @{1,2,3,4,5}", "命中表找不到数据Key:none", "@bad Range error!",
        "@short hit error!", "@short blow error!", "(create_buff) no row! @none", "AttachPointEnum error! @{Hit,Nose}",
        "valid amount error! @UnitFloatStatsParameter @2", "@flat Collider error!", "no script! @Nothing",
        "no row! @absent", "@AB002 is not a BuffData"}) {
    EXPECT_EQ(log.take_errors(report), 1) << report;
  }
}

// The working state that casts keep, and the classes whose tables list it among their fields. To the rest it is no key.
const std::pair<const char*, const char*> kListedWorkingState[] = {
    {"chargeEffectObj_id",
     "AB003 AB005 AB006 CrucialAttack CrucialGJDQ2 CrucialGJFQ2 CrucialGJPQ2 GJLHQ KSF00 KSF02 KSF04 KSF05 LH07 "
     "MeleeAttack PG_Fu QM04 TEST01 TEST02 TEST03 TEST04 TEST05 TEST06 TESTA_5 TESTA_8 XS_R1 CrucialProjectile "
     "GroundBlast JM09 MeleeMultiHit2 QM06 ThrowProjectile ThrowProjectileWithAim"},
    {"castEffectObj_id",
     "AD01 AD02 AD03 AD04 AD05 AJ06 AJ07 AJ26 AJ27 AL01 AP01 AP04 AP21 AP24 AR01 AR02 AR03 AR04 AR05 CrucialAddBuff "
     "GJLHP J005 JM02 LH01 YM05 CrucialProjectile GroundBlast JM09 MeleeMultiHit2 QM06 ThrowProjectile "
     "ThrowProjectileWithAim"},
    {"cam_id", "AD02 AD04 AD05 AJ07 AJ26 AJ27 AL01 AL02 AP24 AR01 AR02 AR03 AR04 AR05 GJLHP TEST01 TEST02 TEST03"},
    {"grabTarget", "AD05 AJ07 AJ26 AJ27 AL01 AL02 AP24 AR01 AR02 AR03 AR04 AR05 GJLHP JM02"},
};

TEST_F(FactoryTest, OfTheWorkingStateOnlyWhatAClassListsIsAKey) {
  // These general classes are left out, so that the loop and the final count cover the scripts
  // alone.
  const std::vector<const TypeInfo*> bases = {&type_of<SkillData>(), &type_of<SkillImmediate>(),
                                              &type_of<SkillNeedCast>(), &type_of<SkillScript>()};
  int classes = 0;
  for (const TypeInfo* type : all_types()) {
    if (!type->make_default || !type->is_a(type_of<SkillData>()) || std::ranges::count(bases, type) != 0) continue;
    ++classes;
    // Each class gets the same four keys, and a key it does not list must be reported once. AD05
    // lists all but chargeEffectObj_id, so one report is due; AB003 lists only that key, so three
    // are.
    add_skill("row_" + type->name, type->name, "{chargeEffectObj_id=1,castEffectObj_id=2,cam_id=3,grabTarget=4}");
    ASSERT_TRUE(make("row_" + type->name)) << type->name;
    for (const auto& [key, listing] : kListedWorkingState) {
      // Whole names are compared. A substring search would find MeleeMultiHit inside
      // MeleeMultiHit2 and take it for listed.
      const bool is_key = std::ranges::count(split(listing, ' '), type->name) != 0;
      const std::string report = "[Create](set_obj_fields) @" + type->name + " no find field @" + key;
      EXPECT_EQ(log.take_errors(report), is_key ? 0 : 1) << report;
    }
  }
  // A fixed total keeps the loop from passing on too few types; it has to change whenever a script
  // class is added or removed.
  EXPECT_EQ(classes, 101 + 45);
}

TEST_F(FactoryTest, APropertyIsNoKeyButScriptsStillReadAndWriteIt) {
  add_skill("claims", "AB002", "{Creater=1,SlotUID=3,skillState=2,Phrase=4}");
  add_rows("buff", R"({"claims": {"Script": "EmptyBuff", "Param": "{Creater=1,SlotUID=3}"}})");
  add_rows("projectile", R"({"claims": {"Script": "LinearProjectile", "Param": "{Creater=1,SlotUID=3}"}})");
  const auto skill = std::dynamic_pointer_cast<SkillNeedCast>(make("claims"));
  const auto buff = Create::create_buff("claims");
  const auto projectile = Create::create_projectiledata("claims");
  ASSERT_TRUE(skill && buff && projectile);
  for (const auto& [name, key] : {std::pair{"AB002", "Creater"},
                                  {"AB002", "SlotUID"},
                                  {"AB002", "skillState"},
                                  {"AB002", "Phrase"},
                                  {"EmptyBuff", "Creater"},
                                  {"EmptyBuff", "SlotUID"},
                                  {"LinearProjectile", "Creater"},
                                  {"LinearProjectile", "SlotUID"}}) {
    const std::string report = "[Create](set_obj_fields) @" + std::string(name) + " no find field @" + key;
    EXPECT_EQ(log.take_errors(report), 1) << report;
  }
  // The refused values 3, 2 and 4 from the row must not have reached the skill.
  EXPECT_TRUE(skill->SlotUID == 0 && skill->skillState == SkillState::Uninitialized &&
              skill->Phrase == SkillNeedCast::SkillCastPhrase::Ready);
  EXPECT_TRUE(buff->SlotUID == 0 && projectile->SlotUID == 0);

  require(LuaEnvManager::luaenv()).globals().set("skill", to_value(skill));
  require(LuaEnvManager::luaenv()).globals().set("caster", to_value(*own));
  lua("skill.Creater = caster skill.SlotUID = 2 skill.skillState = 1 skill.Phrase = skill.Phrase + 3");
  // Ready is 0, so the sum is 2 + 1 + 3 = 6. In Lua the expression gives the sum only if Creater
  // equals the caster, and false otherwise.
  EXPECT_EQ(lua("return skill.Creater == caster and skill.SlotUID + skill.skillState + skill.Phrase").as<int>(), 6);
  EXPECT_TRUE(skill->Creater.get() == own.get() && skill->Phrase == SkillNeedCast::SkillCastPhrase::BackSwing);
}

TEST_F(FactoryTest, AnAbstractKindIsNoScript) {
  add_rows("buff", R"({"base": {"Script": "BuffData"}})");
  add_rows("projectile", R"({"base": {"Script": "ProjectileData"}})");
  EXPECT_FALSE(Create::create_buff("base") || Create::create_projectiledata("base"));
  EXPECT_FALSE(Create::create_script("BuffData") || Create::create_script("ProjectileData"));
  for (const char* report :
       {"[Create](create_script) no script! @BuffData", "[Create](create_script) no script! @ProjectileData"}) {
    // Each name is refused twice: once through its row and once in the direct call to
    // create_script.
    EXPECT_EQ(log.take_errors(report), 2) << report;
  }
}

TEST_F(FactoryTest, ADrawNeverRepeatsASkill) {
  add_skill("any", "DoNothing");
  SkillCollectionData collection;
  // One row is built three times, so the entries share an id but are distinct objects.
  collection.skillCollection = {make("any"), nullptr, make("any"), make("any")};
  // IsSubsetOf pairs each drawn skill with an entry of its own, so a skill drawn twice fails here.
  EXPECT_THAT(collection.RandomDraw(3, true).value(), testing::IsSubsetOf(collection.skillCollection));
  // With false the drawn skills leave the collection, while true left it whole. Only the null and
  // one skill remain, so the next draw of two returns nothing and logs an error.
  const auto drawn = collection.RandomDraw(2, false).value();
  EXPECT_NE(drawn[0], drawn[1]);
  EXPECT_THAT(collection.skillCollection, testing::Each(testing::Not(testing::AnyOfArray(drawn))));
  EXPECT_FALSE(collection.RandomDraw(2, true));
  EXPECT_EQ(log.take_errors("大于list长度"), 1);
}

}  // namespace
}  // namespace kest::test
