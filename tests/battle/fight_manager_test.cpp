/*
 * Plays whole fights in a loaded arena and checks the manager's state, the damage and the reports
 * on the way. Adding a fighter to each side starts the ready wait, then the fight runs until a
 * death, an end or the destruction of its instance. The tests move time on themselves with
 * run_seconds and run_until. The last suite destroys the instance at many different moments and
 * then expects a clean client and a working next fight.
 */
#include <gmock/gmock.h>

#include "battle/controllers/unit_ai_controller.h"
#include "battle/controllers/unit_animation_controller.h"
#include "battle/controllers/unit_collider_controller.h"
#include "battle/flows/battle_flow_base.h"
#include "core/const.h"
#include "core/events/event_mng.h"
#include "core/instances/running_instance_manager.h"
#include "core/objects/obj_manager.h"
#include "core/pools/reference_pool.h"
#include "core/timers/lua_timer.h"
#include "engine/animation/animator.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "host/lua/lua_env_manager.h"
#include "host/lua/lua_ui_manager.h"
#include "resources/effects/sfx_effect_manager.h"
#include "skills/model/skill_data.h"
#include "skills/states/states.h"
#include "skills/stats/stats.h"
#include "support/allocations.h"
#include "support/fight_test.h"

namespace kest::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using FightState = FightManager::FightState;

// Ten apart and with three skills each, so a duel takes some walking and leaves the AI a choice.
const Fighter kBlue{.x = -5.0f, .skills = {"slash", "twin_cut", "rising_cut"}};
const Fighter kRed{.x = 5.0f, .skills = {"punch", "kick", "uppercut"}};

class FightManagerTest : public FightTest {
 protected:
  void SetUp() override {
    FightTest::SetUp();
    // Counted after the common set-up, so the client's own timers do not pass for leftovers of a
    // fight.
    timers_before_ = LuaTimer::count();
  }
  void add_both() {
    add_fighter(Side::Own, kBlue);
    add_fighter(Side::Enemy, kRed);
  }
  testing::AssertionResult run_to_a_death() {
    // The limit makes a fight without a death fail the test instead of running on.
    return run_until([&] { return own->isDead || enemy->isDead; }, 120);
  }
  // An arena in a slot of the test's choosing.
  template <class Host = BattleRunningInstanceBase>
  void open_in_slot(std::int64_t slot, std::uint64_t id) {
    // The instance has to be added before the change to it, which goes by id. The camera manager
    // appears once the scene has loaded, so fighters can be added when this returns. The slot
    // moves the arena aside: in slot 2 a fighter at 5 stands at 1005.
    const auto made = make_instance<Host>(slot, id, kArenaScene, {}, false);
    host = made;
    RunningInstanceManager::Instance()->AddInstance(made);
    RunningInstanceManager::Instance()->ChangeToInstance(id);
    ASSERT_TRUE(run_until([&] { return static_cast<bool>(host->battle_camera_manager); }));
  }
  void expect_nothing_left() const {
    EXPECT_THAT(ObjManager::Instance()->get_obj_map(), IsEmpty());
    EXPECT_EQ(SfxEffectManager::Instance()->count(), 0u);
    EXPECT_EQ(engine::Navigation::mesh_count(), 0);
    // The sphere is wide enough to take in the arenas of all slots used here.
    EXPECT_TRUE(engine::Physics::overlap_sphere({}, 100000).empty());
    // A cut-in or a slow-motion finish changes the time scale, and an early end has to put it
    // back.
    EXPECT_EQ(engine::Time::scale(), 1);
    EXPECT_EQ(LuaTimer::count(), timers_before_);
  }

 private:
  std::size_t timers_before_ = 0;
};

