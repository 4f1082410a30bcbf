// The AF scripts: evading, blocking, getting up, breaking a stun, and the two passives.
#include "battle/controllers/unit_ai_controller.h"
#include "skills/buffs/buff_data.h"
#include "skills/factory/create.h"
#include "skills/states/states.h"
#include "skills/zones/warning_zone.h"
#include "support/cast_test.h"

namespace kest::test {
namespace {

// The duration is far beyond what the tests run, so a stun that is gone was ended by the skill and
// did not run out.
constexpr const char* kStun = R"({"stun": {"Script": "StunBuff", "Duration": 30}})";
// The row's id must stay the one that `shoot_at_caster` asks for; the AF05 case puts this row into
// the projectile table.
constexpr const char* kBolt = R"({"bolt": {"Script": "LinearProjectile", "Param": "{impact=a}", "Sfx": "Fireball",
                                           "Collider": "{0,0,0,0,0.3}", "Duration": 3, "Movespeed": 6}})";

// A ball around `place` that the dummy strikes after `countdown`.
void lay_zone(CastTest& test, Vector3 place, float radius, float countdown = 0.8f, bool of_projectile = false) {
  // The zone is laid relative to the dummy, so the dummy's position is taken off to bring the
  // centre to `place` in the world.
  Create::WarningZoneFollowUnit(place - test.enemy->position(), {}, {}, {}, radius, *test.enemy, countdown,
                                of_projectile);
}
// The centre is where the caster stands at the time of the call, so a caster that moved first
// would have to be threatened again. The default countdown matters: with 1.5 s instead of 0.8 s
// none of the evasions is castable.
void threaten(CastTest& test) { lay_zone(test, test.own->position(), 1); }
// The same circle and countdown, flagged as a projectile's. AF06 answers this kind, while AF01,
// AF02 and AF03 answer the other.
void threaten_as_projectile(CastTest& test) { lay_zone(test, test.own->position(), 1, 0.8f, true); }
// The bolt starts five metres along x and one metre up, and the turn of 270 degrees points it back
// along -x at the caster. It is fired in the name of the dummy's last skill, so the dummy needs at
// least one.
void shoot_at_caster(CastTest& test) {
  Create::Projectile(Create::create_projectiledata("bolt"), test.at(5) + Vector3::up, Quaternion::euler(0, 270, 0),
                     *test.enemy->skills.back());
  // The bolt has to be in flight when the cast is tried, not just created.
  test.run_frames(8);
}
// Steps frame by frame, so that the cast begins as soon as the caster lies. The limit of 100
// frames keeps a blow that never gets there from hanging the run; nothing fails here, so it is
// left to the case to notice.
void knock_down(CastTest& test) {
  test.strike(*test.enemy, *test.own, "toss");
  for (int frame = 0; frame < 100 && Blow::phrase_of(*test.own) != BlowPhrase::LAY; ++frame) test.run_frames(1);
}

// `moved` is in the caster's own frame, with x to its right: AF02 and AF03 are the same step
// mirrored. AF06 slows evenly from 10 m/s to a stop between 0.2 and 0.7 s, which gives 10 * 0.5 /
// 2 = 2.5 m. In its variant both times are equal, so there is no span to move in, and the distance
// must be ignored rather than turned into an endless speed.
KEST_CAST_CASES(AFEvadeScripts,
                // 2.5 m take half a second.
                {.script = "AF01",
                 .param = "{maxMoveDistance=2.5}",
                 .arrange = threaten,
                 .phases = {0.5f, 1.5f, 1.5f},
                 .moved = forward(-2.5f)},
                {.script = "AF02",
                 .param = "{evadeDistance=2}",
                 .arrange = threaten,
                 .phases = {0, 1.5f, 1.7f},
                 .moved = Vector3{2, 0, 0}},
                {.script = "AF02", .variant = "Unthreatened", .param = "{evadeDistance=2}", .castable = false},
                {.script = "AF03",
                 .param = "{evadeDistance=2}",
                 .arrange = threaten,
                 .phases = {0, 1.5f, 1.7f},
                 .moved = Vector3{-2, 0, 0}},
                {.script = "AF05",
                 .param = "{evadeDistance=2}",
                 .rows = {{"projectile", kBolt}},
                 .arrange = shoot_at_caster,
                 .phases = {1.5f, 1.5f, 1.7f},
                 .moved = Vector3{2, 0, 0}},
                // It starts at 10 m/s.
                {.script = "AF06",
                 .param = "{moveStartTime=0.2,moveStopTime=0.7,moveDistance=2.5}",
                 .arrange = threaten_as_projectile,
                 .phases = {0.7f, 1.5f, 1.5f},
                 .moved = forward(2.5f),
                 .holds = {{Held::ProjectileProof, 0, 0.7f}}},
                {.script = "AF06",
                 .variant = "WithoutMoveTime",
                 .param = "{moveStartTime=0.2,moveStopTime=0.2,moveDistance=2.5}",
                 .arrange = threaten_as_projectile,
                 .phases = {0.2f, 1.5f, 1.5f}});

