/*
 * Casts the skill scripts in real fights and checks their timing, movement, damage and what they
 * leave behind. The case tables describe single casts by parameters, hit times, phases, distance
 * covered and the effects held between two moments. The ActionsTest cases cover what needs a
 * second party or several steps: reactions to an enemy's hits, overlapping slow motions, escapes
 * from warning zones and rows with missing values. Each of those begins with begin_with(), which
 * gives the script under test to the own fighter as skill "it". Many expectations are worked out
 * from a full hit of 100 on 1000 health.
 */
#include <gmock/gmock.h>

#include "base/text.h"
#include "battle/camera/battle_camera_manager.h"
#include "battle/controllers/unit_animation_controller.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/time.h"
#include "skills/buffs/buff_data.h"
#include "skills/factory/create.h"
#include "skills/model/conditions.h"
#include "skills/projectiles/projectile_data.h"
#include "skills/states/states.h"
#include "support/cast_test.h"

namespace kest::test {
namespace {

using testing::IsEmpty;

// A yaw of 270 degrees points along -x. The own fighter faces the enemy along +x, so for him this
// is backwards.
const Quaternion kWest = Quaternion::euler(0, 270, 0);

// An attack of the enemy's lands in 0.3 s, by default on a strip that reaches 2 m towards the own fighter.
void announce(CastTest& test, Vector3 center, Vector3 size, bool is_projectile = false) {
  // The zone belongs to the enemy and its center is relative to him. Whether it counts as a
  // projectile matters to some skills: TeleportBack answers only the other kind.
  Create::WarningZoneFollowUnit({}, {}, center, {}, size, *test.enemy, 0.3f, is_projectile);
}
// Half of the 4 m length gives the reach of 2 m. The strip is 1 m wide, half a metre to each side,
// so a sidestep of 2 m clears it.
void threaten(CastTest& test) { announce(test, {0, 1, 0}, {4, 2, 1}); }

// Backwards at 10 m/s.
void launch(CastTest& test) { test.own->Blow(kWest, {.distance = 4, .height = 0.6f}, nullptr); }

void knock_down(CastTest& test) {
  // Without a distance the blow only lifts him, so he lands about where he stood and later
  // distances can be measured from there.
  test.own->Blow(kWest, {.height = 0.6f}, nullptr);
  for (int frame = 0; frame < 50 && Blow::phrase_of(*test.own) != BlowPhrase::LAY; ++frame) test.run_frames(1);
}

void expect_two_metres_aside(CastTest& test) {
  const Vector3 moved = test.own->position() - test.at(0);
  // Either side will do, hence the absolute z; any movement along x or upwards counts against the
  // tolerance.
  EXPECT_TRUE(near({moved.x, moved.y, std::abs(moved.z)}, Vector3{0, 0, 2}, 0.2f));
}

// ReactDefence lasts for its maxBlockTime of 0.9 s. Block is not struck here, so it gives up after
// its stayBlockTime of 0.6 s, long before its cap of 3 s; it also needs the announced strip, since
// it cannot be cast without a threat. BlowCancelFlip takes 0.7 s, made of 0.4 s in the air and a
// landTime of 0.3 s. Where a hold ends with a phase, the two numbers have to be changed together.
KEST_CAST_CASES(Reactions,
                {.script = "ReactParry",
                 .param = "{direction=left,impact=a}",
                 .castable = false,
                 .phases = {1.5f, 1.5f, 1.5f},
                 .holds = {{Held::Listener, 0, 1.5f}}},
                {.script = "ReactDodge",
                 .param = "{direction=left,damageReduceTo=1}",
                 .castable = false,
                 .phases = {1.5f, 1.5f, 1.5f},
                 .moved = forward(-0.1f),
                 .holds = {{Held::Listener, 0, 1.5f}, {Held::Dash, 0, 0.1f}},
                 .move_slack = 0.03f},
                {.script = "ReactDefence",
                 .param = "{maxBlockTime=0.9,damageReduceTo=0.5}",
                 .phases = {0.9f, 0.9f, 0.9f},
                 .holds = {{Held::SuperArmor, 0, 0.9f}, {Held::DamageFactor, 0, 0.9f}, {Held::Listener, 0, 0.9f}}},
                {.script = "Block",
                 .param = "{stayBlockTime=0.6,maxBlockTime=3,damageReduce=0.5}",
                 .unwalkable = 0.3f,
                 .arrange = threaten,
                 .phases = {0.6f, 1.7f, 2},
                 .holds = {{Held::DamageFactor, 0, 0.6f}, {Held::Listener, 0, 0.6f}}},
                // 0.4 s in the air, from 10 m/s under the ground's friction.
                {.script = "BlowCancelFlip",
                 .param = "{flipLand=standUp,distance=2,height=0.6,landTime=0.3}",
                 .arrange = knock_down,
                 .phases = {0.7f, 0.7f, 0.7f},
                 .moved = forward(-2.4f),
                 .holds = {{Held::Invincible, 0, 0.7f}},
                 .time_slack = 0.04f},
                {.script = "BlowFastLand",
                 .param = "{groundFrictionIncrease=3}",
                 .unwalkable = 0.3f,
                 .arrange = launch,
                 .phases = {2, 2, 2},
                 .moved = forward(-2.5f),
                 .holds = {{Held::Lying, 0, 2}}},
                {.script = "LetPlayerAttack", .phases = {1.7f, 1.7f, 1.7f}});

KEST_CAST_CASES(
    QuickTime,
    {.script = "CrucialAttack",
     .param = "{buff=mark,chargeEffect=GLOW,castEffect=GLOW,collider=BOX,impact=a}",
     .arrange = knock_down,
     .hits = {{0.7f, "a"}},
     .phases = {0.7f, 1.5f, 1.5f},
     .holds = {{Held::Effect, 0, 0.4f}, {Held::Buff, 0, 0.7f}}},
    // Its box reaches the dummy only once the dash has brought it back.
    {.script = "CrucialGJDQ2",
     .param = "{buff=mark,chargeEffect=GLOW,collider={0,1,1.5,2,2,3},impact=a}",
     .unwalkable = 2,
     .hits = {{1.5f, "a"}},
     .phases = {1.5f, 2, 2},
     .holds =
         {{Held::Invincible, 0, 0.3f}, {Held::NoCollision, 0, 0.3f}, {Held::Effect, 0.3f, 1.3f}, {Held::Buff, 0, 2}}},
    {.script = "CrucialGJFQ2",
     .param = "{buff=mark,collider=BOX,impact=a,impactFinal=b}",
     .unwalkable = 2.5f,
     .hits = {{1.4f, "a"}, {1.5f, "a"}, {1.6f, "a"}, {1.7f, "a"}, {1.8f, "a"}, {2.2f, "b"}},
     .phases = {2.2f, 2.5f, 2.5f},
     .holds = {{Held::Buff, 1.3f, 2.5f}, {Held::Dash, 0, 2}}},
    {.script = "CrucialGJPQ2",
     .param = "{buff=mark,impact=a,projectile={0,shot,0,1,1,0,0,0,0.2,shot,0,1,1,0,0,0,0.2,shot,0,1,1,0,0,0}}",
     .unwalkable = 2,
     .shots = {1.3f, 1.5f, 1.5f},
     .phases = {1.5f, 2, 2},
     .moved = forward(-4),
     .holds = {{Held::Buff, 0, 2}}},
    {.script = "CrucialProjectile",
     .param = "{buff=mark,castEffect=GLOW,projectile={0.1,shot,0,1,-1,0,0,0,0.6,shot,0,1,-1,0,0,0}}",
     .shots = {0.3f, 0.6f},
     .phases = {0.6f, 1.5f, 1.5f},
     .holds = {{Held::Buff, 0, 1.5f}, {Held::Effect, 0.3f, 1.5f}}},
    {.script = "CrucialAddBuff",
     .param = "{hitTime=0.1,buff=mark}",
     .phases = {0.3f, 1.5f, 1.5f},
     .may_leave = {Held::Buff},
     .verify = [](CastTest& test) { EXPECT_EQ(test.own->buff.size(), 1u); }},
    {.script = "CrucialAddBuff",
     .variant = "ForTheTarget",
     .param = "{buffTarget=Target,hitTime=0.6,buff=mark}",
     .phases = {0.6f, 1.5f, 1.5f},
     .verify = [](CastTest& test) { EXPECT_EQ(test.enemy->buff.size(), 1u); }},
    {.script = "CrucialDefence",
     .param = "{superArmorbuff=mark,damageReduceBuff=mark2,maxBlockTime=0.8,resetAnim=idle}",
     .phases = {0.8f, 0.8f, 0.8f},
     .holds = {{Held::Buff, 0, 0.8f}, {Held::Listener, 0, 0.8f}}});

// A motion that starts at 10 m/s covers 2.5 m in 0.5 s.
KEST_CAST_CASES(Dodges,
                {.script = "RollSide",
                 .param = "{rollLeft=attack1,rollRight=attack1,rollDistance=2}",
                 .unwalkable = 0.3f,
                 .columns = R"({"Action": ""})",
                 .arrange = knock_down,
                 .phases = {1.7f, 1.7f, 2},
                 .moved = std::nullopt,
                 .verify = expect_two_metres_aside},
                // The nearest of its thirty directions is 6 degrees off straight back.
                {.script = "RollAway",
                 .param = "{moveStartTime=0.2,moveStopTime=0.7,moveDistance=2.5,backSwing=9}",
                 .unwalkable = 0.3f,
                 .phases = {0.7f, 1.7f, 2},
                 .moved = forward(-2.5f),
                 .holds = {{Held::ProjectileProof, 0, 0.7f}, {Held::NoCollision, 0, 0.7f}},
                 .move_slack = 0.4f},
                {.script = "RollToWards",
                 .param = "{moveStartTime=0.2,moveStopTime=1.2,moveDistance=5}",
                 .unwalkable = 0.3f,
                 .phases = {1.2f, 1.7f, 2},
                 .moved = forward(2.5f),
                 .holds = {{Held::ProjectileProof, 0, 1.2f}}},
                {.script = "EvadeSide",
                 .param = "{evadeDistance=2}",
                 .unwalkable = 0.3f,
                 .arrange = threaten,
                 .phases = {0, 1.7f, 2},
                 .moved = std::nullopt,
                 .verify = expect_two_metres_aside},
                {.script = "EvadeBack",
                 .param = "{maxMoveDistance=2.5}",
                 .unwalkable = 0.3f,
                 .arrange = threaten,
                 .phases = {0.5f, 0.5f, 0.8f},
                 .moved = forward(-2.5f)},
                // Meant for 2.65 m, so 13.25 m/s, of which friction takes its share during 0.4 s in the air.
                {.script = "FlipForward",
                 .param = "{landAnimation=standUp,height=0.6,landTime=0.3}",
                 .solid_dummy = true,
                 .phases = {0.7f, 0.7f, 0.7f},
                 .moved = forward(3.7f),
                 .holds = {{Held::ProjectileProof, 0, 0.4f}, {Held::NoCollision, 0, 0.4f}},
                 .time_slack = 0.04f},
                {.script = "TeleportAway",
                 .param = "{moveStartTime=0.4,moveDistance=2,startPointEffect=Dust,endPointEffect=Dust}",
                 .unwalkable = 0.3f,
                 .phases = {0.4f, 1.7f, 2},
                 .moved = forward(-2),
                 .move_slack = 0.01f});

// Slide strikes at 0.3 s and every 0.3 s after that; the fourth strike would fall on 1.2 s, when
// the move of 1 s begun at 0.2 s is over, so there are three. The odd times 0.39 and 0.59 show
// that a strike comes with the next frame, at 0.4 and 0.6 s. KickHurricane would cover 6 m in 2 s,
// but its final strike at 1 s leaves it with 3 m. HellFire's first fire is due at 0.1 s and waits
// for the hitTime of 0.5 s.
KEST_CAST_CASES(
    Areas,
    {.script = "Slide",
     .param = "{moveStartTime=0.2,moveDistance=5,moveTime=1,hitStartTime=0.3,damageInterval=0.3,collider=BOX,impact=a}",
     .unwalkable = 0.3f,
     .solid_dummy = true,
     .hits = {{0.3f, "a"}, {0.6f, "a"}, {0.9f, "a"}},
     .phases = {1.2f, 1.7f, 2},
     .moved = forward(2.5f),
     .holds = {{Held::Lying, 0.2f, 1.2f}, {Held::NoCollision, 0.2f, 1.2f}, {Held::Zone, 0, 0.3f}}},
    {.script = "KickFlip",
     .param = "{moveDistance=2.5,moveTime=0.5,hitStartTime=0.39,collider={0,1,1,2,2,2},impact=a}",
     .unwalkable = 0.3f,
     .hits = {{0.4f, "a"}},
     .phases = {0.42f, 1.7f, 2},
     .moved = forward(-2.5f),
     .holds = {{Held::NoCollision, 0.4f, 0.42f}}},
    // The last strike cuts the charge short.
    {.script = "KickHurricane",
     .param =
         "{moveDistance=6,moveTime=2,hitTime1=0.3,hitTime2=0.6,hitTimeFinal=1,collider=BOX,impact=a,impactFinal=b}",
     .unwalkable = 0.3f,
     .columns = R"({"SpecialType": "{DaZhao}"})",
     .hits = {{0.3f, "a"}, {0.6f, "a"}, {1, "b"}},
     .phases = {1, 1.7f, 2},
     .moved = forward(3),
     .holds = {{Held::TimeScale, 0, 0}, {Held::SuperArmor, 0.3f, 1}, {Held::Dash, 0, 1}}},
    {.script = "GroundBlast",
     .param = "{resetAIType=1,chargeEffect=GLOW,castEffect=GLOW,hitTime=0.59,collider={0,1,2,1},impact=a}",
     .unwalkable = 0.3f,
     .hits = {{0.6f, "a"}},
     .phases = {0.62f, 0.62f, 0.62f},
     .holds = {{Held::Effect, 0, 0.62f}, {Held::Zone, 0, 0.59f}}},
    // The last one falls after the cast has ended.
    {.script = "HellFire",
     .param = "{ultraPose=spin,hitTime=0.5,fire=shot,fireCreateTime={0.1,0.9,2.2}}",
     .unwalkable = 0.3f,
     .shots = {0.5f, 0.9f, 2.2f},
     .phases = {0.5f, 1.7f, 2}});

// Sets up fights in which the enemy has skills of his own: two jabs from the left, a skill that
// does nothing, one marked with a special type, and the very skill under test, so that both sides
// can use it against each other.
class ActionsTest : public CastTest {
 protected:
  void SetUp() override {
    CastTest::SetUp();
    // A damage_pct of 1 takes 100 health, so the riposte with 0.5 takes 50. The directions let a
    // test strike from the side that a reaction answers, or from the other one.
    add_rows("impact", R"({"left": {"damage_pct": 1, "attack_direction": "left"},
                           "right": {"damage_pct": 1, "attack_direction": "right"},
                           "riposte": {"damage_pct": 0.5, "hit": "{0.3,0.2,hitA}"}})");
    add_skill("jabs", "MeleeMultiHit", expand("{hitTime={0.3,0.6},collider=BOX,impact=left}"));
    add_skill("quick", "DoNothing");
    add_skill("reaction", "DoNothing", "", R"({"SpecialType": "{FanYing}"})");
  }
  // The own fighter has the action as "it", in slot 1.
  void begin_with(const std::string& script, const std::string& param) {
    // Tests call this repeatedly, some in loops, and the running fight has to end before the next
    // one begins.
    if (host) end_fight();
    add_skill("it", script, expand(param));
    // The gap of 1.2 m is within the enemy's 2 m strip, so an announced attack does threaten the
    // own fighter.
    begin_fight({.x = 0.0f, .skills = {"it"}}, {.x = 1.2f, .skills = {"jabs", "quick", "reaction", "it"}});
  }
  // Goes through the script binding, where other tests call ActiveReactSkill directly. The 1 is
  // the slot of "it".
  static void react_from_lua() {
    lua("Kest.RunningInstanceManager.Instance:GetCurrentInstance().fight_manager:ActiveReactSkill(1)");
  }
  void enemy_ends(const std::string& skill_id) {
    cast(*enemy, skill_id);
    // Going idle ends the skill straight away, so a guard that waits for it sees it finish without
    // a hit.
    enemy->Idle();
  }
};

TEST_F(ActionsTest, AParryFromLuaStopsTheAttackerInsideItsOwnHit) {
  begin_with("ReactParry", "{direction=left,parryAnim=slash,impact=riposte}");
  const auto attack = std::dynamic_pointer_cast<SkillNeedCast>(cast(*enemy, "jabs"));
  react_from_lua();
  // The first jab lands at 0.3 s and the second is due at 0.6 s. Being done within 0.4 s means
  // that the counter ended the attack from inside its first hit.
  ASSERT_TRUE(run_until([&] { return attack->is_done(); }, 0.4));
  EXPECT_TRUE(enemy->is_in<Hit>());
  EXPECT_EQ(engine::Time::scale(), 0.1f);
  ASSERT_TRUE(run_until([&] { return own->skillRunning.empty(); }, 4));
  // The parry lowers the damage of 100 as far as it goes, which still costs 1: 1000 - 1 = 999. The
  // riposte costs the attacker 50, leaving 950.
  EXPECT_EQ(std::pair(own->curHealth, enemy->curHealth), std::pair(999.0f, 950.0f)) << "any hit takes at least 1";
  EXPECT_EQ(engine::Time::scale(), 1);
  // The armour and the damage factor of the parry must be back at their neutral values, or the
  // fighter would keep them for the rest of the fight.
  EXPECT_EQ(own->SuperArmorLevel->value, 0);
  EXPECT_EQ(own->takeDamageMultiplier->value, 1);
}

TEST_F(ActionsTest, AReactionAnswersOnlyItsOwnSide) {
  const struct {
    // The parry takes 100 in full from the right, then 50 from the left, then 25, since the second
    // answered hit is halved twice. The dodge lets the hit from the right through and loses
    // nothing to the two from the left.
    const char *script, *param;
    float health;  // after one impact from the right and two from the left
  } cases[] = {
      {"ReactParry", "{direction=left,damageReduceTo=0.5,parryAnim=slash,impact=a}", 1000 - 100 - 50 - 25},
      {"ReactDodge", "{direction=left,dodgeAnim=roll}", 1000 - 100},
  };
  for (const auto& [script, param, health] : cases) {
    SCOPED_TRACE(script);
    begin_with(script, param);
    react_from_lua();
    strike(*enemy, *own, "right");
    // Time is slow already, before any hit from the left has come.
    EXPECT_EQ(engine::Time::scale(), 0.1f);
    strike(*enemy, *own, "left");
    strike(*enemy, *own, "left");
    EXPECT_EQ(own->curHealth, health);
    own->Idle();
    strike(*enemy, *own, "left");
    // Once idle he no longer reacts, so the same hit from the left costs the full 100.
    EXPECT_EQ(own->curHealth, health - 100);
  }
}

TEST_F(ActionsTest, SlowMotionsEndAtFullSpeedWhenTheyOverlapAndWhenTheirCasterGoes) {
  begin_with("ReactDodge", "{direction=left,dodgeAnim=roll}");
  react_from_lua();
  strike(*enemy, *own, "left");
  // The second hit comes 25 frames after the first, while time is still slow. At frame 48 it is
  // slow yet, and by frame 52 it runs at full speed, although the second slow motion began so much
  // later.
  run_frames(25);
  strike(*enemy, *own, "left");
  run_frames(23);
  EXPECT_EQ(engine::Time::scale(), 0.1f);
  run_frames(4);
  EXPECT_EQ(engine::Time::scale(), 1) << "with the end of the first";
  // The end of the second slow motion falls into a time that is already normal and must not
  // disturb it.
  run_frames(10);
  EXPECT_EQ(engine::Time::scale(), 1);

  strike(*enemy, *own, "left");
  ASSERT_EQ(engine::Time::scale(), 0.1f);
  // Ended in the middle of a slow motion: the time scale is global, so without a reset it would
  // slow down whatever comes next.
  end_fight();
  EXPECT_EQ(engine::Time::scale(), 1);
}

TEST_F(ActionsTest, TwoParriesDoNotAnswerEachOtherForEver) {
  begin_with("ReactParry", "{direction=left,parryAnim=slash,impact=left}");
  cast(*own, "it");
  cast(*enemy, "it");
  // The hit costs the own fighter 1 and sets off his counter, which costs the enemy 1 and sets off
  // the enemy's, which costs the own fighter another 1. There it has to stop, at 998 and 999,
  // because a further answer would call itself without end.
  strike(*enemy, *own, "left");
  EXPECT_EQ(std::pair(own->curHealth, enemy->curHealth), std::pair(998.0f, 999.0f)) << "the hit and one counter each";
}

TEST_F(ActionsTest, AGuardEndsWithTheSkillThatItWaitsFor) {
  // The cap of 5 s lies far beyond the times below, so only the enemy's skill can end the guard.
  begin_with("ReactDefence", "{maxBlockTime=5}");
  cast(*own, "it");
  enemy_ends("quick");
  // The guard outlasts the enemy's skill for a moment: it still stands after 0.44 s and is gone by
  // 0.54 s.
  run_seconds(0.44);
  EXPECT_TRUE(own->is_in<Skill>());
  run_seconds(0.1);
  EXPECT_TRUE(own->is_in<Idle>());

  begin_with("CrucialDefence", "{maxBlockTime=5,resetAnim=idle}");
  cast(*own, "it");
  // An ordinary skill does not end this guard, even a second later. The one with the special type
  // ends it within a frame.
  enemy_ends("quick");
  run_seconds(1);
  EXPECT_TRUE(own->is_in<Skill>());
  enemy_ends("reaction");
  run_frames(1);
  EXPECT_TRUE(own->is_in<Idle>());
}

TEST_F(ActionsTest, HitsKeepABlockUpUntilItsCapWhichCountsFromTheCast) {
  begin_with("Block", "{stayBlockTime=0.5,maxBlockTime=1,damageReduce=0.1}");
  // Two seconds pass before the cast. A cap of 1 s counted from the start of the fight would be
  // used up by then, and the first hit would cost the full 100.
  run_seconds(2);
  EXPECT_FALSE(can_cast(*own, "it"));
  threaten(*this);
  cast(*own, "it");
  // The hits fall at 0.3, 0.6, 0.9 and 1.2 s. Each renews the stay of 0.5 s, so the first three
  // are blocked for 10 each; the fourth comes after the cap of 1 s and costs 100, which leaves
  // 870.
  for (int hit = 0; hit < 4; ++hit) {
    run_seconds(0.3);
    strike(*enemy, *own, "left");
  }
  EXPECT_EQ(own->curHealth, 1000 - 3 * 10 - 100);
}

TEST_F(ActionsTest, AnEscapeTakesTheOnlySafeSideOrIsNotCast) {
  const std::pair<const char*, const char*> cases[] = {
      {"RollSide", "{rollLeft=roll,rollRight=roll,rollDistance=2}"},
      {"EvadeSide", "{evadeDistance=2}"},
      {"TeleportSide", "{teleportDistance=2}"},
  };
  for (const auto& [script, param] : cases) {
    for (const float safe_z : {-2.0f, 2.0f}) {
      SCOPED_TRACE(script);
      begin_with(script, param);
      // Nothing threatens him yet, and an escape is only on offer when something does.
      EXPECT_FALSE(can_cast(*own, "it"));
      // RollSide starts from the ground, so he has to be lying before it can be cast.
      if (script == std::string_view("RollSide")) knock_down(*this);
      // The zone is 5 m wide and centred 2 m off on the unsafe side. For a safe_z of -2 it spans z
      // from -0.5 to 4.5, which covers him and the spot at +2 but leaves -2 free.
      announce(*this, {0, 1, -safe_z}, {4, 2, 5}, true);
      cast(*own, "it");
      run_seconds(0.6);
      EXPECT_TRUE(near(own->position(), at(0, safe_z), 0.2f));
    }
    begin_with(script, param);
    if (script == std::string_view("RollSide")) knock_down(*this);
    // It reaches 4.5 m to each side of the enemy, so the spots 2 m to the left and right are both
    // covered.
    announce(*this, {}, {9, 9, 9}, true);
    EXPECT_FALSE(can_cast(*own, "it"));
    // Forced through its slot, the skill skips the check that has just refused it and must end by
    // itself without a move.
    fight().ActiveReactSkill(1);
    run_frames(5);
    EXPECT_TRUE(near(own->position(), at(0), 0.01f)) << "forced, it has nowhere to go";
    EXPECT_THAT(own->skillRunning, IsEmpty());
  }
}

TEST_F(ActionsTest, ATeleportBackAnswersOnlyAUnitsAttackAndStopsAtTheEdge) {
  begin_with("TeleportBack", "{teleportDistance=30}");
  // The same strip, but announced as a projectile's, which this skill does not answer.
  announce(*this, {0, 1, 0}, {4, 2, 1}, true);
  EXPECT_FALSE(can_cast(*own, "it"));
  threaten(*this);
  fight().ActiveReactSkill(1);
  // He asked for 30 m and is set down near -11.5, the edge of the ground. No frame has run since,
  // so the whole skill happens within its activation.
  EXPECT_TRUE(near(own->position(), at(-11.5f), 0.6f));
  EXPECT_THAT(own->skillRunning, IsEmpty());
}

TEST_F(ActionsTest, TheWalkingSkillsActInsideTheirActivation) {
  // SuperArmorMove is given no parameters below and finds its buff by this id, so the row has to
  // carry exactly that name.
  add_rows("buff", R"({"haste": {"Script": "DashBuff", "Param": "{moveSpeedAdd=3}"},
                       "superArmorMoveBuff": {"Script": "SuperArmorMoveBuff", "Param": "{moveSpeedMultiply=1}"}})");
  begin_with("Dash", "{dashBuff=haste}");
  // Read before the cast, since the buff changes the value at once, with no frame in between.
  const float speed = own->maxMoveSpeed->value;
  cast(*own, "it");
  EXPECT_EQ(own->maxMoveSpeed->value, speed + 3);

