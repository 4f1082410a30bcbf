// What the tables of timelines cannot show: conditions, aim, shakes, and casts that meet with something unusual.
#include "battle/camera/battle_camera_manager.h"
#include "battle/controllers/unit_animation_controller.h"
#include "battle/controllers/unit_weapon_controller.h"
#include "battle/controllers/weapon.h"
#include "engine/animation/animator.h"
#include "engine/camera/virtual_camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "script_params.h"
#include "skills/buffs/buff_data.h"
#include "skills/factory/create.h"
#include "skills/model/parameters.h"
#include "skills/states/states.h"
#include "support/cast_test.h"

namespace kest::test {
namespace {

// Scripts with one condition, and the situations in which it still holds.
struct Terms {
  // All scripts of one entry share the same answers. The test unpacks the fields by position, so
  // their order must not change without it.
  std::vector<std::string> scripts;
  // True means still castable in that situation. The defaults describe the strictest scripts,
  // which need a standing target in the box and a caster on its feet.
  bool out_of_reach = false, beside_the_box = false, target_blown = false, caster_blown = false;
};

// These 91 names and the ten of `kDefences` make the 101 that the factory test expects. A name
// listed twice, or added without raising that number, fails there.
const std::vector<Terms> kAttacks = {
    {.scripts = {"GJLHF", "GJLHP", "GJLHQ"},
     .out_of_reach = true,
     .beside_the_box = true,
     .target_blown = true,
     .caster_blown = true},
    {.scripts = {"AB003", "AB004", "AB006", "AB008",  "AD01",    "AD02",    "AD03",  "AD04",  "AD05", "AJ01", "AJ06",
                 "AJ21",  "AJ25",  "AL02",  "AP01",   "AP04",    "AP21",    "AR01",  "AR02",  "AR03", "AR04", "AR05",
                 "J001",  "J003",  "J005",  "J017",   "JM02",    "JM05",    "JM09",  "KSF02", "LH07", "QM03", "QM04",
                 "QM06",  "SJG01", "SJG02", "TEST04", "TESTA_6", "TESTA_8", "XS_L4", "XS_R1", "YM05"},
     .out_of_reach = true,
     .beside_the_box = true,
     .target_blown = true},
    {.scripts = {"WSD02"}, .out_of_reach = true, .beside_the_box = true},
    {.scripts = {"AL01", "TEST01", "TEST02", "TEST03"}, .out_of_reach = true},
    {.scripts = {"AB002", "AB005", "KSF00", "KSF05", "PG_Dao", "PG_Fu", "SJG05", "TEST05", "TEST06", "TESTA_2",
                 "TESTA_3", "TESTA_4", "TESTA_5", "WSD00", "WSD03", "WSD05"},
     .beside_the_box = true,
     .target_blown = true},
    {.scripts = {"AB007", "LH01", "TESTA_7", "TESTA_10"}, .target_blown = true},
    {.scripts = {"AJ02", "AJ03", "AJ04", "AJ05", "AJ07", "AJ22",           "AJ23",  "AJ24",   "AJ26",    "AJ27", "AP00",
                 "AP02", "AP03", "AP22", "AP23", "AP24", "JN_Fu_LianZhao", "KSF04", "PG_Gun", "PG_Quan", "SJG00"}},
};
// Only the factory test reads this list; what these scripts need for a cast has nothing to do with
// the reach and blow situations above.
const std::vector<std::string> kDefences = {"AF01", "AF02", "AF03", "AF04", "AF05",
                                            "AF06", "AF07", "AF08", "AF09", "AF10"};

// Most tests loop over a table and call `start_cast` for each row, which replaces the fight, both
// fighters and `skill`. Anything set on a fighter must therefore be set after that call.
class ScriptRules : public CastTest {
 protected:
  // In a new fight, whose dummy does not stand in the way. The caster faces along x, so its left is z.
  void start_cast(const char* script, const char* param, float dummy_at = 1.2f) {
    // Ends the fight of the previous row first. On the first row there is none, so this must also
    // work without a fight.
    end_fight();
    add_skill("case", script, expand(param), R"({"Weapon": "sword"})");
    // Both know "punch", which some tests use to interrupt the case or to see what the AI may
    // choose.
    begin_fight({.x = 0.0f, .skills = {"case", "punch"}}, {.x = dummy_at, .skills = {"punch"}});
    enemy->isIgnorUnitCollision->Modify(true, *host);
    // Lets the fighters settle for two frames before the cast.
    run_frames(2);
    skill = share(kest::cast<SkillNeedCast>(*cast(*own, "case")));
  }
};

TEST_F(ScriptRules, TheFactoryBuildsEachFromARowThatNamesIt) {
  std::set<std::string> scripts(kDefences.begin(), kDefences.end());
  for (const Terms& terms : kAttacks) scripts.insert(terms.scripts.begin(), terms.scripts.end());
  ASSERT_EQ(scripts.size(), 101U);
  // The prefix makes the row's id differ from its script, so a factory that went by the id would
  // be caught.
  for (const std::string& script : scripts) add_skill("row_" + script, script, "");
  begin_fight();
  for (const std::string& script : scripts) {
    const auto made = Create::create_skill({.skillId = "row_" + script, .lv = 1}, *own->animationController);
    ASSERT_TRUE(made) << script;
    const SkillData& built = *made;
    // `typeid` on a reference to a polymorphic object gives the class that was really built, not
    // `SkillData`.
    EXPECT_EQ(type_name(typeid(built)), script);
  }
}

TEST_F(ScriptRules, EachIsCastableOnlyOnItsOwnTerms) {
  // The names are bound in the order of the fields in `Terms`.
  for (const auto& [scripts, out_of_reach, beside_the_box, target_blown, caster_blown] : kAttacks) {
    // Sets up a new fight with every script of the group in a slot, so that one arrangement serves
    // them all.
    const auto arrange = [&](const char* param, float dummy_at) {
      end_fight();
      // Those that do not probe may have no `collider`, or one of another shape.
      for (const std::string& script : scripts) add_skill(script, script, beside_the_box ? "" : expand(param));
      begin_fight({.x = 0.0f, .skills = scripts}, {.x = dummy_at, .skills = {"punch"}});
      run_frames(2);
    };
    const auto expect = [&](bool castable, const char* when) {
      for (const std::string& script : scripts) EXPECT_EQ(can_cast(*own, script), castable) << script << ": " << when;
    };
    arrange("{collider=BOX}", 5);
    expect(out_of_reach, "out of reach");
    // The third number puts the centre of the box three metres behind the caster. The dummy at 1.2
    // m is thus near enough but outside the box, which only the scripts that probe it will notice.
    arrange("{collider={0,1,-3,1,1,1}}", 1.2f);
    expect(beside_the_box, "beside the box");
    arrange("{collider=BOX}", 1.2f);
    expect(true, "in reach");
    // The situations add up: no time passes between the two blows, so the target is still blown
    // when the caster is. The last check therefore demands scripts that put up with both.
    strike(*own, *enemy, "launch");
    expect(target_blown, "target blown");
    strike(*enemy, *own, "launch");
    expect(caster_blown, "caster blown");
  }
}

TEST_F(ScriptRules, HeavyBlowsShakeTheCameraEachAtItsOwnStrength) {
  const struct {
    const char *script, *param;
    // The peak expected over the whole cast. TEST02 has 0, which means no shake at all, and AF10
    // takes its value from its own parameter.
    float strength;
  } cases[] = {
      {"AB005", kCharged, 15},      {"GJLHQ", kCharged, 15},
      {"KSF05", kCharged, 15},      {"TEST01", kCharged, 15},
      {"TESTA_5", kCharged, 15},    {"KSF00", kCharged, 10},
      {"KSF02", kChargedTwice, 10}, {"TEST04", kChargedTwice, 10},
      {"TEST05", kCharged, 10},     {"J005", kSmash, 10},
      {"TEST02", kCharged, 0},      {"AF10", "{hitTime=0.3,collider=SPHERE,impact=a,noHitCameraShake=7}", 7},
  };
  for (const auto& [script, param, strength] : cases) {
    start_cast(script, param);
    const auto& camera = dynamic_cast<BattleCameraManager&>(*host->battle_camera_manager);
    float strongest = 0;
    // A shake is short, so every frame is sampled and the highest value kept; a single look could
    // fall before or after it.
    for (int frame = 0; frame < 100; ++frame) {
      run_frames(1);
      strongest = std::max(strongest, camera.QTENoiserAmplitude);
    }
    EXPECT_EQ(strongest, strength) << script;
  }
}

TEST_F(ScriptRules, SomeFollowATargetThatMovesAndOthersStrikeWhereItStood) {
  const struct {
    const char *script, *param;
    bool follows;
  } cases[] = {
      {"PG_Gun", kTwoHits, false},    {"SJG00", kTwoHits, false},       {"SJG01", kTwoHits, false},
      {"TEST01", kCharged, false},    {"TEST03", kChargedTwice, false}, {"J003", kThreeHits, false},
      {"SJG02", kTwoHits, true},      {"SJG05", kTwoHits, true},        {"QM03", kThreeHits, true},
      {"QM06", kSpinningShots, true}, {"WSD00", kOneHit, true},         {"XS_R1", kCannon, true},
      {"TESTA_8", kCannon, true},
  };
  for (const auto& [script, param, follows] : cases) {
    start_cast(script, param);
    // The target stood along x at the cast and is now far off along -z. A script that follows ends
    // with a forward z of -1, and one that keeps its first aim stays at 0.
    enemy->WarpPosition(at(0, -10));
    run_seconds(1.3);
    EXPECT_NEAR(skill->castRotation.forward().z, follows ? -1 : 0, 0.1f) << script;
  }
}

// Turns that change no aim, and so no hit. Facings are (right, up, forward) from the caster's start, towards the dummy.
TEST_F(ScriptRules, SideStepsFaceTheTargetFromWhereTheyWillEndAndDashesTurnAbout) {
  const struct {
    const char *script, *param;
    double time;
    Vector3 facing;
    // Slows the caster's own turning to an eighth for WSD05. If the skill relied on that speed,
    // the about-turn would not be done in time.
    float own_turning = 1;  // a factor on the caster's angular speed
  } cases[] = {
      // From the flank at (-1, 0, 1.7) towards the dummy at (0, 0, 1.2).
      {"PG_Dao", "{spinAnim=spin,collider=BOX,impact=a}", 0.25, {0.894f, 0, -0.447f}},
      // From the end of the step at (2, 0, 1), while the caster is still on its way there.
      {"QM04", "{stepAnim=roll,collider=BOX,impact=a}", 0.25, {-0.995f, 0, 0.0995f}},
      {"QM06", kSpinningShots, 0.45, {-0.995f, 0, 0.0995f}},
      // At its own speed, not the caster's.
      {"WSD05", kOneHit, 0.5, {0, 0, -1}, 0.125f},
  };
  for (const auto& [script, param, time, facing, own_turning] : cases) {
    start_cast(script, param);
    // Has to come after `start_cast`, which has just created this caster.
    own->angularSpeed->Multiply(own_turning, *host);
    // The frame in which the facings are given, taken before the step moves the caster. For
    // example, from (-1, 0, 1.7) to (0, 0, 1.2) is (1, 0, -0.5), which has the length 1.118 and so
    // gives (0.894, 0, -0.447).
    const Quaternion start = Quaternion::look_rotation(enemy->position() - own->position());
    run_seconds(time);
    EXPECT_TRUE(near(start.inverse() * own->rotation().forward(), facing, 0.05f)) << script;
  }
}

// The box reaches from the caster to 2 m ahead and 1 m to each side; the dummy's body is 0.5 m wide of its centre.
TEST_F(ScriptRules, AChargedBlowIsAnnouncedInTheShapeOfItsBoxUntilItLands) {
  start_cast("PG_Fu", "{hitTime=0.6,collider={0,1,1,2,2,2},impact=a}");
  run_seconds(0.1);
  // The dummy is asked, because the zone belongs to the other side. `right` and `ahead` are
  // measured from the caster's present position, so the same question can be put again after it
  // has moved.
  const auto warned = [&](float right, float ahead, WarningZoneParameter kinds = {1, true, false}) {
    return enemy->IsInEnemyWarningZone(own->position() + skill->castRotation * Vector3{right, 0, ahead}, &kinds);
  };
  EXPECT_TRUE(warned(0, 1.2f));
  // With the body's 0.5 m the box warns up to 2.5 m ahead, so 3 m is outside.
  EXPECT_FALSE(warned(0, 3));
  EXPECT_FALSE(warned(0, -1.2f));
  // To the side the limit is 1 + 0.5 = 1.5 m.
  EXPECT_FALSE(warned(1.8f, 1.2f));
  EXPECT_FALSE(warned(0, 1.2f, {1, false, true})) << "a projectile's";
  // The first number is the longest time to the hit that still counts. Of 0.6 s, 0.1 s has passed,
  // so 0.5 s is left: within 0.55 but not within 0.45.
  EXPECT_TRUE(warned(0, 1.2f, {0.55f, true, false}));
  EXPECT_FALSE(warned(0, 1.2f, {0.45f, true, false}));
  // It goes where the caster goes.
  own->WarpPosition(own->position() + skill->castRotation * Vector3{0, 0, -4});
  // The zone needs a frame to catch up with the warped caster.
  run_frames(1);
  EXPECT_TRUE(warned(0, 1.2f));
  // The caster has gone back four metres, so the dummy is now about 5.2 m ahead of it and out of
  // the box.
  EXPECT_FALSE(enemy->IsInEnemyWarningZone(enemy->position()));
}

TEST_F(ScriptRules, EachCloseUpPlaysItsOwnCameraClipAtItsOwnFieldOfView) {
  const struct {
    const char *script, *param;
    double time;  // after the cut-in, if there is one
    const char* clip;
    float field_of_view;
  } cases[] = {
      {"TEST01", kCharged, 0.1, "katana_crucial_left00cam", 35},
      {"TEST02", kCharged, 0.1, "katana_crucial_right00cam", 35},
      {"TEST03", kChargedTwice, 0.1, "katana_crucial_left00cam", 35},
      {"AR05", kFourHits, 1.8, "unarmed_thermal05cam", 55},
  };
  for (const auto& [script, param, time, clip, field_of_view] : cases) {
    start_cast(script, param);
    run_seconds(time);
    const auto& camera = dynamic_cast<BattleCameraManager&>(*host->battle_camera_manager);
    // The state of the animator is the name of the clip it plays. TEST02 has the clip from the
    // other side, so a mix-up between the three cuts would show.
    EXPECT_EQ(camera.QTECamAnimator->state(), clip) << script;
    EXPECT_EQ(camera.QTECam->field_of_view, field_of_view) << script;
  }
}

// Cut short before it has a close-up of its own, it ends the one that is on. Once it has had one, it ends only that.
TEST_F(ScriptRules, AnInterruptedCloseUpEndsAnotherOnlyIfItNeverHadOne) {
  const struct {
    double time;  // after the cut-in
    bool ends_the_other;
  } cases[] = {{0.1, true}, {1.3, false}};
  for (const auto& [time, ends_the_other] : cases) {
    start_cast("AR05", kFourHits);
    auto& camera = dynamic_cast<BattleCameraManager&>(*host->battle_camera_manager);
    // The cut-in takes the first 0.6 s, so `time` counts from its end.
    run_seconds(0.6 + time);
    // Takes the camera over in both rows. At 1.3 s the skill has already had a close-up, which is
    // no longer the current one, so its interruption must leave this one running.
    camera.ActiveQTECam("katana_crucial_left00cam", 0.3f, *enemy, 55);
    own->Idle();
    EXPECT_EQ(camera.CurEventId == 0, ends_the_other) << time;
  }
}

TEST_F(ScriptRules, SomeLetTheAIChooseEachSkillAgain) {
  const struct {
    const char *script, *param;
    double time;  // after the cut-in, if there is one
    bool resets;
  } cases[] = {{"J003", kThreeHits, 0.1, true}, {"AR05", kFourHits, 0.7, true}, {"J001", kTwoHits, 0.1, false}};
  for (const auto& [script, param, time, resets] : cases) {
    // Built by hand instead of through `start_cast`, because the flag has to be set between the
    // start of the fight and the cast.
    end_fight();
    add_skill("case", script, expand(param));
    begin_fight({.x = 0.0f, .skills = {"case", "punch"}}, {.x = 1.2f});
    // Marks the other skill as spent. A script that resets the choice clears the flag, and J001
    // must leave it set.
    skill_of(*own, "punch").isUsed = true;
    cast(*own, "case");
    run_seconds(time);
    EXPECT_NE(skill_of(*own, "punch").isUsed, resets) << script;
  }
}

TEST_F(ScriptRules, FlankersGoRoundByTheLeft) {
  // Offsets in the world from the caster's start: x is ahead and positive z is to the left. WSD00,
  // for instance, ends half a metre past the dummy at 1.2 m and one metre to its left.
  const std::pair<const char*, Vector3> cases[] = {{"WSD00", {1.7f, 0, 1}}, {"TESTA_3", {1.3f, 0, 1.15f}}};
  for (const auto& [script, flank] : cases) {
    start_cast(script, "{collider=BOX}");
    run_seconds(0.38);
    EXPECT_TRUE(near(own->position() - at(0), flank, 0.2f)) << script;
  }
}

TEST_F(ScriptRules, OnOpenGroundTheSideStepGoesRightWhicheverWayTheCasterFaces) {
  add_skill("step", "QM04", "{stepAnim=roll}");
  // Twelve bearings from 7 to 348 degrees, none of them along an axis, so a step taken in the
  // world's directions instead of the caster's would fail on some.
  for (int degrees = 7; degrees < 360; degrees += 31) {
    const Quaternion bearing = Quaternion::euler(0, static_cast<float>(degrees), 0);
    const Vector3 ahead = bearing * forward(3);
    begin_fight({.x = -3.3f, .z = -1.7f, .skills = {"step"}}, {.x = ahead.x - 3.3f, .z = ahead.z - 1.7f});
    run_frames(2);
    const Vector3 start = own->position();
    cast(*own, "step");
    run_seconds(0.25);
    // Undoing the bearing turns the movement into the caster's frame, where positive x is to the
    // right.
    EXPECT_GT((bearing.inverse() * (own->position() - start)).x, 0.5f) << degrees;
    end_fight();
  }
}

// The obstacle covers x from 2 to 4 and z from 3 to 5.
TEST_F(ScriptRules, AB003TakesTheRightFlankUnlessItIsBlocked) {
  add_skill("flank", "AB003", expand("{collider=BOX,impact1=a,impact2=b}"));
  const struct {
    // The flank is 1.25 m to the side of the dummy. In the first row the caster faces +x and its
    // right is -z: -2.1 - 1.25 = -3.35. In the second it faces -x and its right is +z: 0.3 + 1.25
    // = 1.55. In the third the right would be 2 + 1.25 = 3.25, inside the obstacle, so it goes
    // left to 0.75.
    float own_x, enemy_x, z, flank_z;
  } cases[] = {{-3.3f, -1.7f, -2.1f, -3.35f}, {0.7f, -0.6f, 0.3f, 1.55f}, {4.2f, 3, 2, 0.75f}};
  for (const auto& [own_x, enemy_x, z, flank_z] : cases) {
    begin_fight({.x = own_x, .z = z, .skills = {"flank"}}, {.x = enemy_x, .z = z});
    // The caster may pass close to the dummy on its way round, and a collision would push it off
    // the expected spot.
    enemy->isIgnorUnitCollision->Modify(true, *host);
    cast(*own, "flank");
    run_seconds(1);
    EXPECT_TRUE(near(own->position(), at(enemy_x, flank_z), 0.2f)) << own_x;
    end_fight();
  }
}

TEST_F(ScriptRules, AJ23SlidesToWhereItsTargetStood) {
  add_skill("combo", "AJ23", expand(kTwoHits));
  begin_fight({.x = 0.0f, .skills = {"combo"}}, {.x = 1.2f});
  cast(*own, "combo");
  // Both are moved after the cast. The goal must be the place at 1.2 where the target stood, while
  // the way there starts from wherever the caster is when it slides.
  enemy->WarpPosition(at(-5));
  own->WarpPosition(at(1.2f, -3));
  run_seconds(1.6);
  // Coming from z = -3, it stops one metre short of the remembered place.
  EXPECT_TRUE(near(own->position(), at(1.2f, -1), 0.2f));
}

TEST_F(ScriptRules, AnInterruptionStopsSomeSlidesAndLetsOthersRunOut) {
  const struct {
    const char *script, *param;
    double time;
    bool stops;
  } cases[] = {
      {"QM03", kThreeHits, 0.5, true},
      {"XS_L4", "{collider=BOX,impact1=a}", 0.86, true},
      {"J003", kThreeHits, 0.1, true},
      {"TESTA_6", kTwoHits, 0.3, true},
      {"SJG02", kTwoHits, 0.1, false},
      {"J017", kThreeHits, 0.16, false},
      {"SJG00", kTwoHits, 0.75, true},
      {"SJG05", kTwoHits, 0.55, false},
      {"AJ01", kOneHit, 0.3, true},
      {"AJ04", kTwoHits, 0.45, true},
      {"AJ05", "{collider=BOX,impact1=a,impact2=b}", 0.85, true},
      {"AJ21", kTwoHits, 0.4, true},
      {"AJ22", kTwoHits, 1, true},
      {"AJ23", kTwoHits, 0.85, true},
      {"AJ24", kThreeHits, 0.4, true},
      {"JM05", kOneHit, 0.45, true},
      {"AJ25", kThreeHits, 0.6, false},
      {"AP03", kTwoHits, 0.8, false},
      {"KSF04", kChargedTwice, 0.65, false},
      {"KSF05", kCharged, 0.1, false},
      {"AB008", kSmash, 0.5, false},
      {"YM05", "{chargeTime=0.3,flyTime1=0.5,verticalV1=10,downHV=10,downVV=15,collider={0,0,0,1},impact=a}", 0.5,
       true},
  };
  for (const auto& [script, param, time, stops] : cases) {
    // The dummy is eight metres off, so it does not stand in the way of the slide.
    start_cast(script, param, 8);
    run_seconds(time);
    // Each row's time has to fall within a slide. With a caster already at rest, the rows that
    // expect a stop would pass without testing anything.
    ASSERT_FALSE(own->curVelocity.is_zero()) << script;
    cast(*own, "punch");  // not `Idle`, which halts the caster by itself
    // Checked at once, before a frame passes, so friction cannot be what stopped it.
    EXPECT_EQ(own->curVelocity.is_zero(), stops) << script;
  }
}

TEST_F(ScriptRules, ACastWhoseTargetIsRemovedEndsInIdle) {
  const struct {
    const char *script, *param;
    double time;
  } cases[] = {{"QM03", kThreeHits, 0.5}, {"J005", kSmash, 0.1}, {"WSD02", kOneHit, 0.1}, {"TESTA_8", kCannon, 0.5}};
  for (const auto& [script, param, time] : cases) {
    SCOPED_TRACE(script);
    start_cast(script, param, 8);
    run_seconds(time);
    // Only the skill's reference to its target is dropped, in the middle of the cast. The script
    // has to notice this when it next needs the target, strike nobody and still finish.
    skill->target.reset();
    run_seconds(0.4);
    EXPECT_TRUE(own->is_in<Idle>());
    EXPECT_TRUE(damages.empty());
  }
}

TEST_F(ScriptRules, AShortListOfTimesLosesOnlyItsHit) {
  start_cast("WSD03", "{collider=BOX,hitTime={0.6},impact=a,impactFinal=b}");
  run_seconds(2);
  // Entries count from 0. The hit at 0.6 s has its time and lands; the second one finds none,
  // reports it once and is skipped, while the cast runs on to its end.
  EXPECT_EQ(log.take_errors("lacks entry 1 of hitTime"), 1);
  EXPECT_EQ(damages.size(), 1U);
  EXPECT_TRUE(own->is_in<Idle>());
}

TEST_F(ScriptRules, TheGuardCountersFromTheFloorAndDropsItsFirstBuffAfterASecond) {
  start_cast("GJLHF", "{buff=mark,damageReduceBuff=mark2,collider=BOX,impact=a,impactFinal=b}");
  // The launch cuts off the cast made by `start_cast`, so the guard has to be cast again while its
  // caster is blown.
  strike(*enemy, *own, "launch");
  run_seconds(0.9);
  ASSERT_TRUE(own->is_in<Blow>());
  cast(*own, "case");
  EXPECT_TRUE(own->is_in<Skill>());
  // The checks at 0.9 s and 1.1 s enclose the second after which `mark2` goes; `mark` must outlast
  // it.
  run_seconds(0.9);
  EXPECT_EQ(own->buff.size(), 2U);
  run_seconds(0.2);
  ASSERT_EQ(own->buff.size(), 1U);
  EXPECT_EQ(own->buff[0]->table_id(), "mark");
}

TEST_F(ScriptRules, ThePoundingGrabHoldsOnlyWhomItOverpowersAndThrowsEachEnemyOnce) {
  add_skill("grab", "AR05", expand(kFourHits));
  begin_fight({.skills = {"grab"}});
  const Handle<UnitController> weak = enemy;
  UnitController& tough = add_fighter(Side::Enemy, {.x = 3.0f});
  // One level of armour is more than the grab overpowers, so this enemy is struck but not held.
  tough.SuperArmorLevel->Add(1, *host);
  run_seconds(2.1);  // its arrival starts the fight anew, and the AI with it
  fight().StopAI();
  // While the AI was on, the fighters may have hurt each other. The count below must hold only the
  // hits of the grab.
  damages.clear();
  const auto pounding = cast(*own, "grab");
  ASSERT_TRUE(run_until([&] { return pounding->activeTimer > 2.2f; }, 5));
  EXPECT_TRUE(weak->is_in<GrabAttacked>());
  EXPECT_TRUE(near(weak->position(), own->node().find("Actor/Root/qte")->position(), 0.2f));
  EXPECT_FALSE(tough.is_in<GrabAttacked>());
  ASSERT_TRUE(run_until([&] { return own->skillRunning.empty(); }, 5));
  // Seven hits for each of the two enemies, the armoured one included. A throw that struck the
  // same enemy twice would raise the number.
  EXPECT_EQ(damages.size(), 2 * 7U);
}

TEST_F(ScriptRules, ACinematicCutsWeaponGlowsUntilItCutsOrIsInterrupted) {
  // Looks the blade up anew on every call, since each row has a new fighter with a new weapon.
  const auto glow = [&] {
    const auto* blade = own->weaponController->current_weapon()->model()->get_in_children<engine::MeshRenderer>();
    return blade->materials.front()->properties.get_color("_MainColor");
  };
  const std::pair<const char*, Color> cases[] = {
      {"TEST01", {0, 0, 1, 1}}, {"TEST02", {0, 1, 0, 1}}, {"TEST03", {1, 0, 0, 1}}};
  for (const auto& [script, colour] : cases) {
    SCOPED_TRACE(script);
    start_cast(script, kCharged);
    // The cut falls between this moment and 0.8 s: the glow is still on before it and gone after
    // it.
    run_seconds(0.6);
    EXPECT_EQ(glow(), colour);
    run_seconds(0.2);
    EXPECT_NE(glow(), colour);
    // The second cast lights the blade at once and is interrupted before its cut, so the
    // interruption itself has to take the glow away.
    cast(*own, "case");
    EXPECT_EQ(glow(), colour);
    own->Idle();
    EXPECT_NE(glow(), colour);
  }
}

// 1.46 m up after the leap and 1.86 m after the rise; the dive takes 0.11 s.
TEST_F(ScriptRules, TheSamplesJumpSmashComesDownOnADistantEnemy) {
  // Here the dummy is the one that attacks, from six metres away, and the own fighter only stands
  // there to be hit.
  begin_fight({.x = -3.0f}, {.x = 3.0f, .skills = {"jump_smash"}});
  run_frames(2);
  EXPECT_TRUE(can_cast(*enemy, "jump_smash"));
  cast(*enemy, "jump_smash");
  run_seconds(1);
  // After one second it is still at the top of its rise, before the dive begins.
  EXPECT_NEAR(enemy->position().y, 1.86f, 0.25f);
  run_seconds(1.5);
  ASSERT_EQ(damages.size(), 1U);
  // The dive starts at about 1.1 s and takes 0.11 s.
  EXPECT_NEAR(damages[0].time, 1.21f, 0.07f);
  EXPECT_TRUE(enemy->is_in<Idle>());
}

}  // namespace
}  // namespace kest::test