TEST_F(FightManagerTest, ADuelRunsToADeathAndIsReportedToTheServer) {
  open_arena();
  add_both();
  EXPECT_THAT(reports, ElementsAre("own 1000", "enemy 1000"));
  ASSERT_TRUE(run_to_a_death());

  const std::string loser = own->isDead ? "own" : "enemy";
  EXPECT_EQ(reports.at(2), "start 1000");
  // Two fighters and the start make three reports; after them comes one for each hit.
  EXPECT_EQ(reports.size(), 3 + damages.size());
  EXPECT_EQ(reports.back(), loser + " 0");
  EXPECT_THAT(damages, Contains(testing::Field(&Damage::to_own, true)));
  EXPECT_THAT(damages, Contains(testing::Field(&Damage::to_own, false)));
  // The winner's AI is switched off at the death, and the loser has already left the list of
  // units.
  EXPECT_FALSE((own->isDead ? enemy : own)->unitAIController->enabled());
  EXPECT_EQ(fight().all_units.size(), 1u);

  run_seconds(1.4);  // the "die" clip lasts 1.5 s
  // 1.4 seconds after the death the clip is still running. Only when it has ended, before 1.6
  // seconds, is the loser reported with -1.
  EXPECT_EQ(reports.back(), loser + " 0");
  run_seconds(0.2);
  EXPECT_EQ(reports.back(), loser + " -1");
}

TEST_F(FightManagerTest, TheSameSeedGivesTheSameFightHitForHit) {
  const auto duel = [&](std::uint32_t seed) {
    // Every duel uses the same slot, so the positions and with them the rounding of floats are
    // alike.
    open_in_slot(0, kInstanceId);
    begin_fight(kBlue, kRed, AI::On);
    // The generator is pinned after the set-up, so that random draws made before the fight do not
    // shift its sequence.
    engine::Random::pin(seed);
    EXPECT_TRUE(run_to_a_death());
    end_fight();
    return damages;
  };
  const std::vector first = duel(5);
  EXPECT_GT(first.size(), 5u);
  // Another seed has to give another fight, or the equality below would prove nothing.
  EXPECT_NE(duel(6), first);
  EXPECT_EQ(duel(5), first);
}

TEST_F(FightManagerTest, ASecondFightOnThePooledModelsBeginsAfreshAndLeavesNothingBehind) {
  // Counts the pooled records that are handed out now. The same sum before the first fight and
  // after the second shows that each fight gave its records back.
  const auto records_in_use = [] {
    int count = 0;
    for (const auto& pool : ReferencePool::GetAllReferencePoolInfos()) count += pool.UsingReferenceCount;
    return count;
  };
  const int records = records_in_use();
  begin_fight(kBlue, kRed);
  // The bare pointer serves only to compare addresses. The second fight gets the same object from
  // the pool in a new life, so the handle to the first life has to stay empty.
  const UnitController* model = enemy.get();
  const Handle<UnitController> first_enemy = enemy;
  const Handle<FightManager> first_fight = fight();
  const float standing_height = enemy->colliderController->height();
  // Leaves the enemy as disturbed as possible: thrown down, its collider laid flat, locked in its
  // frame and in its aim, and the fight paused. The checks after the next begin_fight show that
  // none of this carries over.
  strike(*own, *enemy, "launch");
  ASSERT_TRUE(run_until([&] { return Blow::phrase_of(*enemy) == BlowPhrase::LAY; }));
  enemy->colliderController->LayDown();
  enemy->FrameLock(100);
  enemy->LockAim(own->node(), 10);
  fight().Pause();
  end_fight();
  EXPECT_FALSE(first_enemy);
  EXPECT_FALSE(first_fight);
  const std::size_t listeners = EventMng::listener_count();  // the pooled arena keeps those of its target group

  begin_fight(kBlue, kRed, AI::On);
  ASSERT_EQ(enemy.get(), model);
  // Checked again while the object is alive once more, since a handle that compared only addresses
  // would now read full.
  EXPECT_FALSE(first_enemy);
  EXPECT_TRUE(near(enemy->position(), {505, 0, 0}));
  EXPECT_TRUE(enemy->IsUpdate() && enemy->animationController->animator->enabled());
  EXPECT_FALSE(enemy->frameLockTimer || enemy->isLockAim);
  EXPECT_EQ(enemy->colliderController->height(), standing_height);
  ASSERT_TRUE(run_to_a_death());
  const Handle<FightManager> second_fight = fight();
  end_fight();
  // Gives what the fight had still running, such as effects, time to end before the count.
  run_seconds(2);
  expect_nothing_left();
  EXPECT_FALSE(second_fight);
  EXPECT_EQ(records_in_use(), records);
  EXPECT_EQ(EventMng::listener_count(), listeners);
}

