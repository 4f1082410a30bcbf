// The AB strikes, the jump smashes, and the AD, AR and AL fighters.
#include "skills/buffs/buff_data.h"
#include "skills/factory/create.h"
#include "skills/states/states.h"
#include "support/cast_test.h"

namespace kest::test {
namespace {

// A single level is enough to send AR03 and AL02 down their shorter course, in which the dummy is
// neither grabbed nor carried.
void armour_dummy(CastTest& test) { test.enemy->SuperArmorLevel->Add(1, test.fight()); }
// The blow has height but no distance, so the dummy leaves the ground and yet stays in front of
// the caster. That separates scripts that need a standing enemy from those that only need one in
// their box.
void throw_dummy_up(CastTest& test) {
  test.add_rows("impact", R"({"toss": {"blow": [0, 1]}})");
  test.strike(*test.own, *test.enemy, "toss");
}
// Two buffs with different ids show that removeBuff=mark takes away the named one and not whatever
// the dummy carries.
void mark_dummy_twice(CastTest& test) {
  for (const char* id : {"mark", "mark2"}) test.enemy->AddBuff(Create::create_buff(id));
}
// A removed buff may still be in the list as ended, so ended ones are skipped. The comparison is
// with the whole list, so it fails if mark is still active and also if mark2 is gone.
void expect_only_mark2(CastTest& test) {
  std::vector<std::string> ids;
  for (const auto& buff : test.enemy->buff) {
    if (!buff->ended()) ids.push_back(buff->table_id());
  }
  EXPECT_EQ(ids, std::vector<std::string>{"mark2"});
}

KEST_CAST_CASES(MeleeStrikes,
                // To the flank 1.25 m right of the dummy, then 2 m through it.
                {.script = "AB003",
                 .param = "{chargeEffect=GLOW,collider=BOX,impact1=a,impact2=b}",
                 .hits = {{0.5f, "a"}, {1.2f, "b"}},
                 .phases = {1.5f, 1.5f, 1.5f},
                 .moved = Vector3{-0.75f, 0, 1.2f},
                 .holds = {{Held::NoCollision, 0.05f, 0.3f}, {Held::Effect, 0.3f, 1.1f}}},
                // The lunge replaces the step back when 1.9 m of it are done.
                {.script = "AB004",
                 .param = "{collider=BOX,impact=a}",
                 .hits = {{0.6f, "a"}},
                 .phases = {1.5f, 1.5f, 1.5f},
                 .moved = forward(2)},
                {.script = "AB005",
                 .param = "{chargeEffect=GLOW,castEffect=GLOW,collider=BOX,impact=a}",
                 .hits = {{0.7f, "a"}},
                 .phases = {0.7f, 1.5f, 1.5f},
                 .moved = forward(0.5f),
                 .holds = {{Held::Effect, 0, 0.7f}}},
                {.script = "AB006",
                 .param = "{chargeEffect=GLOW,collider=BOX,impact=a}",
                 .hits = {{0.6f, "a"}, {0.7f, "a"}, {0.8f, "a"}, {0.9f, "a"}, {1, "a"}},
                 .phases = {1.5f, 1.5f, 1.5f},
                 .moved = forward(5),
                 .holds = {{Held::Effect, 0, 0.5f}, {Held::Dash, 0.5f, 1}}},
                {.script = "AB007",
                 .param = "{collider=BOX,impact=a}",
                 .hits = {{0.1f, "a"}},
                 .phases = {0.2f, 1.5f, 1.5f},
                 .holds = {{Held::AimLock, 0, 0.1f}}},
                {.script = "JN_Fu_LianZhao",
                 .param = "{collider=BOX,impact=a,impactFinal=b}",
                 .unwalkable = 2.2f,
                 .hits = {{1, "a"}, {2, "b"}},
                 .phases = {2, 2.2f, 2.2f}});

// Each climbs 1.4 m in the leap and 0.4 m in the rise, and is down again 0.1 s later.
KEST_CAST_CASES(
    JumpSmashes,
    {.script = "AB008",
     .param =
         "{chargeTime=0.2,flyTime1=0.2,flyTime2=0.2,verticalV1=10,verticalV2=5,downV2=16,collider=SPHERE,impact=a}",
     .hits = {{0.1f, "a"}},
     .phases = {0.4f, 0.4f, 0.4f},
     .moved = forward(0.5f),
     .holds = {{Held::NoCollision, 0.2f, 0}, {Held::Flying, 0.2f, 0}},
     .move_slack = 0.1f},
    {.script = "AB008",
     .variant = "WithoutLeapTime",
     .param = "{flyTime2=0.2,verticalV2=5,downV2=16,castEffect=GLOW,collider=SPHERE,impact=a}",
     .hits = {{0.1f, "a"}},
     .phases = {0.4f, 0.4f, 0.4f},
     .may_leave = {Held::Effect}},
    {.script = "YM05",
     .param = "{chargeTime=0.2,flyTime1=0.2,flyTime2=0.2,verticalV1=10,verticalV2=5,downHV=10,downVV=16,"
              "castEffect=GLOW,collider=SPHERE,impact=a}",
     .hits = {{0, "a"}},
     .phases = {0.2f, 0.2f, 0.2f},
     .moved = forward(1),
     .holds = {{Held::Flying, 0.2f, 0}}});

KEST_CAST_CASES(AD,
                // The first box lies behind the caster. The second slide replaces the last centimetres of the first.
                {.script = "AD01",
                 .param = "{castEffect=GLOW,collider1={0,1,-2,1,1,1},collider2=BOX,impact1=a,impact2=b,impact3=c}",
                 .hits = {{0.9f, "b"}, {1.35f, "c"}},
                 .phases = {1.5f, 1.5f, 1.5f},
                 .moved = forward(2.9f),
                 .holds = {{Held::Effect, 0, 1.5f}}},
                {.script = "AD01",
                 .variant = "FirstBoxOnly",
                 .param = "{collider1=BOX,collider2={0,9,0,1,1,1},impact1=a,impact2=b,impact3=c}",
                 .hits = {{0.3f, "a"}},
                 .phases = {1.5f, 1.5f, 1.5f},
                 .moved = forward(2.9f)},
                {.script = "AD02",
                 .param = "{castEffect=GLOW,collider=BOX,impact=a,impactFinal=b}",
                 .unwalkable = 2,
                 .hits = {{0.5f, "a"}, {1.05f, "a"}, {1.35f, "a"}, {1.7f, "b"}},
                 .phases = {2, 2, 2},
                 .moved = forward(2),
                 .holds = {{Held::Effect, 0, 2}, {Held::Dash, 0, 0.4f}}},
                {.script = "AD03",
                 .param = "{castEffect=GLOW,collider=SPHERE,impact1=a,impact2=b,impactFinal=c}",
                 .unwalkable = 3.6f,
                 .hits = {{0.4f, "a"},
                          {0.7f, "a"},
                          {1, "a"},
                          {1.3f, "a"},
                          {1.6f, "a"},
                          {1.9f, "a"},
                          {2.2f, "a"},
                          {2.8f, "b"},
                          {3.4f, "c"}},
                 .phases = {3.6f, 3.6f, 3.6f},
                 .moved = forward(2.5f),
                 .holds = {{Held::Effect, 0, 3.6f}, {Held::Dash, 0, 0.3f}}},
                {.script = "AD04",
                 .param = "{castEffect=GLOW,collider=BOX,impact=a,impactFinal=b,removeBuff=mark}",
                 .unwalkable = 2,
                 .arrange = mark_dummy_twice,
                 .hits = {{0.45f, "a"}},
                 .phases = {0.45f, 1.7f, 2},
                 .moved = forward(4),
                 .holds = {{Held::Effect, 0, 1.7f}, {Held::CloseUp, 0, 1.7f}},
                 .verify = expect_only_mark2},
                {.script = "AD05",
                 .param = "{castEffect=GLOW,collider=BOX,impact1=a,impact2=b,impact3=c,impact4=d}",
                 .unwalkable = 3,
                 .hits = {{0.2f, "a"}, {0.6f, "b"}, {1.2f, "c"}, {1.3f, "c"}, {1.4f, "c"}, {1.5f, "c"}, {2.85f, "d"}},
                 .phases = {2.85f, 3, 3},
                 .moved = forward(1),
                 .holds = {{Held::TimeScale, 0, 0},
                           {Held::Effect, 0, 3},
                           {Held::CloseUp, 1.1f, 3},
                           {Held::VictimCarried, 1.1f, 2.85f},
                           {Held::VictimGrabbed, 1.1f, 2.85f}}});

// In AR01 the same buff is both given and removed, and it may outlast the cast. The two AR03 cases
// are the two courses of one script: against a plain dummy it grabs, strikes three times and lets
// go with the last hit at 2.95 s, while against armour it ends at 1.2 s without a hit. Each case
// gives GLOW only to the cast effect of its own course. AR04 takes up the victim at 1.4 s, after
// the third hit, and drops it with the fourth at 2.4 s.
KEST_CAST_CASES(
    AR,
    {.script = "AR01",
     .param = "{castEffect=GLOW,damageReduceBuff=mark,collider=BOX,impact1=a,impact2=b,impactFinal=c,removeBuff=mark}",
     .unwalkable = 3,
     .hits = {{0.65f, "a"}, {1.5f, "b"}, {2.6f, "c"}},
     .phases = {2.6f, 2.6f, 3},
     .moved = forward(1.6f),
     .holds = {{Held::Effect, 0, 2.6f}, {Held::CloseUp, 0, 2.6f}, {Held::Dash, 0.55f, 2.9f}, {Held::Buff, 0, 3}},
     .may_leave = {Held::Buff}},
    {.script = "AR02",
     .param = "{castEffect=GLOW,collider=BOX,impact1=a,impact2=b,impact3=c,removeBuff=mark}",
     .arrange = mark_dummy_twice,
     .hits = {{0.5f, "a"}, {0.53f, "b"}, {0.56f, "c"}},
     .phases = {1, 1.5f, 1.5f},
     .holds = {{Held::Effect, 0, 1}, {Held::CloseUp, 0, 1}},
     .verify = expect_only_mark2},
    {.script = "AR03",
     .param = "{castEffect2=GLOW,collider1=BOX,collider2=BOX,impact=a,impactFinal=b}",
     .unwalkable = 3.2f,
     .hits = {{1.75f, "a"}, {2.25f, "a"}, {2.95f, "b"}},
     .phases = {3.2f, 3.2f, 3.2f},
     .holds = {{Held::Effect, 1.2f, 3.2f},
               {Held::CloseUp, 0, 3.2f},
               {Held::VictimGrabbed, 0, 2.95f},
               {Held::VictimCarried, 0.9f, 2.95f}}},
    {.script = "AR03",
     .variant = "Armoured",
     .param = "{castEffect1=GLOW,collider1=BOX,collider2=BOX,impact=a,impactFinal=b,removeBuff=mark}",
     .arrange =
         [](CastTest& test) {
           // Both preparations are needed: the armour picks the course, and the marks let the
           // check see that this course removes the buff too.
           armour_dummy(test);
           mark_dummy_twice(test);
         },
     .phases = {1.2f, 1.2f, 1.2f},
     .holds = {{Held::Effect, 0, 1.2f}, {Held::CloseUp, 0, 1.2f}},
     .verify = expect_only_mark2},
    {.script = "AR04",
     .param = "{castEffect=GLOW,collider=BOX,impact1=a,impact2=b,impact3=c,impactFinal=d}",
     .unwalkable = 3.2f,
     .hits = {{0.4f, "a"}, {0.9f, "b"}, {1.2f, "c"}, {2.4f, "d"}},
     .phases = {3.2f, 3.2f, 3.2f},
     .moved = forward(2.5f),
     .holds = {{Held::Effect, 0.35f, 3},
               {Held::CloseUp, 0, 3},
               {Held::Dash, 0.6f, 1.6f},
               {Held::VictimCarried, 1.4f, 2.4f}}});

// AL01 carries its victim while it moves 4 m backwards and lets go with the last hit at 3.9 s.
// With nobody standing it may not be cast, but the case still sets out how it runs: the same way
// back, no hit, and an end at 4.1 s instead of 4.3 s. Its hitEffect is GLOW because no hit ever
// shows it. AL02 against armour keeps the first two hits at 0.45 and 0.9 s and the 2 m forward,
// then ends at 1.2 s without c and d.
KEST_CAST_CASES(AL,
                {.script = "AL01",
                 .param = "{castEffect=GLOW,collider=BOX,impact1=a,impact2=b,impact3=c}",
                 .unwalkable = 4.3f,
                 .hits = {{0.5f, "a"},
                          {0.9f, "a"},
                          {1.1f, "a"},
                          {1.3f, "a"},
                          {1.5f, "a"},
                          {3.3f, "b"},
                          {3.5f, "b"},
                          {3.7f, "b"},
                          {3.9f, "c"}},
                 .phases = {4.3f, 4.3f, 4.3f},
                 .moved = forward(-4),
                 .holds = {{Held::Effect, 0, 4.3f},
                           {Held::CloseUp, 0, 4.1f},
                           {Held::VictimCarried, 0, 3.9f},
                           {Held::VictimGrabbed, 0, 3.9f}}},
                {.script = "AL01",
                 .variant = "NobodyStanding",
                 .param = "{hitEffect=GLOW,collider=BOX,impact1=a,impact2=b,impact3=c}",
                 .arrange = throw_dummy_up,
                 .castable = false,
                 .phases = {4.1f, 4.1f, 4.1f},
                 .moved = forward(-4)},
                // The clock begins again at the grab.
                {.script = "AL02",
                 .param = "{castEffect2=GLOW,collider=BOX,impact1=a,impact2=b,impact3=c,impact4=d}",
                 .unwalkable = 5.7f,
                 .hits = {{0.45f, "a"}, {0.9f, "b"}, {1, "c"}, {2.2f, "c"}, {2.75f, "c"}, {3.25f, "c"}, {4.6f, "d"}},
                 .phases = {5.7f, 5.7f, 5.7f},
                 .moved = forward(2),
                 .holds = {{Held::Effect, 0, 5.7f}, {Held::CloseUp, 0, 5.5f}, {Held::VictimCarried, 0, 4.6f}}},
                {.script = "AL02",
                 .variant = "Armoured",
                 .param = "{castEffect1=GLOW,collider=BOX,impact1=a,impact2=b,impact3=c,impact4=d}",
                 .arrange = armour_dummy,
                 .hits = {{0.45f, "a"}, {0.9f, "b"}},
                 .phases = {1.2f, 1.2f, 1.2f},
                 .moved = forward(2),
                 .holds = {{Held::Effect, 0, 1.2f}}});

// The obstacle covers x from 2 to 4 and z from 3 to 5.
TEST_F(CastTest, AB003TakesTheRightFlankUnlessItIsBlocked) {
  add_skill("flank", "AB003", expand("{collider=BOX,impact1=a,impact2=b}"));
  // The flank lies 1.25 m from the enemy, and its side depends on the way the caster faces. Facing
  // +x, right is -z: -2.1 - 1.25 = -3.35. Facing -x, right is +z: 0.3 + 1.25 = 1.55. In the last
  // case the right flank would be at z = 3.25 and x = 3, inside the obstacle, so the left one at 2
  // - 1.25 = 0.75 is taken.
  const struct {
    float own_x, enemy_x, z, flank_z;
  } cases[] = {{-3.3f, -1.7f, -2.1f, -3.35f}, {0.7f, -0.6f, 0.3f, 1.55f}, {4.2f, 3, 2, 0.75f}};
  for (const auto& [own_x, enemy_x, z, flank_z] : cases) {
    begin_fight({.x = own_x, .z = z, .skills = {"flank"}}, {.x = enemy_x, .z = z});
    // Without unit collision the two bodies cannot push each other away from the spot that the
    // script chose.
    enemy->isIgnorUnitCollision->Modify(true, *host);
    cast(*own, "flank");
    // After 1 s the caster has reached the flank but has not yet started the run through the
    // enemy, which comes with the second hit at 1.2 s.
    run_seconds(1);
    EXPECT_TRUE(near(own->position(), at(enemy_x, flank_z), 0.2f)) << own_x;
    end_fight();
  }
}

// The box is tested before the cast is allowed. The dummy stands 1.2 m ahead, so a box centred 2 m
// behind the caster finds nobody.
TEST_F(CastTest, AProbingStrikeNeedsAnEnemyInItsBox) {
  add_skill("jab", "AB007", "{collider={0,1,1,2,2,2}}");
  add_skill("jab_behind", "AB007", "{collider={0,1,-2,1,1,1}}");
  add_skill("swing", "JN_Fu_LianZhao", "{collider={0,1,1,2,2,2}}");
  begin_fight({.skills = {"jab", "jab_behind", "swing"}});
  EXPECT_FALSE(can_cast(*own, "jab_behind"));
  // In the air the dummy is still inside the 2 m high box, which is enough for AB007.
  // JN_Fu_LianZhao has the same box and refuses, because it also wants its enemy on the ground.
  throw_dummy_up(*this);
  EXPECT_TRUE(can_cast(*own, "jab"));
  EXPECT_FALSE(can_cast(*own, "swing"));
}

}  // namespace
}  // namespace kest::test