// AF08 holds its block for `stayBlockTime`, 0.9 s, as long as the time in its slot is below
// `maxBlockTime`. In the variant that time is used up before the cast, and only the 0.4 s of
// `firstBlockTime` are left.
KEST_CAST_CASES(AFDefenceScripts,
                {.script = "AF07",
                 .param = "{groundFrictionIncrease=2}",
                 .unwalkable = 0.5f,
                 .rows = {{"impact", R"({"toss": {"blow": [0, 1]}})"}},
                 .arrange = knock_down,
                 .phases = {0.5f, 0.5f, 0.5f},
                 .holds = {{Held::Lying, 0, 0.5f}},
                 .time_slack = 0.02f},
                {.script = "AF08",
                 .param = "{firstBlockTime=0.4,stayBlockTime=0.9,maxBlockTime=9,damageReduce=0.25}",
                 .arrange = threaten,
                 .phases = {0.9f, 0.9f, 0.9f},
                 .holds = {{Held::SuperArmor, 0, 0.9f}, {Held::DamageFactor, 0, 0.9f}, {Held::Listener, 0, 0.9f}}},
                {.script = "AF08",
                 .variant = "LongInItsSlot",
                 .param = "{firstBlockTime=0.4,stayBlockTime=0.9,maxBlockTime=1,damageReduce=0.25}",
                 .arrange =
                     [](CastTest& test) {
                       // The wait equals `maxBlockTime`. It must come before the zone is laid,
                       // whose countdown of 0.8 s would otherwise be over by the time of the cast.
                       test.run_seconds(1);
                       threaten(test);
                     },
                 .phases = {0.4f, 0.4f, 0.4f}},
                {.script = "AF10",
                 .param = "{castEffect=GLOW,hitTime=0.4,collider=SPHERE,noHitCameraShake=5,impact=a}",
                 .rows = {{"buff", kStun}},
                 .arrange = [](CastTest& test) { test.own->AddBuff(Create::create_buff("stun")); },
                 .hits = {{0.4f, "a"}},
                 .phases = {0.4f, 0.4f, 1.5f},
                 .holds = {{Held::SuperArmor, 0, 0.4f}, {Held::Zone, 0, 0.4f}, {Held::Buff, 0, 0.4f}},
                 .may_leave = {Held::Buff, Held::Effect}});

// Each AI test first calls `face_swing_with`, which leaves both fighters idle, and then starts the
// threat itself. The tests of the passives build their own fights without the AI.
class AFScripts : public CastTest {
 protected:
  // Only the own fighter is run by the AI. The enemy's swing takes 100 health 0.6 s after its cast.
  void face_swing_with(const std::string& script, const std::string& param) {
    // `cut` takes the full 100 health, so a blocked hit can be told from an open one by the health
    // that is left.
    add_rows("impact", R"({"cut": {"damage_pct": 1, "hit": "{1,1}"}, "toss": {"blow": [4, 2.4]}})");
    add_skill("swing", "MeleeAttack", "{hitTime=0.6,collider={0,1,1,1,2,2},impact=cut}");
    add_skill("answer", script, expand(param), R"({"ForbidMoveTime": 0.3})");
    begin_fight({.skills = {"answer"}}, {.skills = {"swing"}}, AI::On);
    // The AI was turned on for the whole fight. The dummy's is switched off and `Idle` drops
    // whatever it may have begun, so it swings only when a test says so.
    enemy->node().get<UnitAIController>()->set_enabled(false);
    enemy->Idle();
    run_seconds(0.5);
    // The AI must hold its answer back while nothing threatens it, or a later answer would prove
    // nothing.
    ASSERT_FALSE(answers());
  }
  // Any running skill counts, which is enough because "answer" is the only one the own fighter
  // has.
  bool answers() const { return own->is_in<Skill>(); }
};