// A script keeps a destroyed fight in memory for as long as it holds it, but not alive: when the handles to it read
// empty is not for the collector to decide.
TEST_F(FightManagerTest, ADestroyedFightEndsWithItsFrameThoughAScriptStillHoldsIt) {
  begin_fight(kBlue, kRed);
  // The global keeps a reference on the Lua side for the rest of the test.
  lua("fight = Kest.RunningInstanceManager.Instance:GetInstance(1000).fight_manager");
  const Handle<FightManager> manager = fight();
  lua("Kest.RunningInstanceManager.Instance:DestroyInstance(1000)");
  EXPECT_TRUE(manager);  // for the callers further up the stack
  run_frames(1);
  EXPECT_FALSE(manager);
  // The table access raises an error because the object's life is over, and pcall turns that into
  // false.
  EXPECT_FALSE(lua("return pcall(function() return fight.fightState end)").as<bool>());
}

TEST_F(FightManagerTest, TheSampleCallsADuelOffIfOneSideHasLeftBeforeTheDeath) {
  // The inner parentheses cut the results of require down to the module alone, as newer Lua
  // versions return a second value.
  lua("FightSystem.instance:begin((require 'fight/kinds/standard'))");
  begin_fight(kBlue, kRed);
  // One side leaves before the enemy's health reaches zero, so the death that follows must not be
  // logged as a win.
  fight().leave_battle(false);
  run_frames(3);
  enemy->SetHealth(0);
  lua("FightSystem.instance:on_destroy_instance()");
  EXPECT_EQ(log.count("result: Called off"), 1);
}

TEST_F(FightManagerTest, TheReadyWaitCountsWholeSecondsAndALatecomerRestartsTheUnitsWithoutAReport) {
  // The row has to be there before the fight begins. Of 2.9 only the whole 2 seconds count: at 1.9
  // the fighters still wait, at 2.1 the fight is on.
  add_rows("func_para", R"({"WAIT_TO_FIGHT": {"Value": "2.9"}})");
  open_arena();
  add_fighter(Side::Own, {.x = -9.0f});
  // The wait begins only when both sides are present, so a lone fighter stands for 4 seconds
  // without a change of state.
  run_seconds(4);
  EXPECT_EQ(fight().fightState, FightState::None);

  add_fighter(Side::Enemy, {.x = 9.0f});
  run_seconds(1.9);
  EXPECT_EQ(fight().fightState, FightState::ReadyToFight);
  EXPECT_TRUE(own->is_in<Born>());
  run_seconds(0.2);
  EXPECT_EQ(fight().fightState, FightState::FightStart);
  EXPECT_TRUE(own->is_in<Idle>() && own->AllowActiveSkillMarker && !enemy->AllowActiveSkillMarker);

  const Handle<UnitController> first_enemy = enemy;
  // The latecomer sends the units through the wait again. After it the active skills are with the
  // first enemy and no longer with the own fighter, and the reports show no second start.
  add_fighter(Side::Enemy, {.x = 7.0f});
  EXPECT_TRUE(enemy->is_in<Born>());
  run_seconds(2.1);
  EXPECT_TRUE(enemy->is_in<Idle>() && first_enemy->AllowActiveSkillMarker && !own->AllowActiveSkillMarker);
  EXPECT_THAT(reports, ElementsAre("own 1000", "enemy 1000", "start 1000", "enemy 1000"));
}

TEST_F(FightManagerTest, SkippingCancelsEveryStartAndWithholdsTheReports) {
  open_arena();
  add_both();
  // The third fighter joins during the wait, so more than one start may be pending when the skip
  // comes.
  add_fighter(Side::Enemy, {.x = 7.0f});
  // Clears the reports of the arrivals, so that what follows must add none, not even for the
  // health set to zero.
  reports.clear();
  fight().OnSkip();
  enemy->SetHealth(0);
  run_seconds(3);
  EXPECT_EQ(fight().fightState, FightState::ReadyToFight);
  EXPECT_THAT(reports, IsEmpty());
}

TEST_F(FightManagerTest, AnEndedFightDoesNotStartAndTakesAFighterThatIsStillLoadingWithIt) {
  open_arena();
  add_both();
  add_fighter(Side::Enemy, {.x = 7.0f});
  // The handle is there at once, while the fighter is still loading and has not joined a side.
  const Handle<Obj> loading = request_fighter(Side::Own);
  fight().FightEnd();
  run_seconds(3);
  EXPECT_EQ(fight().fightState, FightState::None);
  EXPECT_THAT(fight().all_units, IsEmpty());
  // Only the arena is left, so the fighter that was loading has gone too, without joining the
  // ended fight.
  EXPECT_EQ(ObjManager::Instance()->get_obj_map().size(), 1u);  // the arena
  EXPECT_THAT(reports, testing::Not(Contains("start 1000")));

  // The manager can be used again after its end: two new fighters start a new wait.
  add_both();
  EXPECT_EQ(fight().fightState, FightState::ReadyToFight);
}