  // The gap of 0.25 m makes a circle of 2.25 m, which is then far enough.
  begin_with("RunAway", "{stayOutOfRange=1}");
  cast(*own, "it");
  ASSERT_TRUE(own->is_in<Move>());
  run_seconds(2);
  EXPECT_TRUE(near(own->position(), at(-2.25f), 0.6f));
  // He is far enough away now, so a second cast has nowhere to send him and leaves him idle.
  cast(*own, "it");
  EXPECT_TRUE(own->is_in<Idle>());

  begin_with("SuperArmorMove", "");
  own->WarpPosition(at(-5));
  cast(*own, "it");
  EXPECT_TRUE(own->is_in<Move>());
  EXPECT_EQ(own->SuperArmorLevel->value, 999);
  // The skill is over although he is still walking: the walk and the armour of 999 are carried by
  // the state and the buff.
  EXPECT_THAT(own->skillRunning, IsEmpty());
}

TEST_F(ActionsTest, EachPlaysItsClipsInOrderAndShakesTheCameraAtItsStrength) {
  const struct {
    const char *script, *param, *clips;
    // Stays 0 for the rows that name no shake, which thereby check that the camera keeps still.
    // GroundBlast has its collider 5 m behind the fighter so that it misses, since its shake of 6
    // is for a cast that hits nobody.
    float shake = 0;
  } cases[] = {
      {"CrucialGJDQ2", "{collider=BOX,impact=a}", "katana_skill02_1 attack1"},
      {"CrucialGJFQ2", "{collider=BOX,impact=a,impactFinal=b}", "unarmed_step_back attack1 axe_skill02_2", 10},
      {"CrucialGJPQ2", "{projectile={0,shot,0,1,1,0,0,0}}", "attack1 cannon_crucial_charge_2 cannon_crucial_charge_3"},
      {"CrucialAddBuff", "{hitTime=0.5}", "attack1 unarmed_empowered_b"},
      {"FlipForward", "{landAnimation=standUp,height=0.6,landTime=0.3}", "attack1 standUp"},
      {"GroundBlast", "{hitTime=0.3,collider={0,1,-5,1},impact=a,noHitCameraShake=6}", "attack1", 6},
      {"MeleeStunCancel", "{hitTime=0.3,collider=SPHERE,impact=a,noHitCameraShake=4}", "attack1", 4},
  };
  for (const auto& [script, param, clips, shake] : cases) {
    SCOPED_TRACE(script);
    begin_with(script, param);
    engine::Animator& animator = *own->animationController->animator;
    const std::vector<std::string> expected = split(clips, ' ');
    // The sample's fighters lack some of them.
    for (const std::string& name : expected) {
      // The added state borrows the clip of attack1. Only the names of the states are compared, so
      // it does not matter what they show.
      if (!animator.has_state(name)) animator.controller->states.push_back({.name = name, .clip = "attack1"});
    }
    const auto& camera = dynamic_cast<BattleCameraManager&>(*host->battle_camera_manager);
    std::vector<std::string> played;
    float strongest = 0;
    cast(*own, "it");
    // Ends when the fighter leaves the skill, or after 200 frames if he never does.
    for (int frame = 0; frame < 200 && own->is_in<Skill>(); ++frame) {
      // Noted only when the state changes, so a clip that lasts many frames appears once. The
      // first entry is taken before any frame runs, which catches a clip that starts with the
      // cast.
      if (played.empty() || played.back() != animator.state()) played.push_back(animator.state());
      run_frames(1);
      strongest = std::max(strongest, camera.QTENoiserAmplitude);
    }
    EXPECT_EQ(played, expected);
    // The highest value of all frames, as the shake may have faded by the end of the cast.
    EXPECT_EQ(strongest, shake);
  }
}