TEST_F(AFScripts, TheAISidestepsASwing) {
  face_swing_with("AF02", "{evadeDistance=2}");
  cast(*enemy, "swing");
  run_seconds(0.8);
  // The caster faces along x, so two metres to its right is z = -2. By 0.8 s the swing's hit at
  // 0.6 s has come and gone.
  EXPECT_NEAR(own->position().z, at(0, -2).z, 0.2);
  EXPECT_TRUE(damages.empty());
}

TEST_F(AFScripts, TheAIBlocksASwingAndEachHitKeepsTheBlockUp) {
  // `firstBlockTime` is longer than the whole test, so the end of the block can only come from
  // `stayBlockTime`, counted from the last hit.
  face_swing_with("AF08", "{firstBlockTime=5,stayBlockTime=0.5,maxBlockTime=9,damageReduce=0.25}");
  cast(*enemy, "swing");
  run_seconds(1);
  // The block multiplies the damage by `damageReduce`: 1000 - 100 * 0.25 = 975.
  EXPECT_EQ(own->curHealth, 975);
  // The swing landed at 0.6 s, so by itself it would keep the block up until 1.1 s. This hit at 1
  // s extends that to 1.5 s, which the checks at 1.4 s and 1.6 s enclose.
  strike(*enemy, *own, "cut");
  run_seconds(0.4);
  EXPECT_TRUE(answers());
  run_seconds(0.2);
  EXPECT_FALSE(answers());
  strike(*enemy, *own, "cut");
  // The second hit was blocked and left 950; this one meets no block and takes the full 100.
  EXPECT_EQ(own->curHealth, 850);
}

// The flight lasts 0.8 s and ends at 5 m/s, which friction stops after 0.6 m. Left alone, it would lie for 0.8 s.
TEST_F(AFScripts, TheAIGetsUpOnlyOnceItLies) {
  face_swing_with("AF07", "{groundFrictionIncrease=1}");
  const Vector3 start = own->position();
  own->TakeSkillImpact(*Create::create_impact("toss"), Quaternion::euler(0, 270, 0), *enemy->skills.front());
  run_seconds(0.7);
  EXPECT_TRUE(own->is_in<Blow>());
  // Left alone it would rise after 0.8 + 0.8 = 1.6 s. An answer by 1 s must therefore be the AI's.
  ASSERT_TRUE(run_until([&] { return answers(); }, 0.3));
  ASSERT_TRUE(run_until([&] { return !answers(); }, 0.4));
  // Four metres of flight, 0.8 s at 5 m/s, and 0.6 m of sliding.
  EXPECT_NEAR(start.x - own->position().x, 4.6, 0.25);
}

TEST_F(AFScripts, TheAIBreaksAStunAndKeepsItsOtherBuffs) {
  add_rows("buff", kStun);
  face_swing_with("AF10", "{hitTime=0.4,collider={0,1,0,2},impact=cut}");
  const auto mark = own->AddBuff(Create::create_buff("mark"));
  own->AddBuff(Create::create_buff("stun"));
  // The skill strikes 0.4 s after its cast, which leaves the AI 0.3 s to choose it while stunned.
  run_seconds(0.7);
  EXPECT_FALSE(own->isStun->value);
  EXPECT_FALSE(mark->ended());
  EXPECT_EQ(enemy->curHealth, 900);
}