TEST_F(FightManagerTest, APausedFightStandsStill) {
  begin_fight({.skills = {"slash"}}, {.skills = {"punch"}}, AI::On);
  // The push is given just before the pause. Two seconds later the fighter is still where it
  // started and idle, so neither the push nor the AI went on.
  own->AddVelocityByDistance(Quaternion::identity, 3, 20);
  fight().Pause();
  run_seconds(2);
  EXPECT_TRUE(near(own->position(), at(-0.6f)));
  EXPECT_TRUE(own->is_in<Idle>());
  fight().Resume();
  EXPECT_TRUE(run_until([&] { return !damages.empty(); }, 5));
}

TEST_F(FightManagerTest, AFighterWhoseSetUpFailsIsNoTarget) {
  // Each fighter has one thing that cannot be set up: an unknown skill, or a property whose value
  // is of the wrong type. The text beside it is what the log has to name.
  const std::pair<Fighter, const char*> cases[] = {
      {{.skills = {"no_such_skill"}}, "no_such_skill"},
      {{.properties = {{Const::PROPERTY_ID_TALENTS, nullptr}}}, "property 106"},
      {{.properties = {{Const::PROPERTY_ID_CUR_ENERGY, "full"}}}, "property 3"},
      {{.properties = {{Const::PROPERTY_ID_CUR_HP, nullptr}}}, "property 1"},
  };
  open_arena();
  add_fighter(Side::Own);
  for (const auto& [fighter, error] : cases) {
    EXPECT_THROW(add_fighter(Side::Enemy, fighter), StateError);
    // Takes the errors out of the log, so that the next case cannot pass on those of this one.
    EXPECT_GE(log.take_errors(error), 1);
    run_frames(5);
    EXPECT_EQ(own->FindNearestEnemyUnit(), nullptr) << error;
    // The one collider is that of the own fighter; the failed one must not remain registered and
    // be hit.
    EXPECT_EQ(fight().collider_to_units.size(), 1u) << error;
  }
  // An unknown unit is refused already at the request, before anything is loaded.
  EXPECT_THROW(request_fighter(Side::Enemy, {.unit = "nobody"}), ArgumentError);
  EXPECT_EQ(log.take_errors("nobody"), 1);
  EXPECT_EQ(fight().fightState, FightState::None);
}

TEST_F(FightManagerTest, FramesWithoutACastAHitOrAChangeOfStateAllocateNothing) {
  // 22 apart, so that the enemy is still walking at the end of the measured half second.
  begin_fight({.x = -11.0f, .skills = kBlue.skills}, {.x = 11.0f, .skills = kRed.skills});
  LuaEnvManager::TICK_TIME = kInfinity;  // the collector's steps are Lua's own affair
  enemy->MoveToUnit(own);
  // Lists and caches grow to their working size in this time; from then on a frame must get by
  // with what it has.
  run_seconds(1.1);
  const std::size_t before = allocation_count();
  run_seconds(0.5);
  EXPECT_EQ(allocation_count(), before);
  EXPECT_TRUE(enemy->is_in<Move>());

  // Face to face, with the AI finding every skill cooling down.
  ASSERT_TRUE(run_until([&] { return enemy->is_in<Idle>(); }));
  for (const auto& unit : fight().all_units) {
    for (const auto& skill : unit->skills) {
      // A cool-down of 100 outlasts the three seconds that follow, so the AI has no skill to cast.
      skill->coolDown->set_BaseValue(100);
      skill->StartCoolDown();
    }
  }
  fight().StartAI();
  run_seconds(1);
  const std::size_t waiting = allocation_count();
  run_seconds(2);
  EXPECT_EQ(allocation_count(), waiting);
}

// Refuses damage, begins a while after it is ready and counts how often it was finished. The count
// shows whether a delayed change still runs after the fight's end.
class CountingFlow : public BattleFlowBase {
 public:
  using BattleFlowBase::BattleFlowBase;
  bool is_take_damage() const override { return false; }
  void ready() override {
    delay_change_state(500, [this] { begin(); });
  }
  void finish() override { ++finishes; }
  int finishes = 0;
};