TEST_F(ActionsTest, AMoveWithoutTimeIsReportedAndEndsThroughIdle) {
  // Each row leaves out a time that its move cannot do without. The first Slide has no moveTime
  // and the second no damageInterval; RollToWards has a start but no stop, so no positive duration
  // results.
  const std::pair<const char*, const char*> cases[] = {
      {"Slide", "{damageInterval=0.1}"},
      {"Slide", "{moveTime=1}"},
      {"KickFlip", "{collider=BOX}"},
      {"KickHurricane", ""},
      {"RollAway", ""},
      {"RollToWards", "{moveStartTime=1}"},
  };
  for (const auto& [script, param] : cases) {
    SCOPED_TRACE(script);
    begin_with(script, param);
    cast(*own, "it");
    EXPECT_EQ(log.take_errors("lacks a positive"), 1);
    // Checked without running a frame: the refused cast must already have led back to Idle, with
    // nothing left among the running skills.
    EXPECT_TRUE(own->is_in<Idle>());
    EXPECT_THAT(own->skillRunning, IsEmpty());
  }
}

template <class Base>
void expect_classes(std::size_t count, std::string_view names) {
  std::set<std::string> found;
  for (const auto& name : split(names, ' ')) {
    // The cast fails both for a name that yields no object and for a class of another family, so a
    // name listed in the wrong group is caught too.
    const bool fits = std::dynamic_pointer_cast<Base>(Create::create_script(name)) != nullptr;
    EXPECT_TRUE(fits) << name;
    if (fits) found.emplace(name);
  }
  // Counts different names, so a name written twice cannot make up for one that is absent.
  EXPECT_EQ(found.size(), count);
}

