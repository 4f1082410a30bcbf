// The sample's standard fight, as its scripts play it with the development server.
#include <gmock/gmock.h>

#include <climits>
#include <cmath>

#include "core/const.h"
#include "core/events/event_mng.h"
#include "core/instances/running_instance_manager.h"
#include "core/objects/obj_manager.h"
#include "core/timers/lua_timer.h"
#include "devserver/fighters.h"
#include "engine/input/touch.h"
#include "engine/navigation/navigation.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_layout.h"
#include "net/protocol/instance_messages.h"
#include "support/online_test.h"

namespace kest::test {
namespace {

using namespace protocal;
using testing::IsEmpty;

// Plays fights through the panels, as a player would, and compares what the server received with
// the log and the engine's state. A tap on the standard entry asks for a fight, the log tells how
// far it has come, and take_reports hands out the health messages that arrived since the last
// look. The cursor taken_ is shared by take_reports and forget_reports, so a test has to drop old
// messages before it can judge new ones. After each fight or forced leave, expect_the_bare_city
// checks that the client is back where it started.
class OnlineFight : public OnlineTest {
 protected:
  void SetUp() override { log_in(); }

  void tap(std::string_view path) {
    // A failed ASSERT returns from this helper alone, so the calling test goes on after it.
    ASSERT_TRUE(run_until([&] { return engine::Scene::current().find(path) != nullptr; })) << path;
    run_frames(25);                      // the curtain opens
    engine::Canvas::visible_graphics();  // lays the panel out
    const engine::Node& button = require(engine::Scene::current().find(path));
    engine::service<engine::TouchScreen>().tap(button.get<engine::RectLayout>()->screen_center());
    run_frames(2);
  }
  void ask_for_a_fight() {
    tap("Fights/standard");
    settle();
  }
  void run_until_logged(std::string_view text) {
    // The count is taken on entry, so an equal line from an earlier fight does not end the wait.
    // The call must therefore come before the awaited line is logged.
    const int before = log.count(text);
    ASSERT_TRUE(run_until([&] { return log.count(text) > before; }, 180)) << text;
  }

  // What the server has heard about the fights: a health, or "start".
  struct Report {
    std::uint64_t fighter = 0;  // 0 for the start
    int health = 0;
  };
  std::vector<Report> take_reports() {
    settle();
    std::vector<Report> reports;
    const auto received = server.received();
    // The exchange moves the cursor to the end while the old value picks the start: with 5 taken
    // and 9 received, entries 5 to 8 are read and the next call begins at 9. The span refers to
    // the local list, which outlives the loop.
    for (const auto& entry : std::span(received).subspan(std::exchange(taken_, received.size()))) {
      if (entry.id == Protocal::PT_INST_START) reports.emplace_back();
      if (entry.id != Protocal::PT_INST_CTRL_PROP_INT) continue;
      const auto report = devserver::message_in<PT_INST_CTRL_PROP_INT>(entry.body);
      EXPECT_EQ(report.instance_id, 8u);
      EXPECT_EQ(report.id, 1);
      reports.push_back({report.ctrl_id, report.val});
    }
    return reports;
  }

  void forget_reports() {
    // Settling first lets messages still under way arrive, so that they count as old too.
    settle();
    taken_ = server.received().size();
  }

  void play_a_whole_fight(std::uint64_t own_id, std::int64_t slot) {
    ask_for_a_fight();
    run_until_logged("Fight!");
    EXPECT_EQ(RunningInstanceManager::Instance()->GetCurrentInstance()->pos_idx, slot);
    EXPECT_TRUE(engine::Scene::current().find("[blue]UI_UnitFightInfo"));
    run_until_logged("is knocked out");

    const std::vector<Report> reports = take_reports();
    // Guards the fixed indexes below: two opening healths, then the start, then the blows.
    ASSERT_GT(reports.size(), 8u);
    std::map<std::uint64_t, int> health = {{reports[0].fighter, reports[0].health},
                                           {reports[1].fighter, reports[1].health}};
    EXPECT_EQ(health, (decltype(health){{own_id, 1000}, {own_id + 1, 1000}}));
    EXPECT_EQ(reports[2].fighter, 0u);
    // Each health must be strictly below that fighter's previous one, so 1000, 900, 900 would
    // fail. An id other than the two fighters, or a second start with its 0, makes at() throw.
    for (const Report& report : std::span(reports).subspan(3)) {
      EXPECT_LT(report.health, std::exchange(health.at(report.fighter), report.health));
    }
    // If the own fighter is not at 0, the other one is taken as the loser, and the next check
    // fails unless that one really is.
    const std::uint64_t loser = health.at(own_id) == 0 ? own_id : own_id + 1;
    EXPECT_EQ(health.at(loser), 0);

    const double clip_end = engine::Time::precise_now() + 1.6;  // "die" lasts 1.5 s
    const char* verdict = loser == own_id ? "result: Defeat. Red" : "result: Victory. Blue";
    // Counted after the knockout but before the wait, so a verdict logged ahead of this point
    // would fail the check for one more. The difference also leaves out verdicts of earlier
    // fights.
    const int verdicts = log.count(verdict);
    ASSERT_TRUE(run_until([&] { return engine::Time::precise_now() > clip_end; }));
    const std::vector<Report> last = take_reports();
    // Once the clip is over, a single message may follow the final 0: the loser's health as -1.
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(std::pair(last[0].fighter, last[0].health), std::pair(loser, -1));
    EXPECT_EQ(log.count(verdict), verdicts + 1);
    tap("Result/Back");
    run_frames(150);
  }