TEST_F(AFScripts, EachEvasionAnswersItsOwnKindOfZoneAndNeedsSafeGround) {
  const std::vector<std::string> ids{"AF01", "AF02", "AF03", "AF05", "AF06"};
  add_skill("AF01", "AF01", "{maxMoveDistance=3}");
  for (const char* id : {"AF02", "AF03", "AF05"}) add_skill(id, id, "{evadeDistance=3}");
  add_skill("AF06", "AF06", "{moveDistance=3}");
  // Both kinds of zone lie on the caster, so every zone-driven evasion has its reason to go; the
  // third covers the spot where one of them would end. It is a projectile's zone, yet it also
  // rules out AF01 and AF02, so the landing spot must be free of either kind.
  const auto also_at = [this](float x, float z) {
    threaten(*this);
    threaten_as_projectile(*this);
    lay_zone(*this, at(x, z), 1, 0.8f, true);
  };
  // The expected text lists the castable ids in the order of `ids`, each followed by a space. AF05
  // is in none of them, as no projectile is in flight here.
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[this] { threaten(*this); }, "AF01 AF02 AF03 "},  {[this] { threaten_as_projectile(*this); }, "AF06 "},
      {[this] { lay_zone(*this, at(0), 1, 1.5f); }, ""}, {[&] { also_at(-3, 0); }, "AF02 AF03 AF06 "},
      {[&] { also_at(0, -3); }, "AF01 AF03 AF06 "},      {[&] { also_at(3, 0); }, "AF01 AF02 AF03 "},
  };
  for (const auto& [arrange, expected] : cases) {
    begin_fight({.x = 0.0f, .skills = ids}, {.x = 6.0f});
    arrange();
    std::string castable;
    // Asking does not cast, so all five are judged against the same zones.
    for (const std::string& id : ids) castable += can_cast(*own, id) ? id + " " : "";
    EXPECT_EQ(castable, expected);
    end_fight();
  }
}

TEST_F(AFScripts, AF04DodgesFromItsSlotUntilItIsDeactivated) {
  add_skill("dodge", "AF04");
  begin_fight({.skills = {"dodge"}});
  EXPECT_TRUE(own->isDodgeProjectile->value);
  EXPECT_FALSE(can_cast(*own, "dodge"));
  // The dodge came with the slot and not with a cast, so deactivating the skill has to take it
  // back.
  skill_of(*own, "dodge").Deactive();
  EXPECT_FALSE(own->isDodgeProjectile->value);
}

TEST_F(AFScripts, AF09DashesAfterAnUnbrokenRun) {
  add_rows("buff", R"({"dash": {"Script": "DashBuff", "Param": "{moveSpeedAdd=3}"}})");
  add_skill("sprint", "AF09", "{dashBuff=dash,startDashDistance=4}");
  begin_fight({.skills = {"sprint"}});
  // The event carries the metres run since the last one, so the skill has to add them up itself.
  const auto ready_after = [&](float metres) {
    run_frames(2);
    own->event_manager().Post(XEvent::OnMoveDistance, metres);
    return can_cast(*own, "sprint");
  };
  EXPECT_FALSE(ready_after(3));
  // Without this stop the next three metres would make six and pass the four needed. With it the
  // count starts again: 3 is too little, and 3 + 1 = 4 is just enough.
  own->event_manager().Post(XEvent::OnMoveStop);
  EXPECT_FALSE(ready_after(3));
  EXPECT_TRUE(ready_after(1));
  const float speed = own->maxMoveSpeed->value;
  cast(*own, "sprint");
  EXPECT_EQ(own->maxMoveSpeed->value, speed + 3);
  // Nine metres are more than twice the distance needed, yet the skill must not be ready again
  // right after its cast.
  EXPECT_FALSE(ready_after(9));
}

TEST_F(AFScripts, AF09StopsListeningWhenItsFighterIsCleared) {
  add_skill("sprint", "AF09");
  begin_fight({.skills = {"sprint"}}, {.skills = {"sprint"}});
  // This handle keeps the dummy's skill alive beyond `Clear`. The listener must therefore go when
  // the fighter is cleared, not when the skill is destroyed.
  const auto held_by_a_script = enemy->skills.front();
  for (const auto& unit : {own, enemy}) {
    const XEventSystem& bus = unit->event_manager();
    // Without a listener to begin with, the check after `Clear` would pass for nothing.
    ASSERT_TRUE(bus.GetEventList(XEvent::OnMoveDistance));
    unit->Clear();
    EXPECT_FALSE(bus.GetEventList(XEvent::OnMoveDistance));
  }
}

}  // namespace
}  // namespace kest::test