class FlowHost : public BattleRunningInstanceBase {
 public:
  using BattleRunningInstanceBase::BattleRunningInstanceBase;
  void on_init() override {
    // The flow is handed to the manager at its creation, so this host's fights run by it from the
    // first frame.
    fight_manager = std::make_shared<FightManager>(*this, std::make_shared<CountingFlow>(*this));
  }
};

TEST_F(FightManagerTest, AFlowStartsItsSidesRefusesDamageAndPutsThemBack) {
  open_in_slot<FlowHost>(1, kInstanceId);
  for (const auto& [side, x] : {std::pair(Side::Own, -2.0f), std::pair(Side::Enemy, 3.0f)}) {
    // The place in the preview comes as a property, and ReBattle below puts the enemy back to this
    // 3.
    const Fighter fighter{.skills = {"punch"}, .properties = {{Const::PROPERTY_ID_PREVIEW_POS_X, x}}};
    fight().create_preview_fight_obj(born_map(side, fighter), *host, "");
  }
  const auto flow = std::static_pointer_cast<CountingFlow>(fight().flow);
  // An enemy in the middle of a skill shows that the flow has begun and set its sides to work.
  ASSERT_TRUE(run_until([&] { return flow->enemy_side && flow->enemy_side->is_in<Skill>(); }));
  UnitController& victim = *flow->enemy_side;
  // The strike comes after the end, and the flow refuses damage: the health stays at 1000.
  flow->end();
  strike(*flow->own_side, victim, "heavy");
  run_seconds(0.5);
  EXPECT_EQ(victim.curHealth, 1000);
  EXPECT_EQ(fight().fightState, FightState::None);

  victim.ReBattle();
  EXPECT_TRUE(near(victim.position(), at(3)));
  EXPECT_TRUE(near(victim.node().forward(), Vector3::left));
  EXPECT_EQ(victim.curOverloadChunk->value, 300);

  // Two changes are pending when the fight ends, and both have to be cancelled. Each holds the
  // flow by a shared pointer, so a count of 0 cannot come from the flow having gone.
  for (int i = 0; i < 2; ++i) flow->delay_change_state(100, [flow] { flow->finish(); });
  end_fight();
  run_seconds(1);
  EXPECT_EQ(flow->finishes, 0);
}

TEST_F(FightManagerTest, VirtualTrainingCostsNoHealthAndReplacesItsEnemyInsideItsOwnArena) {
  // The id, not the slot, makes this a virtual training.
  open_in_slot(2, static_cast<std::uint64_t>(Const::EINSTANCE::VIRTUAL));
  const FightManager::BornMap enemy_map = born_map(Side::Enemy);
  fight().create_fight_obj(born_map(Side::Own, {.skills = {"slash"}}), nullptr);
  fight().create_fight_obj(enemy_map, nullptr);
  ASSERT_TRUE(run_until([&] { return fight().fightState == FightState::ReadyToFight; }));
  own = fight().own_side;
  EXPECT_TRUE(near(fight().enemy_side->position(), {1005, 0, 0}));
  // From here on the script raises an error if panel 37 is opened. The next call asks for just
  // that with a skill, which must be held back before it reaches the script.
  lua("function UIManager:open_ui(id) assert(id ~= 37, 'a skill opened its panel') end");
  LuaUIManager::Instance()->open_ui(37, to_value(skill_of(*own, "slash")));
  strike(*own, *fight().enemy_side, "heavy");
  EXPECT_EQ(fight().enemy_side->curHealth, 1000);
  EXPECT_EQ(own->styleValue->value, 0);

  own->WarpPosition(at(0, -8));
  // The same map serves to remove the old enemy and to make the new one, so the removal has to
  // come first.
  fight().try_remove_old(enemy_map);
  EXPECT_THAT(fight().enemyFighters, IsEmpty());
  const Handle<Obj> next = fight().create_fight_obj(enemy_map, &own->node());
  // The own fighter stands at z -8 and the new enemy comes four closer to the middle, at -4. An
  // angle of 180 turns it down the z axis, towards the own fighter.
  EXPECT_TRUE(near(next->server_pos_, {1000, 0, -4}));
  EXPECT_NEAR(next->server_angle_, 180, 0.01);
  ASSERT_TRUE(run_until([&] { return !fight().enemyFighters.empty(); }));
  EXPECT_THAT(reports, IsEmpty());
}