  static void expect_the_bare_city() {
    EXPECT_EQ(RunningInstanceManager::Instance()->GetCurrentInstance(), nullptr);
    EXPECT_THAT(ObjManager::Instance()->get_obj_map(), IsEmpty());
    EXPECT_EQ(engine::Navigation::mesh_count(), 0);
    // The slow motion lowers the scale, so a fight has to put it back to 1.
    EXPECT_EQ(engine::Time::scale(), 1);
  }

 private:
  std::size_t taken_ = 0;
};

TEST_F(OnlineFight, TwoFightsInARowAreReportedJudgedAndLeaveNothingBehind) {
  play_a_whole_fight(devserver::kFirstObjId, 0);
  expect_the_bare_city();

  // The baseline is taken after the first fight, so listeners and timers that outlive it once are
  // allowed, but a second fight must add none.
  const std::size_t listeners = EventMng::listener_count();
  const std::size_t timers = LuaTimer::count();
  // Each fight uses up two object ids and one slot, hence the shift by 2 and slot 1.
  play_a_whole_fight(devserver::kFirstObjId + 2, 1);
  expect_the_bare_city();
  EXPECT_EQ(EventMng::listener_count(), listeners);
  EXPECT_EQ(LuaTimer::count(), timers);
}

TEST_F(OnlineFight, TheScriptsMayLeaveAtAnyMomentAndTheServerHearsNoMoreOfThatFight) {
  lua(R"(
    function fight() return Kest.RunningInstanceManager.Instance:GetInstance(8).fight_manager end
    function leave() FightSystem.instance:leave() return true end
  )");
  // Each script is polled until it returns true. It tests the moment and leaves within the same
  // call, so the fight cannot move on between the two.
  const std::pair<const char*, const char*> moments[] = {
      {"behind the curtain", "return leave()"},
      {"during the ready wait", "return fight().fightState == 1 and leave()"},
      {"while paused", "if fight().fightState == 2 then fight():Pause() return leave() end return false"},
      {"in the slow motion",
       "return Kest.Time.scale > 0 and Kest.Time.scale < 1 and fight().fightState == 2 and leave()"},
  };
  for (const auto& [moment, poll] : moments) {
    SCOPED_TRACE(moment);
    ask_for_a_fight();
    ASSERT_TRUE(run_until([&] { return lua(poll).as<bool>(); }, 180));
    forget_reports();
    run_frames(200);
    // The one value that may still arrive is -1, which is also the last report of a fight played
    // to its end.
    for (const Report& late : take_reports()) EXPECT_EQ(late.health, -1);
    expect_the_bare_city();
  }
  EXPECT_EQ(log.count("result: "), 0);
}

TEST_F(OnlineFight, WildNumbersFromTheServerDoNotKeepTheNextFightFromRunning) {
  using namespace devserver;
  const std::pair<float, int> cases[] = {{NAN, INT_MAX}, {kInfinity, INT_MIN}, {-3e38f, -1}, {0, 0}, {1, INT_MAX}};
  for (const auto& [real, whole] : cases) {
    Bag wild = enemy_fighter();
    // The enemy's float and int properties all take the wild pair, except the current health,
    // which keeps its normal value.
    for (const auto& [id, type] : Const::PROPERTY_DATA_TYPE) {
      if (type == "float") wild.set(id, real);
      if (type == "int" && id != Const::PROPERTY_ID_CUR_HP) wild.set(id, whole);
    }
    server.push(Role::Game, snapshot_body({body_of(ST_INSTANCE_CREATE{.instance_id = 9, .scene_id = kArenaScene}),
                                           add_fighter_body({9, 9001}, own_fighter()),
                                           add_fighter_body({9, 9002, real, real, real}, wild)}));
    settle();
    run_frames(150);
    lua("FightSystem.instance:leave()");
    run_frames(5);
    expect_the_bare_city();
  }
  log.take_errors("");
  run_frames(150);
  forget_reports();
  // The five pushed instances took slots 0 to 4, so this fight gets slot 5. Their ids were chosen
  // here, so the server's own count still starts at kFirstObjId.
  play_a_whole_fight(kFirstObjId, std::ssize(cases));
}

TEST_F(OnlineFight, LosingTheServerInAFightLeadsToTheLoginAndTheNextFightRuns) {
  ask_for_a_fight();
  run_until_logged("damage");
  server.cut(Role::Game);
  // The second opening of this panel marks the return to the login.
  ASSERT_TRUE(wait_until([&] { return log.count("ui: opened panel 3") == 2; }));
  expect_the_bare_city();
  ask_for_a_fight();
  // Waits for a new damage line, since those of the lost fight are already in the count.
  run_until_logged("damage");
}

}  // namespace
}  // namespace kest::test
