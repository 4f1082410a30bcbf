/*
 * Casts melee scripts and checks when each hit lands, how long the phases last and what the caster
 * holds meanwhile. A table entry carries both the row to build and the expected course in seconds.
 * The second group runs incomplete rows, each in its own fight, where the gap must be reported and
 * the fighter must still return to Idle.
 */
#include "skills/buffs/buff_data.h"
#include "skills/factory/create.h"
#include "skills/states/states.h"
#include "support/cast_test.h"

namespace kest::test {
namespace {

// Stunned by a buff, as far as the flag's holders tell.
void stun_caster(CastTest& test) { test.own->isStun->Modify(true, *test.own->AddBuff(Create::create_buff("mark"))); }

// Hits come in list order, so one that is due earlier than its predecessor lands together with it:
// hitTime {0.3,0.8,0.5} gives hits at 0.3, 0.8 and 0.8. MeleeMultiHit2 pairs time, box and impact
// by index, so its miss with the third box drops c and leaves d in place.
KEST_CAST_CASES(
    Melee,
    {.script = "MeleeAttack",
     .param = "{lastHit=1,chargeEffect=GLOW,hitTime=0.6,collider={0,1,1,2,2,2},impact=a}",
     .hits = {{0.6f, "a"}},
     .phases = {0.6f, 1.5f, 1.5f},
     .holds = {{Held::Effect, 0, 0.6f}, {Held::Zone, 0, 0.6f}}},
    {.script = "MeleeAttack",
     .variant = "Ultimate",
     .param = "{hitTime=0.6,collider=BOX,impact=a}",
     .columns = R"({"SpecialType": "{DaZhao,BaTi}", "ToughnessDefence": 50})",
     .hits = {{0.6f, "a"}},
     .phases = {0.6f, 1.5f, 1.5f},
     .holds = {{Held::TimeScale, 0, 0}, {Held::SuperArmor, 0, 0.6f}}},
    {.script = "MeleeMultiHit",
     .param = "{channelEffect=GLOW,hitTime={0.3,0.8,0.5},collider=BOX,impact=a}",
     .hits = {{0.3f, "a"}, {0.8f, "a"}, {0.8f, "a"}},
     .phases = {0.8f, 1.5f, 1.7f},
     .holds = {{Held::Effect, 0.3f, 1.7f}, {Held::Zone, 0, 0.3f}},
     .outlasts_whole_cast = {Held::Effect}},
    // The third box lies behind the caster.
    {.script = "MeleeMultiHit2",
     .param = "{castEffect=GLOW,hitTime={0.2,0.2,0.5,0.9},collider={BOX,BOX,{0,1,-2,1,1,1},BOX},impact1={a,b,c,d}}",
     .hits = {{0.2f, "a"}, {0.2f, "b"}, {0.9f, "d"}},
     .phases = {1.5f, 1.5f, 1.5f},
     .holds = {{Held::Effect, 0.2f, 0.9f}}},
    {.script = "MeleeStunCancel",
     .param = "{hitTime=0.4,collider={0,1,0,2},noHitCameraShake=5,impact=a}",
     .unwalkable = 0.3f,
     .arrange = stun_caster,
     .hits = {{0.4f, "a"}},
     .phases = {0.4f, 1.7f, 2.0f},
     .holds = {{Held::SuperArmor, 0, 0.4f}, {Held::Buff, 0, 0.4f}},
     .may_leave = {Held::Buff}},
    // The slide starts at 12.6 m/s. The box reaches the dummy after 2.5 m: 2.1 m are covered at 0.4 s, 3.4 m at 0.6 s.
    {.script = "MeleeWithMove",
     .param = "{moveStartTime=0.2,moveDistance=4,hitStartTime=0.2,moveTime=1,damageInterval=0.2,"
              "collider={0,1,0,2,2,2},impact=a}",
     .unwalkable = 1.6f,
     .dummy_at = 4,
     .hits = {{0.6f, "a"}},
     .phases = {1.6f, 1.6f, 1.6f},
     .moved = forward(4)});

TEST_F(CastTest, ACastWithAFaultyRowReportsItAndStillEnds) {
  const struct {
    const char *script, *param, *columns, *report;
    // The damage that still gets through despite the gap. MeleeMultiHit2 lands entry 0 before it
    // finds that impact1 has no entry 1, and AB002 without a clip loses none of its two hits.
    std::size_t hits;
  } cases[] = {
      {"AB002", "{impact=a,impactFinal=b}", "{}", "lacks a hit volume", 0},
      {"AB002", "{collider=BOX,impactFinal=b}", "{}", "lacks an impact", 1},
      {"AB002", "{collider=BOX,impact=a,impactFinal=b}", R"({"Action": ""})", "lacks a clip", 2},
      {"MeleeMultiHit", "{collider=BOX,impact=a}", "{}", "lacks entry 0 of hitTime", 0},
      {"MeleeMultiHit2", "{hitTime={0.1,0.2},collider={BOX,BOX},impact1={a}}", "{}", "lacks entry 1 of impact1", 1},
      {"MeleeWithMove", "{moveTime=1,collider=BOX,impact=a}", "{}", "lacks a positive damageInterval", 0},
      {"MeleeWithMove", "{moveTime=1,damageInterval=1e-12}", "{}", "lacks a positive damageInterval", 0},
  };
  for (const auto& [script, param, columns, report, hits] : cases) {
    SCOPED_TRACE(report);
    add_skill("faulty", script, expand(param), columns);
    begin_fight({.skills = {"faulty"}});
    cast(*own, "faulty");
    run_seconds(2);
    // A cast may report its gap more than once, so only the presence of the report is checked.
    EXPECT_GT(log.take_errors(report), 0);
    EXPECT_EQ(damages.size(), hits);
    EXPECT_TRUE(own->is_in<Idle>());
    EXPECT_TRUE(own->skillRunning.empty());
    // The next pass begins a fight with the same skill id but another row, so this one has to end
    // first.
    end_fight();
  }
}

}  // namespace
}  // namespace kest::test
