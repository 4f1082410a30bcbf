// The lunging strikes, and those of the AJ, AP and JM fighters.
#include "support/cast_test.h"

namespace kest::test {
namespace {

// BOX and GLOW are placeholders that expand() replaces before the skill row is made; BOX becomes a
// box of 40 by 40 by 40, so large that reach does not decide the hit times. The letters show which
// parameter a hit came from: with kTwo, "a" is impact and "b" is impactFinal.
const std::string kOne = "{collider=BOX,impact=a}";
const std::string kTwo = "{collider=BOX,impact=a,impactFinal=b}";
const std::string kThree = "{collider=BOX,impact1=a,impact2=b,impact3=c}";
const std::string kFour = "{castEffect=GLOW,collider=BOX,impact1=a,impact2=b,impact3=c,impact4=d}";
// Charge and cast effect are the same GLOW here, so Held::Effect spans whichever of the two is
// showing.
const std::string kChargedOne = "{chargeEffect=GLOW,castEffect=GLOW,collider=BOX,impact=a}";
const std::string kChargedTwo = "{chargeEffect=GLOW,castEffect=GLOW,collider=BOX,impact=a,impactFinal=b}";

// The three phases are the times at which the back swing, the combo window and the finish are
// first seen. KSF02 hits with "a" from 0.7 s to 1.1 s in steps of 0.1 s, then with "b" at 1.4 s,
// where its dash ends and its back swing begins. LH01 sets unwalkable to 2.1 s and expects the
// three phases together at that time. Kinds that a case leaves out of holds are not compared.
KEST_CAST_CASES(LungeStrikes,
                {.script = "KSF00",
                 .param = kChargedOne,
                 .hits = {{0.7f, "a"}},
                 .phases = {0.7f, 1.5f, 1.7f},
                 .moved = forward(0.5f),
                 .holds = {{Held::Effect, 0, 0.4f}, {Held::Dash, 0.4f, 0.7f}}},
                {.script = "KSF02",
                 .param = kChargedTwo,
                 .hits = {{0.7f, "a"}, {0.8f, "a"}, {0.9f, "a"}, {1.0f, "a"}, {1.1f, "a"}, {1.4f, "b"}},
                 .phases = {1.4f, 1.5f, 1.7f},
                 .moved = forward(4),
                 .holds = {{Held::Effect, 0, 0.7f}, {Held::Dash, 0.7f, 1.4f}}},
                {.script = "KSF04",
                 .param = kChargedTwo,
                 .hits = {{0.7f, "a"}, {1.2f, "b"}},
                 .phases = {1.2f, 1.5f, 1.7f},
                 .moved = forward(0.5f),
                 .holds = {{Held::Effect, 0, 0.7f}}},
                {.script = "KSF05",
                 .param = kChargedOne,
                 .hits = {{0.7f, "a"}},
                 .phases = {0.7f, 1.5f, 1.7f},
                 .moved = forward(0.5f),
                 .holds = {{Held::Effect, 0, 0.7f}}},
                {.script = "LH01",
                 .param = "{castEffect=GLOW,collider=BOX,impact=a,impactFinal=b}",
                 .unwalkable = 2.1f,
                 .hits = {{0.65f, "a"}, {1.5f, "b"}},
                 .phases = {2.1f, 2.1f, 2.1f},
                 .moved = forward(1.1f),
                 .holds = {{Held::Effect, 0, 2.1f}, {Held::Dash, 0.55f, 1.95f}}},
                {.script = "LH07",
                 .param = "{chargeEffect=GLOW,collider=BOX,impact=a}",
                 .hits = {{0.8f, "a"}, {0.9f, "a"}, {1.0f, "a"}, {1.1f, "a"}, {1.2f, "a"}},
                 .phases = {1.5f, 1.5f, 1.5f},
                 .moved = forward(5),
                 .holds = {{Held::Effect, 0, 0.7f}, {Held::Dash, 0.7f, 1.2f}}});

// AJ01 lands its hit at 0.31 s, when its dash of 0.2 s is already over. In AJ06 the back swing
// comes at 1.5 s although the last hit falls at 1.45 s, so it cannot be derived from the hits.
KEST_CAST_CASES(AjStrikes,
                {.script = "AJ01",
                 .param = kOne,
                 .hits = {{0.31f, "a"}},
                 .phases = {0.31f, 1.5f, 1.5f},
                 .moved = forward(4.5f),
                 .holds = {{Held::Dash, 0, 0.2f}}},
                {.script = "AJ02", .param = kTwo, .hits = {{0.3f, "a"}, {0.6f, "b"}}, .phases = {0.6f, 1.5f, 1.7f}},
                {.script = "AJ03", .param = kTwo, .hits = {{0.35f, "a"}, {0.55f, "b"}}, .phases = {0.55f, 1.5f, 1.7f}},
                {.script = "AJ04",
                 .param = kTwo,
                 .hits = {{0.35f, "a"}, {1.3f, "b"}},
                 .phases = {1.3f, 1.5f, 1.7f},
                 .moved = forward(2.5f)},
                {.script = "AJ05",
                 .param = "{collider=BOX,impact1=a,impact2=b}",
                 .hits = {{0.35f, "a"}, {0.9f, "b"}},
                 .phases = {0.9f, 1.5f, 1.7f},
                 .moved = forward(2)},
                {.script = "AJ06",
                 .param = kFour,
                 .hits = {{0.3f, "a"}, {0.65f, "b"}, {1.1f, "c"}, {1.45f, "d"}},
                 .phases = {1.5f, 1.5f, 1.5f},
                 .moved = forward(2),
                 .holds = {{Held::Effect, 0, 1.5f}}});

// AP01 has no collider and lists no hits: a single recorded hit fails it, and with none recorded
// check() skips the passes that interrupt inside a hit. AP04 has unwalkable at 1.8 s, past its
// fourth hit at 1.58 s, and its three phases fall together there.
KEST_CAST_CASES(ApScripts, {.script = "AP00", .param = kOne, .hits = {{0.45f, "a"}}, .phases = {1.5f, 1.5f, 1.5f}},
                {.script = "AP01",
                 .param = "{castEffect=GLOW}",
                 .phases = {0.4f, 1.5f, 1.7f},
                 .moved = forward(3),
                 .holds = {{Held::Effect, 0, 1.7f}, {Held::Dash, 0, 0.4f}}},
                {.script = "AP02", .param = kOne, .hits = {{0.35f, "a"}, {0.5f, "a"}}, .phases = {0.5f, 1.5f, 1.5f}},
                {.script = "AP03",
                 .param = kTwo,
                 .hits = {{0.35f, "a"}, {0.5f, "a"}, {1.0f, "b"}},
                 .phases = {1.5f, 1.5f, 1.5f},
                 .moved = forward(1)},
                {.script = "AP04",
                 .param = kFour,
                 .unwalkable = 1.8f,
                 .hits = {{0.25f, "a"}, {0.55f, "b"}, {0.9f, "c"}, {1.58f, "d"}},
                 .phases = {1.8f, 1.8f, 1.8f},
                 .moved = forward(2),
                 .holds = {{Held::Effect, 0, 1.8f}}});

// JM02 carries the caster 2 m back, hence forward(-2). With armour on the dummy the fifth hit,
// "b", must not come. That armour is added in the name of the caster, not of the skill, so it does
// not count as Held::VictimHold. In JM09 the effect span ends at 0.5 s because glows() looks for
// the Charge effect alone and does not notice Blast.
KEST_CAST_CASES(
    JmScripts,
    {.script = "JM02",
     .param = "{castEffect=GLOW,collider=BOX,impact1=a,impact2=b}",
     .hits = {{0.5f, "a"}, {0.7f, "a"}, {0.9f, "a"}, {1.1f, "a"}, {1.4f, "b"}},
     .phases = {1.5f, 1.5f, 1.5f},
     .moved = forward(-2),
     .holds = {{Held::AimLock, 0.3f, 1.1f}, {Held::VictimGrabbed, 1.1f, 1.4f}, {Held::VictimCarried, 1.1f, 1.4f}},
     .may_leave = {Held::Effect}},
    {.script = "JM02",
     .variant = "Armoured",
     .param = "{collider=BOX,impact1=a,impact2=b}",
     .arrange = [](CastTest& test) { test.enemy->SuperArmorLevel->Add(1, *test.own); },
     .hits = {{0.5f, "a"}, {0.7f, "a"}, {0.9f, "a"}, {1.1f, "a"}},
     .phases = {1.5f, 1.5f, 1.5f},
     .moved = forward(-2),
     .holds = {{Held::AimLock, 0.3f, 1.1f}}},
    {.script = "JM05", .param = kOne, .hits = {{0.5f, "a"}}, .phases = {1.5f, 1.5f, 1.5f}, .moved = forward(3)},
    // The slide starts at 11 m/s. The box reaches the dummy after 1.2 m: 1 m is covered at 0.5 s, 1.4 m at 0.55 s.
    {.script = "JM05",
     .variant = "SecondChance",
     .param = "{collider={0,1,0,2,2,2},impact=a}",
     .dummy_at = 2.7f,
     .hits = {{0.55f, "a"}},
     .phases = {1.5f, 1.5f, 1.5f},
     .moved = forward(3)},
    {.script = "JM09",
     .param = "{chargeEffect=GLOW,castEffect=Blast,collider=SPHERE,impact=a}",
     .hits = {{0.5f, "a"}, {0.7f, "a"}, {0.9f, "a"}, {1.1f, "a"}},
     .phases = {1.5f, 1.5f, 1.5f},
     .holds = {{Held::Effect, 0, 0.5f}}});

// Times such as 0.47 s lie between two frames of 0.02 s, and on_time() accepts the hit at 0.48 s.
// AJ24 starts a dash with its second hit at 0.72 s; may_leave pardons it when an interrupted pass
// finds it still running.
KEST_CAST_CASES(StrikesAndDash,
                {.script = "AJ21",
                 .param = kTwo,
                 .hits = {{0.47f, "a"}, {0.78f, "b"}},
                 .phases = {0.78f, 1.5f, 1.5f},
                 .moved = forward(4.5f),
                 .holds = {{Held::Dash, 0, 0.2f}}},
                {.script = "AJ22",
                 .param = kTwo,
                 .hits = {{0.3f, "a"}, {0.6f, "a"}, {1.1f, "b"}},
                 .phases = {1.1f, 1.5f, 1.7f},
                 .moved = forward(2)},
                {.script = "AJ23",
                 .param = kTwo,
                 .hits = {{0.35f, "a"}, {0.55f, "a"}, {0.9f, "b"}},
                 .phases = {0.9f, 1.5f, 1.7f},
                 .moved = forward(2)},
                {.script = "AJ24",
                 .param = kThree,
                 .unwalkable = 2.1f,
                 .hits = {{0.27f, "a"}, {0.72f, "b"}, {1.6f, "c"}},
                 .phases = {1.6f, 2.1f, 2.1f},
                 .moved = forward(3.5f),
                 .holds = {{Held::Dash, 0.72f, 0.92f}},
                 .may_leave = {Held::Dash}},
                // The last slide replaces the second when that has covered 0.6 m.
                {.script = "AJ25",
                 .param = kThree,
                 .hits = {{0.35f, "a"}, {0.8f, "b"}, {1.3f, "c"}},
                 .phases = {1.32f, 1.5f, 1.7f},
                 .moved = forward(2.1f)},
                {.script = "AP21",
                 .param = "{castEffect=GLOW}",
                 .phases = {0.3f, 1.5f, 1.7f},
                 .moved = forward(3.5f),
                 .holds = {{Held::Effect, 0, 1.7f}, {Held::Dash, 0, 0.2f}},
                 .move_slack = 0.4f},
                {.script = "AP22", .param = kOne, .hits = {{0.35f, "a"}, {0.75f, "a"}}, .phases = {0.75f, 1.5f, 1.5f}},
                {.script = "AP23", .param = kOne, .hits = {{0.2f, "a"}}, .phases = {0.2f, 1.5f, 1.5f}});

using StrikeScripts = CastTest;

// The skills are asked for their conditions and not cast, so they get a collider but no impact.
// Each script serves as its own skill id.
TEST_F(StrikeScripts, EachAsksForItsOwnKindOfEnemy) {
  const std::vector<std::string> standing = {"KSF04", "AJ02", "AJ03", "AJ04", "AJ05", "AP00", "AP02", "AP03", "AJ22",
                                             "AJ23",  "AJ24", "AP22", "AP23", "AJ07", "AJ26", "AJ27", "AP24"};
  const std::vector<std::string> in_reach = {"KSF00", "KSF05", "LH01"};
  std::vector<std::string> all = standing;
  all.insert(all.end(), in_reach.begin(), in_reach.end());
  for (const std::string& script : all) add_skill(script, script, expand("{collider=BOX}"));
  add_rows("impact", R"({"launch": {"blow": [0.1, 1]}})");
  begin_fight({.skills = all});
  run_frames(2);

  for (const std::string& script : all) EXPECT_TRUE(can_cast(*own, script)) << script;
  own->nearestEnemyInMeleeRange = false;
  // CheckCondition() is asked directly, with no frame run since the flag was cleared.
  for (const std::string& script : all) EXPECT_FALSE(skill_of(*own, script).CheckCondition()) << script;
  // The blow tells the two lists apart: the standing group refuses a launched enemy, the in_reach
  // group still accepts it.
  strike(*own, *enemy, "launch");
  for (const std::string& script : standing) EXPECT_FALSE(can_cast(*own, script)) << script;
  for (const std::string& script : in_reach) EXPECT_TRUE(can_cast(*own, script)) << script;
}

// The caster is moved 3 m to the side of the spot where the dummy stood at the cast, and the dummy
// to x = -5. A slide of 2 m from (1.2, -3) towards the old spot (1.2, 0) ends at (1.2, -1).
// Following the dummy would pull x below 1.2, and keeping the first heading would leave z at -3;
// both miss the tolerance of 0.2.
TEST_F(StrikeScripts, AJ23SlidesToWhereItsTargetStood) {
  add_skill("combo", "AJ23", expand(kTwo));
  begin_fight({.x = 0.0f, .skills = {"combo"}}, {.x = 1.2f});
  cast(*own, "combo");
  enemy->WarpPosition(at(-5));
  own->WarpPosition(at(1.2f, -3));
  // The last hit of AJ23 falls at 0.9 s, so 1.6 s gives its slides time to end.
  run_seconds(1.6);
  EXPECT_TRUE(near(own->position(), at(1.2f, -1), 0.2f));
}

}  // namespace
}  // namespace kest::test
