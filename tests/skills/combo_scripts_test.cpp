// The counter stances, AR05, and the PG, QM, XS, SJG, WSD, J, TEST and TESTA scripts.
//
// Places are (right, up, forward) from the caster's start. A slide of d starts at v = sqrt(40 d), and has covered
// v t - 10 t^2 after t.
#include "battle/controllers/unit_weapon_controller.h"
#include "battle/controllers/weapon.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "skills/buffs/buff_data.h"
#include "skills/factory/create.h"
#include "skills/states/states.h"
#include "support/cast_test.h"

namespace kest::test {
namespace {

// BOX and GLOW are words for `expand` to replace, so a test that adds a skill by hand has to pass
// these strings through it.
constexpr const char* kOneHit = "{collider=BOX,impact=a}";
constexpr const char* kTwoHits = "{collider=BOX,impact=a,impactFinal=b}";
constexpr const char* kThreeHits = "{collider=BOX,impact1=a,impact2=b,impact3=c}";
// Times and impacts are matched by position: `impact` lands at 0.6 s and `impactFinal` at 0.9 s.
constexpr const char* kListedHits = "{collider=BOX,hitTime={0.6,0.9},impact=a,impactFinal=b}";
// The box is set 1 m forward of the caster instead of around it, so a dummy behind the caster's
// back is not hit.
constexpr const char* kHitAhead = "{collider={0,1,1,2,2,2},impact=a}";
// Effects that are legal keys but never shown are given as GLOW too: they would be left behind.
constexpr const char* kCharged = "{chargeEffect=GLOW,castEffect=GLOW,collider=BOX,impact=a}";
constexpr const char* kChargedTwice = "{chargeEffect=GLOW,castEffect=GLOW,collider=BOX,impact=a,impactFinal=b}";
// The projectile list is read in groups of eight: a time, a row id and six numbers. Here the times
// count from the end of the charge effect, not from the start of the cast. XS_R1 ends its effect
// at 1.15 s and fires at 1.25 and 1.4; TESTA_8 ends its own at 0.8 s and fires at 0.9 and 1.05.
constexpr const char* kCannon =
    "{chargeEffect=GLOW,castEffect=GLOW,impact=a,projectile={0.1,shot,0,1,1,0,0,0,0.25,shot,0,1,1,0,0,0}}";
// The same groups of eight, but QM06 fires at exactly these times from the start of its cast: two
// shots together at 0.8 s and one at 1 s.
constexpr const char* kSpinningShots =
    "{chargeEffect=GLOW,castEffect=GLOW,projectile={0.8,shot,0,1,1,0,0,0,0.8,shot,0,1,1,0,0,0,1,shot,0,1,1,0,0,0}}";
constexpr const char* kPounding = "{castEffect=GLOW,collider=BOX,impact1=a,impact2=b,impact3=c,impact4=d}";
// The charge, the leap and the rise add up to 0.3 + 0.5 + 0.2 = 1 s before the dive. The caster
// counts as flying from 0.3 s, when the charge is over.
constexpr const char* kSmash =
    "{chargeTime=0.3,flyTime1=0.5,flyTime2=0.2,verticalV1=10,verticalV2=5,downV2=15,castEffect={Dust,Origin},"
    "collider={0,0,0,1},impact=a}";

// The seven hits of one AR05 cast. `impact3` lands four times, 0.1 s apart, and the other three
// impacts once each. A later test uses the length of this list to count the damage on two enemies.
const std::vector<HitAt> kPoundingHits = {{0.3f, "a"}, {0.95f, "b"}, {1.8f, "c"}, {1.9f, "c"},
                                          {2, "c"},    {2.1f, "c"},  {4.3f, "d"}};

// The caster faces along x, so its right is negative z. Both units are moved together, which keeps
// the dummy 1.2 m ahead and changes only the room on the right.
void move_to_the_right_edge(CastTest& test) {
  test.own->WarpPosition(test.at(0, -10.8f));
  test.enemy->WarpPosition(test.at(1.2f, -10.8f));
}

// GJLHF strikes twice with `impact` before `impactFinal`, and its buff goes with that last hit at
// 1.1 s. In GJLHQ the single hit at 0.7 s ends both the effect and the buff.
KEST_CAST_CASES(CounterStances,
                // The clock begins again after the stance.
                {.script = "GJLHF",
                 .param = "{buff=mark,damageReduceBuff=mark2,collider=BOX,impact=a,impactFinal=b}",
                 .hits = {{0.3f, "a"}, {0.6f, "a"}, {1.1f, "b"}},
                 .phases = {1.5f, 1.5f, 1.5f},
                 .moved = forward(2),
                 .holds = {{Held::Buff, 0, 1.1f}}},
                {.script = "GJLHP",
                 .param = "{castEffect=GLOW,collider=BOX,impact=a,impactFinal=b}",
                 .unwalkable = 2.2f,
                 .hits = {{0.65f, "a"}, {1.5f, "b"}},
                 .phases = {2.2f, 2.2f, 2.2f},
                 .moved = forward(1.1f),
                 .holds = {{Held::Effect, 0, 1.55f}, {Held::Dash, 0.55f, 1.95f}}},
                {.script = "GJLHQ",
                 .param = "{buff=mark,chargeEffect=GLOW,castEffect=GLOW,collider=BOX,impact=a}",
                 .hits = {{0.7f, "a"}},
                 .phases = {1.5f, 1.5f, 1.5f},
                 .moved = forward(0.5f),
                 .holds = {{Held::Effect, 0, 0.7f}, {Held::Buff, 0, 0.7f}}});

// In these four the first phase is the time of the last hit, and the other two are 1.5 and 1.7 s
// throughout. For PG_Fu hitTime=0.6 sets the hit and that phase, and the effect and the zone end
// with it.
KEST_CAST_CASES(
    PG,
    // To (-1, 0, 1.7), and from there 1 m back at the dummy as it lay at 0.3 s.
    {.script = "PG_Dao",
     .param = "{spinAnim=spin,collider=BOX,impact=a}",
     .hits = {{0.5f, "a"}},
     .phases = {0.5f, 1.5f, 1.7f},
     .moved = Vector3{-0.05f, 0, 1.35f},
     .holds = {{Held::NoCollision, 0, 0.2f}}},
    {.script = "PG_Fu",
     .param = "{chargeEffect=GLOW,castEffect={Dust,Origin},hitTime=0.6,collider=BOX,impact=a}",
     .columns = R"({"SpecialType": "{DaZhao}"})",
     .hits = {{0.6f, "a"}},
     .phases = {0.6f, 1.5f, 1.7f},
     .holds = {{Held::TimeScale, 0, 0}, {Held::Effect, 0, 0.6f}, {Held::Zone, 0, 0.6f}}},
    {.script = "PG_Gun", .param = kTwoHits, .hits = {{0.2f, "a"}, {0.5f, "b"}}, .phases = {0.5f, 1.5f, 1.7f}},
    {.script = "PG_Quan", .param = kTwoHits, .hits = {{0.5f, "a"}, {1, "b"}}, .phases = {1, 1.5f, 1.7f}});

// With the dummy at 1.7 m the lunge of QM03 gets only 0.65 m and stops about 1 m short of it,
// while the hits keep their times. QM06 steps 2 m to the right, or 2 m to the left when the edge
// blocks the right; the metre forward and the shots stay the same.
KEST_CAST_CASES(QM,
                // The lunge is cut after 0.15 s.
                {.script = "QM03",
                 .param = kThreeHits,
                 .dummy_at = 6,
                 .hits = {{0.65f, "a"}, {0.68f, "b"}, {0.71f, "c"}},
                 .phases = {1.5f, 1.5f, 1.5f},
                 .moved = forward(1.85f),
                 .holds = {{Held::AimLock, 0, 0.45f}}},
                {.script = "QM03",
                 .variant = "StopsAtTheTarget",
                 .param = kThreeHits,
                 .dummy_at = 1.7f,
                 .hits = {{0.65f, "a"}, {0.68f, "b"}, {0.71f, "c"}},
                 .phases = {1.5f, 1.5f, 1.5f},
                 .moved = forward(0.65f)},
                // To (2, 0, 1), then 4 m through the dummy.
                {.script = "QM04",
                 .param = "{chargeEffect=GLOW,stepAnim=roll,collider=BOX,impact=a}",
                 .hits = {{1.05f, "a"}},
                 .phases = {1.5f, 1.5f, 1.5f},
                 .moved = Vector3{-1.98f, 0, 1.4f},
                 .holds = {{Held::NoCollision, 0.1f, 0.2f}, {Held::Effect, 0.3f, 0.7f}}},
                {.script = "QM06",
                 .param = kSpinningShots,
                 .shots = {0.8f, 0.8f, 1},
                 .phases = {1.5f, 1.5f, 1.5f},
                 .moved = Vector3{2, 0, 1},
                 .holds = {{Held::NoCollision, 0.1f, 0.5f}, {Held::Effect, 0.5f, 1.5f}}},
                {.script = "QM06",
                 .variant = "WalledOnTheRight",
                 .param = kSpinningShots,
                 .arrange = move_to_the_right_edge,
                 .shots = {0.8f, 0.8f, 1},
                 .phases = {1.5f, 1.5f, 1.5f},
                 .moved = Vector3{-2, 0, 1}});

// The second hit at 0.95 s seizes the victim and the last one at 4.3 s lets it go, so the three
// Victim holds span exactly that time. The dash covers the four quick hits between 1.8 and 2.1 s.
// The effect and the close-up last until 5 s, past the throw.
KEST_CAST_CASES(PoundingGrab, {.script = "AR05",
                               .param = kPounding,
                               .unwalkable = 5.4f,
                               .hits = kPoundingHits,
                               .phases = {4.3f, 5, 5.4f},
                               .moved = forward(0.8f),
                               .holds = {{Held::TimeScale, 0, 0},
                                         {Held::Effect, 0, 5},
                                         {Held::CloseUp, 1.1f, 5},
                                         {Held::Dash, 1.8f, 2.3f},
                                         {Held::VictimHold, 0.95f, 4.3f},
                                         {Held::VictimGrabbed, 0.95f, 4.3f},
                                         {Held::VictimCarried, 0.95f, 4.3f}}});

// XS_R1 retreats, hence the negative distance. Its effect begins at 0.45 s, as the dash ends, and
// the shots are counted from the end of that effect.
KEST_CAST_CASES(XS,
                {.script = "XS_L4",
                 .param = "{collider=BOX,impact1=a,impact2=b}",
                 .hits = {{0.35f, "a"}, {0.9f, "b"}},
                 .phases = {0.9f, 1.5f, 1.7f},
                 .moved = forward(2)},
                {.script = "XS_R1",
                 .param = kCannon,
                 .shots = {1.25f, 1.4f},
                 .phases = {1.4f, 1.5f, 1.5f},
                 .moved = forward(-4),
                 .holds = {{Held::Dash, 0.15f, 0.45f}, {Held::Effect, 0.45f, 1.15f}}});

// For SJG00 the net distance is 1.4 m forward less a slide of 2 m back, which makes -0.6. SJG00
// and SJG05 use `impact` for their first two hits and `impactFinal` only for the last.
KEST_CAST_CASES(
    SJG,
    // The dashes carry it 1.4 m, past the dummy, so the slide goes back.
    {.script = "SJG00",
     .param = kTwoHits,
     .hits = {{0.2f, "a"}, {0.4f, "a"}, {0.8f, "b"}},
     .phases = {0.8f, 1.5f, 1.7f},
     .moved = forward(-0.6f),
     .holds = {{Held::Dash, 0, 0.7f}}},
    {.script = "SJG01", .param = kTwoHits, .hits = {{0.3f, "a"}, {0.5f, "b"}}, .phases = {0.5f, 1.5f, 1.7f}},
    {.script = "SJG02",
     .param = kTwoHits,
     .hits = {{0.15f, "a"}, {0.6f, "b"}},
     .phases = {0.6f, 1.5f, 1.7f},
     .moved = forward(3)},
    {.script = "SJG05",
     .param = kTwoHits,
     .hits = {{0.2f, "a"}, {0.5f, "a"}, {1, "b"}},
     .phases = {1, 1.5f, 1.7f},
     .moved = forward(2),
     .holds = {{Held::Dash, 0, 0.5f}}});

// WSD00 ends its flank at the same spot as PG_Dao. WSD02 is given an `impactFinal` but lands only
// its `impact`. WSD05 runs through a solid dummy, which works because its collision is off from
// 0.15 to 0.9 s, and it strikes at 0.6 s from the far side.
KEST_CAST_CASES(WSD,
                {.script = "WSD00",
                 .param = kOneHit,
                 .hits = {{0.5f, "a"}},
                 .phases = {0.5f, 1.5f, 1.7f},
                 .moved = Vector3{-0.05f, 0, 1.35f},
                 .holds = {{Held::NoCollision, 0, 0.2f}}},
                // To (-2, 0, 1), then to 1.5 m beyond the dummy.
                {.script = "WSD02",
                 .param = kTwoHits,
                 .hits = {{0.5f, "a"}},
                 .phases = {0.7f, 1.5f, 1.7f},
                 .moved = Vector3{1.49f, 0, 1.4f},
                 .holds = {{Held::NoCollision, 0.5f, 0.7f}}},
                {.script = "WSD03",
                 .param = kListedHits,
                 .hits = {{0.6f, "a"}, {0.9f, "b"}},
                 .phases = {0.9f, 1.5f, 1.7f},
                 .moved = Vector3{0.42f, 0, 1.18f},
                 .holds = {{Held::NoCollision, 0, 0.2f}}},
                // Only a box that has turned about reaches the dummy.
                {.script = "WSD05",
                 .param = kHitAhead,
                 .solid_dummy = true,
                 .hits = {{0.6f, "a"}},
                 .phases = {0.9f, 1.5f, 1.7f},
                 .moved = forward(2.7f),
                 .holds = {
                     {Held::NoCollision, 0.15f, 0.9f}, {Held::Invincible, 0.15f, 0.9f}, {Held::Dash, 0.15f, 0.45f}}});

// J001 lands `impact` eight times and `impactFinal` once. The second J005 case leaves out flyTime1
// and expects neither a hit nor any distance covered, although the phases are those of the full
// smash.
KEST_CAST_CASES(J,
                {.script = "J001",
                 .param = kTwoHits,
                 .unwalkable = 2.2f,
                 .hits = {{0.28f, "a"},
                          {0.5f, "a"},
                          {0.75f, "a"},
                          {0.85f, "a"},
                          {0.95f, "a"},
                          {1.05f, "a"},
                          {1.15f, "a"},
                          {1.25f, "a"},
                          {2, "b"}},
                 .phases = {2.2f, 2.2f, 2.2f},
                 .moved = forward(3)},
                {.script = "J003",
                 .param = kThreeHits,
                 .unwalkable = 2,
                 .hits = {{0.3f, "a"}, {0.7f, "b"}, {1.55f, "c"}},
                 .phases = {1.55f, 2, 2},
                 .moved = forward(4)},
                // The last slide comes a frame after the last hit, and cuts the third at 0.6 m.
                {.script = "J017",
                 .param = kThreeHits,
                 .hits = {{0.2f, "a"}, {0.7f, "b"}, {1.3f, "c"}},
                 .phases = {1.32f, 1.5f, 1.7f},
                 .moved = forward(3.1f)},
                // It lands touching the dummy, and its clock begins again there.
                {.script = "J005",
                 .param = kSmash,
                 .unwalkable = 0.6f,
                 .dummy_at = 5,
                 .hits = {{0.1f, "a"}},
                 .phases = {0.6f, 0.6f, 0.6f},
                 .moved = forward(4.05f),
                 .holds = {{Held::Flying, 0.3f, 0}}},
                {.script = "J005",
                 .variant = "WithoutLeapTime",
                 .param = "{chargeTime=0.3,flyTime2=0.2,verticalV2=5,collider={0,0,0,1},impact=a}",
                 .unwalkable = 0.6f,
                 .dummy_at = 5,
                 .phases = {0.6f, 0.6f, 0.6f}});

// All six land their first hit at 0.7 s, but TEST02 and TEST05 drop the charge effect already at
// 0.4 s. TEST04 repeats `impact` five times from 0.7 to 1.1 s and dashes until `impactFinal` at
// 1.4 s. TEST05 and TEST06 may end with the dash still held, so that is not counted as something
// left behind.
KEST_CAST_CASES(ChargedStrikes,
                {.script = "TEST01",
                 .param = kCharged,
                 .hits = {{0.7f, "a"}},
                 .phases = {0.7f, 1.5f, 1.5f},
                 .holds = {{Held::Effect, 0, 0.7f}, {Held::CloseUp, 0, 1.5f}}},
                {.script = "TEST02",
                 .param = kCharged,
                 .hits = {{0.7f, "a"}},
                 .phases = {0.7f, 1.5f, 1.5f},
                 .holds = {{Held::Effect, 0, 0.4f}, {Held::CloseUp, 0, 1.5f}}},
                {.script = "TEST03",
                 .param = kChargedTwice,
                 .hits = {{0.7f, "a"}, {1.2f, "b"}},
                 .phases = {1.2f, 1.5f, 1.5f},
                 .moved = forward(0.5f),
                 .holds = {{Held::Effect, 0, 0.7f}, {Held::CloseUp, 0, 1.5f}}},
                {.script = "TEST04",
                 .param = kChargedTwice,
                 .hits = {{0.7f, "a"}, {0.8f, "a"}, {0.9f, "a"}, {1, "a"}, {1.1f, "a"}, {1.4f, "b"}},
                 .phases = {1.4f, 1.5f, 1.5f},
                 .moved = forward(4),
                 .holds = {{Held::Effect, 0, 0.7f}, {Held::Dash, 0.7f, 1.4f}}},
                {.script = "TEST05",
                 .param = kCharged,
                 .hits = {{0.7f, "a"}},
                 .phases = {0.7f, 1.5f, 1.5f},
                 .moved = forward(0.5f),
                 .holds = {{Held::Effect, 0, 0.4f}, {Held::Dash, 0.4f, 0.7f}},
                 .may_leave = {Held::Dash}},
                {.script = "TEST06",
                 .param = kCharged,
                 .hits = {{0.7f, "a"}},
                 .phases = {0.7f, 1.5f, 1.5f},
                 .moved = forward(0.5f),
                 .may_leave = {Held::Dash}});

// TESTA_3 goes 1.15 m to the left and then 1.5 m to the right, so 0.35 m remains. TESTA_4 passes
// through the dummy and strikes backwards, like WSD05. TESTA_8 is invincible and without collision
// just for its backward dash of 0.3 s, and its effect starts when the dash ends.
KEST_CAST_CASES(
    TESTA,
    {.script = "TESTA_2", .param = kTwoHits, .hits = {{0.35f, "a"}, {0.55f, "b"}}, .phases = {0.55f, 1.5f, 1.7f}},
    // To (-1.15, 0, 1.3), then 1.5 m to the right.
    {.script = "TESTA_3",
     .param = kListedHits,
     .hits = {{0.6f, "a"}, {0.9f, "b"}},
     .phases = {0.9f, 1.5f, 1.7f},
     .moved = Vector3{0.35f, 0, 1.3f},
     .holds = {{Held::NoCollision, 0, 0.2f}}},
    {.script = "TESTA_4",
     .param = kHitAhead,
     .solid_dummy = true,
     .hits = {{0.6f, "a"}},
     .phases = {0.9f, 1.5f, 1.7f},
     .moved = forward(2.65f),
     .holds = {{Held::NoCollision, 0.15f, 0.9f}, {Held::Invincible, 0.15f, 0.9f}, {Held::Dash, 0.15f, 0.45f}}},
    {.script = "TESTA_5",
     .param = kCharged,
     .hits = {{0.7f, "a"}},
     .phases = {0.7f, 1.5f, 1.5f},
     .moved = forward(0.5f),
     .holds = {{Held::Effect, 0, 0.7f}}},
    {.script = "TESTA_6",
     .param = kTwoHits,
     .hits = {{0.37f, "a"}, {0.68f, "b"}},
     .phases = {0.68f, 1.5f, 1.5f},
     .moved = forward(4.5f),
     .holds = {{Held::Dash, 0, 0.2f}}},
    {.script = "TESTA_7", .param = kListedHits, .hits = {{0.6f, "a"}, {0.9f, "b"}}, .phases = {0.9f, 1.5f, 1.5f}},
    {.script = "TESTA_8",
     .param = kCannon,
     .shots = {0.9f, 1.05f},
     .phases = {1.05f, 1.5f, 1.5f},
     .moved = forward(-4),
     .holds = {{Held::Invincible, 0, 0.3f},
               {Held::NoCollision, 0, 0.3f},
               {Held::Dash, 0, 0.3f},
               {Held::Effect, 0.3f, 0.8f}}},
    {.script = "TESTA_10",
     .param = "{castEffect=GLOW,collider=BOX,impact1=a,impact2=b,impact3=c,removeBuff=mark}",
     .arrange =
         [](CastTest& test) {
           // Two buffs are given and only the first is named in removeBuff, so the case also shows
           // that the other one is left alone.
           for (const char* id : {"mark", "mark2"}) test.enemy->AddBuff(Create::create_buff(id));
         },
     .hits = {{0.33f, "a"}, {0.39f, "b"}, {0.45f, "c"}},
     .phases = {1, 1.5f, 1.5f},
     .verify =
         [](CastTest& test) {
           // The size is asserted because the next line reads the first element, which an empty
           // list does not have.
           ASSERT_EQ(test.enemy->buff.size(), 1U);
           EXPECT_EQ(test.enemy->buff[0]->table_id(), "mark2");
         }});

class ComboScripts : public CastTest {
 protected:
  // In a new fight, whose dummy does not stand in the way. The caster faces along x, so its left is z.
  void start_cast(const char* script, const char* param, float dummy_at = 1.2f) {
    // A running fight is closed first, so a test can call this in a loop. The skill row has to
    // exist before begin_fight, which gives the caster its skills by id; "case" is written anew
    // each time with the script under test.
    end_fight();
    add_skill("case", script, expand(param), R"({"Weapon": "sword"})");
    begin_fight({.x = 0.0f, .skills = {"case", "punch"}}, {.x = dummy_at, .skills = {"punch"}});
    // With collision against the dummy off, a slide goes its full length, and a test can put the
    // dummy close without cutting the movement short.
    enemy->isIgnorUnitCollision->Modify(true, *host);
    run_frames(2);
    // The cast is kept so that a test can read its aim or take away its target while it runs.
    skill = share(kest::cast<SkillNeedCast>(*cast(*own, "case")));
  }
};

// Groups the scripts by their answers in four situations. Only the three GJL stances can be cast
// while the caster itself has been launched. The WSD02 group of answers differs from that of
// TEST01 only in the box: WSD02 does not need the dummy to be inside it.
TEST_F(ComboScripts, EachIsCastableOnlyOnItsOwnTerms) {
  const struct {
    std::vector<std::string> scripts;
    bool out_of_reach, beside_the_box, target_blown, caster_blown;
  } kinds[] = {
      {{"GJLHF", "GJLHP", "GJLHQ"}, true, true, true, true},
      {{"PG_Dao", "PG_Fu", "SJG05", "WSD00", "WSD03", "WSD05", "TEST05", "TEST06", "TESTA_2", "TESTA_3", "TESTA_4",
        "TESTA_5"},
       false,
       true,
       true,
       false},
      {{"TESTA_7", "TESTA_10"}, false, false, true, false},
      {{"PG_Gun", "PG_Quan", "SJG00"}, false, false, false, false},
      {{"TEST01", "TEST02", "TEST03"}, true, false, false, false},
      {{"WSD02"}, true, true, false, false},
      {{"QM03", "QM04", "AR05", "XS_L4", "SJG01", "SJG02", "J001", "J003", "J017", "TEST04", "TESTA_6"},
       true,
       true,
       true,
       false},
  };
  for (const auto& [scripts, out_of_reach, beside_the_box, target_blown, caster_blown] : kinds) {
    const auto arrange = [&](const char* param, float dummy_at) {
      end_fight();
      // Each script becomes a skill under its own name, so one fight serves the whole group.
      // Asking can_cast starts nothing, so the answers do not influence each other.
      for (const std::string& script : scripts) add_skill(script, script, expand(param));
      begin_fight({.x = 0.0f, .skills = scripts}, {.x = dummy_at, .skills = {"punch"}});
      run_frames(2);
    };
    const auto expect = [&](bool castable, const char* when) {
      for (const std::string& script : scripts) EXPECT_EQ(can_cast(*own, script), castable) << script << ": " << when;
    };
    arrange("{collider=BOX}", 5);
    expect(out_of_reach, "out of reach");
    // The box is put 3 m behind the caster while the dummy stays 1.2 m in front. The dummy is near
    // enough but outside the box, which separates the test of distance from the test of the box.
    arrange("{collider={0,1,-3,1,1,1}}", 1.2f);
    expect(beside_the_box, "beside the box");
    arrange("{collider=BOX}", 1.2f);
    strike(*own, *enemy, "launch");
    expect(target_blown, "target blown");
    // The dummy was launched just before, so the last column is read with both units launched. A
    // script that already refuses a launched target therefore has to refuse here as well.
    strike(*enemy, *own, "launch");
    expect(caster_blown, "caster blown");
  }
}

TEST_F(ComboScripts, SomeFollowATargetThatMovesAndOthersStrikeWhereItStood) {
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
    // The caster looks along x and the dummy is moved 10 m to its right, along negative z. A
    // script that aims again turns its forward z to about -1, and one that keeps its first aim
    // stays at 0. The distance is large, so the few metres some scripts travel change the angle
    // too little to leave the tolerance of 0.1.
    enemy->WarpPosition(at(0, -10));
    run_seconds(1.3);
    EXPECT_NEAR(skill->castRotation.forward().z, follows ? -1 : 0, 0.1f) << script;
  }
}

TEST_F(ComboScripts, FlankersGoRoundByTheLeft) {
  // These are world places: forward is x and left is z. The flank (-1, 0, 1.7) in the caster's
  // terms thus becomes (1.7, 0, 1), and TESTA_3's (-1.15, 0, 1.3) becomes (1.3, 0, 1.15).
  const std::pair<const char*, Vector3> cases[] = {{"WSD00", {1.7f, 0, 1}}, {"TESTA_3", {1.3f, 0, 1.15f}}};
  for (const auto& [script, flank] : cases) {
    start_cast(script, "{collider=BOX}");
    // By now the first move is over and the second, which would carry the caster away from the
    // flank, has not begun.
    run_seconds(0.38);
    EXPECT_TRUE(near(own->position() - at(0), flank, 0.2f)) << script;
  }
}

TEST_F(ComboScripts, OnOpenGroundTheSideStepGoesRightWhicheverWayTheCasterFaces) {
  add_skill("step", "QM04", "{stepAnim=roll}");
  // Twelve bearings from 7 to 348 degrees, none of them along an axis, so mixing up world and
  // local directions cannot pass by chance.
  for (int degrees = 7; degrees < 360; degrees += 31) {
    const Quaternion bearing = Quaternion::euler(0, static_cast<float>(degrees), 0);
    const Vector3 ahead = bearing * forward(3);
    // The dummy is put 3 m from the caster along the bearing, so that the caster faces that way.
    begin_fight({.x = -3.3f, .z = -1.7f, .skills = {"step"}}, {.x = ahead.x - 3.3f, .z = ahead.z - 1.7f});
    run_frames(2);
    const Vector3 start = own->position();
    cast(*own, "step");
    run_seconds(0.25);
    // Turning the displacement back by the bearing gives it in the caster's own terms, where
    // positive x is the right. The full step is 2 m, so 0.5 is enough to tell the side.
    EXPECT_GT((bearing.inverse() * (own->position() - start)).x, 0.5f) << degrees;
    end_fight();
  }
}

TEST_F(ComboScripts, AnInterruptionStopsSomeSlidesAndLetsOthersRunOut) {
  // Each time is chosen to fall inside one of the script's slides. XS_L4, for example, is caught
  // at 0.86 s, just ahead of its second hit at 0.9.
  const struct {
    const char *script, *param;
    double time;
    bool stops;
  } cases[] = {
      {"QM03", kThreeHits, 0.5, true}, {"XS_L4", "{collider=BOX,impact1=a}", 0.86, true},
      {"J003", kThreeHits, 0.1, true}, {"TESTA_6", kTwoHits, 0.3, true},
      {"SJG02", kTwoHits, 0.1, false}, {"J017", kThreeHits, 0.16, false},
  };
  for (const auto& [script, param, time, stops] : cases) {
    // The dummy stands 8 m away, so it neither shortens a slide nor gets hit on the way.
    start_cast(script, param, 8);
    run_seconds(time);
    // Without this check a script that was already standing still would pass as one that stops.
    ASSERT_FALSE(own->curVelocity.is_zero()) << script;
    cast(*own, "punch");  // not `Idle`, which halts the caster by itself
    EXPECT_EQ(own->curVelocity.is_zero(), stops) << script;
  }
}

TEST_F(ComboScripts, ACastWhoseTargetIsRemovedEndsInIdle) {
  // Each target is taken away before the first hit or shot is due: QM03 strikes at 0.65 s, WSD02
  // at 0.5 s and TESTA_8 fires at 0.9 s. J005 is still charging at 0.1 s.
  const struct {
    const char *script, *param;
    double time;
  } cases[] = {{"QM03", kThreeHits, 0.5}, {"J005", kSmash, 0.1}, {"WSD02", kOneHit, 0.1}, {"TESTA_8", kCannon, 0.5}};
  for (const auto& [script, param, time] : cases) {
    SCOPED_TRACE(script);
    start_cast(script, param, 8);
    run_seconds(time);
    skill->target.reset();
    // Too short for any of these casts to finish normally; WSD02, the quickest on the ground, has
    // its first phase at 0.7 s and is checked at 0.5. Idle therefore means that the cast gave up
    // for want of a target.
    run_seconds(0.4);
    EXPECT_TRUE(own->is_in<Idle>());
    EXPECT_TRUE(damages.empty());
  }
}

TEST_F(ComboScripts, AShortListOfTimesLosesOnlyItsHit) {
  // hitTime has one entry where the script reads two. The first hit still lands at 0.6 s, the lack
  // of entry 1 is logged once, and the cast runs on to its end.
  start_cast("WSD03", "{collider=BOX,hitTime={0.6},impact=a,impactFinal=b}");
  run_seconds(2);
  EXPECT_EQ(log.take_errors("lacks entry 1 of hitTime"), 1);
  EXPECT_EQ(damages.size(), 1U);
  EXPECT_TRUE(own->is_in<Idle>());
}

TEST_F(ComboScripts, TheGuardCountersFromTheFloorAndDropsItsFirstBuffAfterASecond) {
  start_cast("GJLHF", "{buff=mark,damageReduceBuff=mark2,collider=BOX,impact=a,impactFinal=b}");
  // The launch breaks off the cast that start_cast began. The counts further down then also show
  // that this first cast leaves no extra buff behind.
  strike(*enemy, *own, "launch");
  run_seconds(0.9);
  // The caster must still be down here, otherwise the next cast would start from the ground and
  // prove nothing about countering.
  ASSERT_TRUE(own->is_in<Blow>());
  cast(*own, "case");
  EXPECT_TRUE(own->is_in<Skill>());
  // The two checks, at 0.9 and 1.1 s of the new cast, enclose the moment at which the
  // damageReduceBuff goes. The one that stays is `mark`, the entry given as `buff`.
  run_seconds(0.9);
  EXPECT_EQ(own->buff.size(), 2U);
  run_seconds(0.2);
  ASSERT_EQ(own->buff.size(), 1U);
  EXPECT_EQ(own->buff[0]->table_id(), "mark");
}

TEST_F(ComboScripts, ThePoundingGrabHoldsOnlyWhomItOverpowersAndThrowsEachEnemyOnce) {
  add_skill("grab", "AR05", expand(kPounding));
  begin_fight({.skills = {"grab"}});
  // The next add_fighter moves `enemy` on to the newcomer, so the first one is held under its own
  // name.
  const Handle<UnitController> weak = enemy;
  UnitController& tough = add_fighter(Side::Enemy, {.x = 3.0f});
  // One level of armour is enough to withstand the seizing, though not the damage.
  tough.SuperArmorLevel->Add(1, *host);
  run_seconds(2.1);  // its arrival starts the fight anew, and the AI with it
  fight().StopAI();
  // The AI was running during the wait above, so whatever it dealt is cleared before the hits are
  // counted.
  damages.clear();
  const auto pounding = cast(*own, "grab");
  // At 2.2 s the quick hits are over and the throw at 4.3 s is still to come, so the victim must
  // be in the caster's hold.
  ASSERT_TRUE(run_until([&] { return pounding->activeTimer > 2.2f; }, 5));
  EXPECT_TRUE(weak->is_in<GrabAttacked>());
  // The victim is carried at the qte node of the caster's model, so it has to be close to that
  // node and not merely in the right state.
  EXPECT_TRUE(near(weak->position(), own->node().find("Actor/Root/qte")->position(), 0.2f));
  EXPECT_FALSE(tough.is_in<GrabAttacked>());
  ASSERT_TRUE(run_until([&] { return own->skillRunning.empty(); }, 5));
  // Seven hits on each of two enemies make 14. The armoured one is struck like the other, and a
  // throw that reached its victim twice would give one more.
  EXPECT_EQ(damages.size(), 2 * kPoundingHits.size());
}

TEST_F(ComboScripts, ACinematicCutsWeaponGlowsUntilItCutsOrIsInterrupted) {
  // Looks the colour up through the current weapon each time, so it reads what the blade shows now
  // and not a material kept from before the cast.
  const auto glow = [&] {
    const auto* blade = own->weaponController->current_weapon()->model()->get_in_children<engine::MeshRenderer>();
    return blade->materials.front()->properties.get_color("_MainColor");
  };
  const std::pair<const char*, Color> cases[] = {
      {"TEST01", {0, 0, 1, 1}}, {"TEST02", {0, 1, 0, 1}}, {"TEST03", {1, 0, 0, 1}}};
  for (const auto& [script, colour] : cases) {
    SCOPED_TRACE(script);
    start_cast(script, kCharged);
    // All three strike at 0.7 s, so this reading is taken just before the cut and the next one, at
    // 0.8 s, just after it.
    run_seconds(0.6);
    EXPECT_EQ(glow(), colour);
    run_seconds(0.2);
    EXPECT_NE(glow(), colour);
    // A second cast must glow from its very start. It is then broken off by Idle before its cut,
    // which has to take the glow away as well.
    cast(*own, "case");
    EXPECT_EQ(glow(), colour);
    own->Idle();
    EXPECT_NE(glow(), colour);
  }
}

// 1.46 m up after the leap and 1.86 m after the rise; the dive takes 0.11 s.
TEST_F(ComboScripts, TheSamplesJumpSmashComesDownOnADistantEnemy) {
  // Here the enemy casts, with a skill that is not added by the test and so has to come from the
  // sample tables. The two stand 6 m apart, so the leap must cover that distance to land its hit.
  begin_fight({.x = -3.0f}, {.x = 3.0f, .skills = {"jump_smash"}});
  run_frames(2);
  EXPECT_TRUE(can_cast(*enemy, "jump_smash"));
  cast(*enemy, "jump_smash");
  // After 1 s the rise is over and the dive is about to begin. With 0.11 s for the dive, a hit
  // near 1.21 s comes 0.1 s after the landing, which agrees with the first hit of J005.
  run_seconds(1);
  EXPECT_NEAR(enemy->position().y, 1.86f, 0.25f);
  run_seconds(1.5);
  ASSERT_EQ(damages.size(), 1U);
  EXPECT_NEAR(damages[0].time, 1.21f, 0.07f);
  EXPECT_TRUE(enemy->is_in<Idle>());
}

}  // namespace
}  // namespace kest::test