// Data rows refer to these classes by text, so renaming one here breaks every row that uses the
// old name. A new class needs its name in the list and a higher count.
TEST_F(ActionsTest, RowsCanNameTheWholeVocabulary) {
  expect_classes<SkillData>(
      45,
      "ReactParry ReactDodge ReactDefence Block BlowCancelFlip BlowFastLand LetPlayerAttack AddBuff CastBuff DoNothing "
      "PlayEffectWhenHit ThrowProjectile ThrowProjectileWithAim MeleeAttack MeleeMultiHit MeleeMultiHit2 "
      "MeleeStunCancel MeleeWithMove CrucialAttack CrucialGJDQ2 CrucialGJFQ2 CrucialGJPQ2 CrucialProjectile "
      "CrucialAddBuff CrucialDefence RollSide RollAway RollToWards EvadeSide EvadeBack FlipForward TeleportAway "
      "TeleportBack TeleportSide RunAway Dash SuperArmorMove Slide KickFlip KickHurricane GroundBlast HellFire "
      "WallOfProtection WallOfReflection ProjectileAvoidance");
  expect_classes<SkillConditionBase>(
      15,
      "ComboSkill TargetInHit PassiveReactSkill TargetStunCondition CrucialSkill Melee InStartStage NotInStartStage "
      "HealthPercent DashCondition ProjectileExistCondition UnitBlowCondition UnitBoolStatsCondition "
      "UnitInWarningZoneCondition ReactSkill");
  expect_classes<BuffData>(
      16,
      "EmptyBuff FloatStatsModifyBuff IntStatsModifyBuff BoolStatsModifyBuff MoveSpeedBuff TimeScaleBuff "
      "DamageAbsorbBuff ProjectileMasterBuff WeaponIncreaseDamageBuff DashBuff SuperArmorMoveBuff StunBuff "
      "DefenceSkillBuff ChargeSkillFloatStatsModifyBuff ProjectileHitCurse DotDamageBuff");
  expect_classes<ProjectileData>(
      10,
      "LinearProjectile HomingProjectile CircularProjectile AntimissileProjectile ReflectProjectile HellFireProjectile "
      "ShockBurstProjectile SwampProjectile StationaryProjectile FollowCasterProjectile");
}

}  // namespace
}  // namespace kest::test