TEST_F(FightManagerTest, RobotTrainingStartsAtOnceAndShowsRewardsInPlaceOfDamage) {
  open_in_slot(0, static_cast<std::uint64_t>(Const::EINSTANCE::ROBOT));
  add_fighter(Side::Own, {.skills = {"slash"},
                          .properties = {{Const::PROPERTY_ID_ROBOT_PROP1, 8},
                                         {Const::PROPERTY_ID_ROBOT_PROP2, 150},
                                         {Const::PROPERTY_ID_ROBOT_SDR, 2.5f},
                                         {Const::PROPERTY_ID_ROBOT_ID, 4}}});
  add_fighter(Side::Enemy);
  // The AI runs as soon as both fighters are there, without a ready wait.
  EXPECT_TRUE(own->unitAIController->enabled());
  EXPECT_EQ(own->robot_acce_factor, 1.5f);

  // Replaces the script's display, so that the text it is given can be read back.
  lua("function UIManager:show_hud_font(chunk) shown = chunk.desc .. ' for ' .. chunk.robot_id end");
  strike(*own, *enemy, "heavy");
  // The properties give 8 times 2.5 times 1.5, which is 30. The 1.5 is the 150 from above, read as
  // a percentage.
  EXPECT_EQ(lua("return shown"), Value("+30 for 4"));
  EXPECT_EQ(enemy->curHealth, 1000);
  EXPECT_FALSE(enemy->frameLockTimer);
  EXPECT_THAT(reports, IsEmpty());
}

TEST_F(FightManagerTest, ScriptsMakeFightersFromPlainTables) {
  open_arena();
  // The properties come under plain numbers as keys, some as lists, and the rest are filled with
  // 1. Health 50 of 80 is 62.5%, shown below as 62.
  lua(R"(
    local host = Kest.RunningInstanceManager.Instance:GetCurrentInstance()
    local map = {[1] = 50, [2] = 80, [1001] = 7, [1003] = "blue", [106] = {},
                 [105] = {{skillId = "slash", lv = 1}}}
    for _, id in ipairs {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 101, 102, 103, 104, 108, 1002, 1004, 1005} do
      map[id] = 1
    end
    host.fight_manager:create_common_fight_obj(map, host)
  )");
  // The fighter joins its side only after loading, so the test waits for it.
  ASSERT_TRUE(run_until([&] { return static_cast<bool>(fight().own_side); }, 2));
  EXPECT_TRUE(near(fight().own_side->position(), at(-5)));
  EXPECT_EQ(fight().own_side->curHealthPerent, 62);
  EXPECT_EQ(fight().own_side->skills.size(), 1u);
}

TEST_F(FightManagerTest, ScriptsGiveTheActiveSkillsToASideThroughTheManager) {
  begin_fight(kBlue, kRed);
  ASSERT_FALSE(enemy->AllowActiveSkillMarker);
  // The script passes the manager's own list back to it along with the side's name. The second
  // call has an empty list and an unknown name, which leaves a line in the log and no error.
  lua(R"(
    local fm = Kest.RunningInstanceManager.Instance:GetInstance(1000).fight_manager
    fm:SetFightersActiveSkills(fm.enemyFighters, "enemyFighters", true)
    fm:SetFightersActiveSkills({}, "nobody", true)
  )");
  EXPECT_TRUE(enemy->AllowActiveSkillMarker);
  EXPECT_TRUE(enemy->StartStageMarker);
  EXPECT_EQ(log.count("[FightManager](ActiveFighters) nobody count 0"), 1);
}

// The scripts may destroy the instance wherever they get a word in.
struct Moment {
  const char* name;
  const char* script;  // arranges for `destroy()` to be called
};

class DestroyedFightTest : public FightManagerTest, public testing::WithParamInterface<Moment> {};

TEST_P(DestroyedFightTest, LeavesNothingBehindAndTheNextFightRuns) {
  // This skill serves the moments that need a cut-in, a gain of style or a cool-down.
  add_skill("ultimate", "MeleeAttack", "{hitTime=0.4,collider={0,1,1,2,2,2},impact=launch}",
            R"({"SpecialType": "{DaZhao}", "CooldownTime": 5, "StyleValue": 10, "Range": "{0,0.8}"})");
  open_arena();
  // destroy sets its flag before it acts, because the destruction can raise events that lead back
  // to it. on_unit waits for OnInitial, since the units do not exist yet when a moment is set up.
  // poll does nothing unless the moment replaces it.
  lua(R"(
    local instances = Kest.RunningInstanceManager.Instance
    fight = instances:GetInstance(1000).fight_manager
    function destroy()
      if destroyed then return end
      destroyed = true
      instances:DestroyInstance(1000)
    end
    function on(event, listener) Kest.EventMng.add_listener(Kest[event], listener) end
    function on_unit(event)
      on("OnInitial", function(unit) unit.event_manager:Register(Kest.XEvent[event], destroy) end)
    end
    function poll() end
  )");
  // Runs after the helpers, which it uses or replaces, and before the fighters are requested, so
  // that the earliest moments are caught too.
  lua(GetParam().script);
  request_fighter(Side::Own, {.skills = {"ultimate", "slash"}});
  // With 300 health the enemy falls after a few hits, which brings the late moments closer.
  request_fighter(Side::Enemy, {.skills = {"kick"}, .properties = {{Const::PROPERTY_ID_CUR_HP, 300}}});
  // The condition calls poll each time it is checked, which is how the moments without an event
  // are noticed.
  ASSERT_TRUE(run_until([] { return lua("poll() return destroyed == true").as<bool>(); }));

  const std::size_t reported = reports.size();
  run_seconds(3);
  // After the destruction a fighter may still be reported as removed, with -1, but not with a new
  // health or a start.
  for (const std::string& late : std::span(reports).subspan(reported)) EXPECT_THAT(late, testing::EndsWith(" -1"));
  expect_nothing_left();

  // Lets go of the destroyed arena before the next fight asks for one.
  host.reset();
  begin_fight({.skills = {"slash"}}, {.skills = {"punch"}}, AI::On);
  EXPECT_TRUE(run_until([&] { return damages.size() >= 2; }, 10));
}

// Where an event marks the moment, destroy is its listener; where only a state does, poll watches
// for it. A time scale of 0 tells the cut-in, and one between 0 and 1 the slow motion. The
// formula's replacement still returns two numbers, because the hit being worked out goes on after
// the destruction. The names become parts of the test names, so they have to be unique and without
// blanks.
INSTANTIATE_TEST_SUITE_P(
    At, DestroyedFightTest,
    testing::Values(Moment{"AModelLoad", "poll = destroy"}, Moment{"AFightersSetUp", "on('OnInitial', destroy)"},
                    Moment{"TheStartingHealth", "on('OnHPChange', destroy)"},
                    Moment{"TheReadyState", "on('OnFightStateChange', destroy)"},
                    Moment{"TheReadyWait", "function poll() if fight.fightState == 1 then destroy() end end"},
                    Moment{"TheStart", "on_unit('OnIdleStart')"},
                    Moment{"APause", "function poll() if fight.fightState == 2 then fight:Pause() destroy() end end"},
                    Moment{"ACoolDown", "on('OnCoolDown', destroy)"},
                    Moment{"ACastsStart", "on_unit('OnSkillCastStart')"},
                    Moment{"AnUltimatesCutIn", "function poll() if Kest.Time.scale == 0 then destroy() end end"},
                    Moment{"AnImpact", "on_unit('OnBeforeTakeImpact')"}, Moment{"ABlow", "on_unit('OnBlowUp')"},
                    Moment{"TheFormula", "function SkillSystem.CalculateResult() destroy() return 1, 0 end"},
                    Moment{"AChangeOfStyle", "on('OnChangeStyle', destroy)"},
                    Moment{"TheKillingBlow", "on('OnFightLogicEnd', destroy)"},
                    Moment{"ADeletionOfAllObjectsInAHit", R"(
          on('OnHPChange', function(_, fraction)
            if fraction > 0.2 or destroyed then return end
            Kest.ObjManager.Instance:remove_all_objs()
            destroy()
          end))"},
                    Moment{"TheSlowMotionFinish", R"(
          on('OnFightLogicEnd', function() Kest.EventMng.dispatch(Kest.OnClientJudgeWin, false) end)
          function poll() if Kest.Time.scale > 0 and Kest.Time.scale < 1 then destroy() end end)"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace kest::test
