// The tutorial, the preview and the two trainings, as the sample's scripts and the development server play them.
#include <gmock/gmock.h>

#include "battle/fight_manager.h"
#include "battle/flows/battle_newbie_flow.h"
#include "battle/flows/battle_preview_flow.h"
#include "battle/hosts/attribute_buffer.h"
#include "battle/hosts/newbie_running_instance.h"
#include "battle/hosts/robot_running_instance.h"
#include "battle/unit/unit_controller.h"
#include "core/events/x_event_system.h"
#include "core/instances/running_instance_manager.h"
#include "core/objects/obj_manager.h"
#include "core/scene_manager.h"
#include "devserver/fighters.h"
#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/input/auto_tapper.h"
#include "engine/input/touch.h"
#include "engine/platform/screen.h"
#include "engine/render/settings.h"
#include "engine/time.h"
#include "net/protocol/hero_messages.h"
#include "net/protocol/instance_messages.h"
#include "skills/model/skill_need_cast.h"
#include "skills/stats/stats.h"
#include "support/online_test.h"

namespace kest::test {
namespace {

using namespace devserver;
using namespace protocal;
using testing::AllOf;
using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Runs practice fights that the sample's scripts start by kind, then steers them with taps, Lua
// calls and pushed server messages. A test usually calls begin, which waits until both sides have
// a fighter, and then steps the frames and reads the flow, the units and the messages sent. The
// accessors look up the current instance at each call, so they follow a change of instance and
// need one to be current. The plaza instance with this id is created before each test and is also
// where the tests go when they leave a training for a while.
constexpr std::uint64_t kPlazaId = 200;

class Practice : public OnlineTest {
 protected:
  // The plaza takes slot 0, so that every arena lies away from the origin.
  void SetUp() override {
    log_in();
    // The plaza is created after the login's scene change has ended, so the two do not overlap.
    ASSERT_TRUE(run_until([] { return !SceneManager::Instance()->is_changing_scene_; }));
    instances().CreateInstance(kPlazaId, Const::CITY_SCENE_ID, nullptr, false);
    run_seconds(1);
  }

  // Returns without waiting for fighters, which suits a test whose enemy does not come.
  static void start_kind(const std::string& kind) {
    lua("FightSystem.instance:begin((require 'fight/kinds/" + kind + "'))");
  }
  void begin(const std::string& kind) {
    start_kind(kind);
    wait_for_both_sides();
    // A core away from the origin makes in_arena matter: at the origin, mixing up world and arena
    // positions would go unnoticed.
    ASSERT_GT(host().GetCorePos().x, 0);
  }
  void wait_for_both_sides() {
    ASSERT_TRUE(wait_until([] {
      // The order matters: fight() needs a current instance, so the activity check has to stand
      // first.
      return instances().IsFightInstActive() && !fight().playerFighters.empty() && !fight().enemyFighters.empty();
    }));
  }
  // Turns seconds into a number of fixed steps, so a lowered time scale does not change how many
  // frames run.
  void run_seconds(double seconds) { run_frames(round_to_int(seconds / kStep)); }
  void tap(Vector2 point, int times = 1) {
    // The taps are all queued before the single frame runs, so 40 of them reach the game together.
    for (int i = 0; i < times; ++i) engine::service<engine::TouchScreen>().tap(point);
    run_frames(1);
  }
  void push(const Bytes& body) {
    server.push(Role::Game, body);
    settle();
  }
  template <class Message>
  std::vector<Message> sent() {
    // The list covers the whole test, not just what is new: after two picks it holds both.
    settle();
    return server.received<Message>(Role::Game);
  }

  static RunningInstanceManager& instances() { return *RunningInstanceManager::Instance(); }
  template <class Host = BattleRunningInstanceBase>
  static Host& host() {
    return cast<Host>(require(instances().GetCurrentInstance()));
  }
  static BattleRobotRunningInstance& robots() { return host<BattleRobotRunningInstance>(); }
  static FightManager& fight() { return *host().fight_manager; }
  static UnitController& own() { return *fight().own_side; }
  static UnitController& enemy() { return *fight().enemy_side; }
  static Vector3 in_arena(Vector3 point) { return point - host().GetCorePos(); }
  static Vector2 sky() { return {20, static_cast<float>(engine::Screen::height()) - 20}; }
};

TEST_F(Practice, TheTutorialRunsToItsFinish) {
  using enum BattleNewbieFlow::ENewbieFlowState;
  // Has to watch before the fight begins, as the test itself presses nothing.
  engine::service<engine::AutoTapper>().watch("Go");
  begin("tutorial");
  const auto& flow = cast<BattleNewbieFlow>(*fight().flow);
  // A copy of the list, which is still read after the scripts have left the fight.
  const auto parts = host<BattleNewbieRunningInstance>().fly_chunks;
  const Vector3 resting = parts.at(0).go->local_position;
  EXPECT_EQ(engine::QualitySettings::current().shadow_distance, 50);
  // The buffer is gone once the fighters stand, so the fight has used up its attributes.
  EXPECT_FALSE(SceneManager::Instance()->attribute_buffer);

  std::vector states = {flow.current_state()};
  float slowest = 1;
  ASSERT_TRUE(run_until(
      [&] {
        // A state is noted when it differs from the last one seen, so repeated polls add nothing,
        // while a state that is skipped or comes back breaks the exact list below.
        if (flow.current_state() != states.back()) states.push_back(flow.current_state());
        slowest = std::min(slowest, engine::Time::scale());
        return states.back() == Finish;
      },
      90));
  EXPECT_THAT(states, ElementsAre(Ready, Running, KO, NpcTalkOne, Light, NpcTalkTwo, Blink, Dolly, FadeIn, Finish));
  // The knockout's slow motion goes down to a tenth, and by Finish the scale has to be 1 again.
  EXPECT_FLOAT_EQ(slowest, 0.1f);
  EXPECT_EQ(engine::Time::scale(), 1);
  EXPECT_EQ(log.count("dialog: "), 2);
  EXPECT_EQ(log.count("tip: "), 2);
  EXPECT_EQ(host().output_brain()->live_camera()->field_of_view, 30);
  // The parts, wherever they started, must end gathered within 0.32 of one point of the arena.
  for (const auto& part : parts) EXPECT_LT(distance(in_arena(part.go->position()), {0, 0.8f, 18}), 0.32f);
  EXPECT_TRUE(sent<PT_INST_START>().empty());

  lua("FightSystem.instance:leave()");
  // The tutorial's shadow distance of 50 and the moved parts outlast its units, so leaving has to
  // undo both.
  EXPECT_EQ(engine::QualitySettings::current().shadow_distance, 10);
  EXPECT_EQ(parts.at(0).go->local_position, resting);
}

TEST_F(Practice, AClosedTutorialRunsNoneOfItsPendingSteps) {
  begin("tutorial");
  // Shared ownership keeps the flow alive after the leave, so that its state can still be read.
  const auto flow = std::static_pointer_cast<BattleNewbieFlow>(fight().flow);
  lua(R"(local flow = Kest.RunningInstanceManager.Instance:GetCurrentInstance().fight_manager.flow
         flow:on_enter_newbie_state(Kest.BattleNewbieFlow.ENewbieFlowState.Light))");
  flow->on_click_tip();
  flow->on_click_tip();
  // The fade event follows the leave in the same script call, with no frame between, so a listener
  // left registered would move the flow on.
  lua("FightSystem.instance:leave(); Kest.EventMng.dispatch(Kest.OnCommonFadeInFinish)");
  // Long enough for delayed steps to fire if the leave had not cancelled them.
  run_seconds(7);
  EXPECT_EQ(flow->current_state(), BattleNewbieFlow::ENewbieFlowState::Light);
}

TEST_F(Practice, TheTutorialsBufferHoldsTwoUnits) {
  // The message claims three units. The third is refused with one logged error, and index 1 still
  // holds the second unit, "red".
  push(raw_body(Protocal::ST_NEWBIE_UNITS, std::uint8_t{3}, own_fighter(), enemy_fighter(), own_fighter()));
  EXPECT_EQ(log.take_errors(""), 1);
  AttributeBuffer& buffer = *SceneManager::Instance()->attribute_buffer;
  EXPECT_EQ(buffer.get_attributes(1)[Const::PROPERTY_ID_UNITNO].as<std::string>(), "red");
  EXPECT_THROW(buffer.add_attribute(0, Const::PROPERTY_ID_HP, 1), ArgumentError);
}

TEST_F(Practice, ThePreviewResetsAfterEachCastAndReportsNothing) {
  using enum BattlePreviewFlow::EPreviewFlowState;
  begin("preview");
  const auto& flow = cast<BattlePreviewFlow>(*fight().flow);
  std::vector<float> casts;
  int hits = 0;
  // The handlers note the time of each cast and count the hits, so a round can be measured from
  // its own cast.
  own().event_manager().Register(XEvent::OnSkillCastStart,
                                 [&](SkillNeedCast&) { casts.push_back(engine::Time::now()); });
  enemy().event_manager().Register(XEvent::OnTakeImpact, [&](ISkillImpacter&) { ++hits; });

  for (int round = 1; round <= 3; ++round) {
    ASSERT_TRUE(run_until([&] { return std::ssize(casts) == round; }, 5));
    // Lowers the power by hand, so that the 100 found below must come from the reset and not from
    // a skill that cost nothing.
    own().curPower->ResetValue(1);
    ASSERT_TRUE(run_until([&] { return flow.current_state() == Restart; }, 5));
    // The restart follows the cast by 3 seconds, with 0.05 allowed for the frame on which it is
    // seen.
    EXPECT_NEAR(engine::Time::now() - casts.back(), 3, 0.05);
    run_seconds(0.5);
    // Both fighters are back on their marks, 2 units either side of the core, whatever the cast
    // did to their places.
    EXPECT_LT(distance(in_arena(own().position()), {-2, 0, 0}), 0.01f);
    EXPECT_LT(distance(in_arena(enemy().position()), {2, 0, 0}), 0.01f);
    EXPECT_EQ(own().curPower->value, 100);
    // One hit per round: a skill that struck again after the reset would put the count ahead.
    EXPECT_EQ(hits, round);
  }
  EXPECT_EQ(enemy().curHealth, enemy().maxHealth->value);
  // The result appears once, although the loop has gone round three times.
  EXPECT_EQ(log.count("result: Preview over"), 1);
  EXPECT_TRUE(sent<PT_INST_START>().empty());
  EXPECT_TRUE(sent<PT_INST_CTRL_PROP_INT>().empty());

  // The scripts may hold the loop, and start it again.
  const std::string the_flow = "Kest.RunningInstanceManager.Instance:GetCurrentInstance().fight_manager.flow";
  lua(the_flow + ":on_enter_preview_state(Kest.BattlePreviewFlow.EPreviewFlowState.Wait)");
  // Two seconds would be enough for a running loop to leave Wait.
  run_seconds(2);
  EXPECT_EQ(flow.current_state(), Wait);
  lua(the_flow + ":restart()");
  EXPECT_EQ(flow.current_state(), Restart);
  // The restart takes effect at once but ends later, so Running is expected only after 1.1
  // seconds.
  run_seconds(1.1);
  EXPECT_EQ(flow.current_state(), Running);
}

TEST_F(Practice, APreviewWithoutItsRowGoesOnAndItsUnitsInheritProperties) {
  // Installed before begin, because starting the preview is what sends the request. The second bag
  // holds just a position and an owner, so its other properties have to come from the first.
  server.on<PT_SPIRIT_SKILL_PREVIEW>([](Peer& client, const auto&) {
    Bag first = own_fighter(), second;
    first.set(Const::PROPERTY_ID_PREVIEW_POS_X, -1.0f);
    second.set(Const::PROPERTY_ID_PREVIEW_POS_X, 1.0f);
    second.set(Const::PROPERTY_ID_OWNER, std::uint64_t{0});
    client.send(raw_body(Protocal::ST_SPIRIT_SKILL_PREVIEW, std::string("unlisted"), std::uint8_t{2}, first, second));
  });
  begin("preview");
  // The second unit was sent without a name, so "blue" can only be the first unit's.
  EXPECT_EQ(enemy().unitData.nameID, "blue");
  EXPECT_TRUE(run_until([&] { return log.count("preview: round 2") > 0; }, 10));
  // The skill name has no row, and by the second round this has been logged once, not once per
  // round.
  EXPECT_EQ(log.take_errors("has no skill_preview row"), 1);
}

TEST_F(Practice, TapsSpeedTheRobotUpUntilTheyDecayAndTheServerHearsEveryFiveSeconds) {
  begin("robot");
  run_seconds(0.5);  // the curtain opens
  EXPECT_EQ(own().timeScale->value, 1);
  tap(sky());
  // One tap reaches the first tier, a quarter faster. The 40 that follow stop at the cap, which
  // doubles the speed, and the enemy keeps its own pace.
  EXPECT_FLOAT_EQ(own().timeScale->value, 1.25f);
  tap(sky(), 40);
  EXPECT_FLOAT_EQ(own().timeScale->value, 2);
  EXPECT_EQ(enemy().timeScale->value, 1);
  EXPECT_EQ(robots().chunk.desc, "训练速度 +100%");

  // In real time, from the cap of 20: 4 s in the top tier, 4.7 s in the second and 5 s in the first.
  lua(R"(hidden = 0
         local show = UIManager.refresh_robot_speed
         function UIManager.refresh_robot_speed(self, chunk)
           if not chunk.is_show and chunk.desc == "" then hidden = hidden + 1 end
           return show(self, chunk)
         end)");
  // With game time at a tenth, a decay that followed it would take ten times as long and miss the
  // speeds below.
  engine::Time::set_scale(0.1f);
  // The waits add up: at 3.8 s the top tier still holds, at 4.2 s the second, at 9.2 s the first,
  // which began at 8.7 s, and at 16.2 s all tiers have ended, the last at 13.7 s.
  for (const auto& [seconds, speed] : {std::pair(3.8, 2.0f), {0.4, 1.5f}, {5.0, 1.25f}, {7.0, 1.0f}}) {
    run_seconds(seconds);
    EXPECT_FLOAT_EQ(own().timeScale->value, speed);
  }
  EXPECT_FALSE(robots().chunk.is_show);
  EXPECT_EQ(lua("return hidden").as<int>(), 1);  // once hidden, the gauge is left alone
  std::vector<float> speeds;
  for (const auto& report : sent<PT_ROBOT_TRAINING_ACCEL>()) speeds.push_back(report.speed);
  // Reports carry the share above normal speed. At about 5, 10 and 15 seconds these are 0.5, 0.25
  // and 0; the top tier is over before the first one.
  EXPECT_THAT(speeds, ElementsAre(0.5f, 0.25f, 0));

  // Taps count once, and only while the training is shown: five would reach the second tier.
  for (const bool is_attached : {false, true}) {
    // Goes to the plaza both ways, attached and not, and taps five times there. None of these ten
    // taps may count later.
    instances().ChangeToInstance(kPlazaId, false, false, is_attached);
    tap(sky(), 5);
    instances().ChangeToInstance(51);
  }
  tap(sky(), 3);
  // Three taps stay in the first tier. If the returns had left a second listener, they would count
  // as six and reach 1.5.
  EXPECT_FLOAT_EQ(own().timeScale->value, 1.25f);

  own().RenewUnitAttribute();  // fresh stats begin at the tier's speed
  EXPECT_FLOAT_EQ(own().timeScale->value, 1.25f);
  own().timeScale->Add(0.2f, fight());  // a speed from elsewhere, which the host's own share absorbs
  // Right after the addition the sum is 1.45. Within a frame the host lowers its own share by 0.2,
  // which brings it back to 1.25.
  run_frames(1);
  EXPECT_FLOAT_EQ(own().timeScale->value, 1.25f);
  EXPECT_EQ(lua("return Kest.RunningInstanceManager.Instance:GetInstance(51):get_layer_name()"), Value("Robot"));
}

// The host goes on reporting after the result, which the sample's texts must not cover.
TEST_F(Practice, TheRobotsTextsLeaveWithItsResult) {
  const std::string texts = R"(
    local all = {}
    for _, label in ipairs(Kest.Scene.find("UGUIRoot/Canvas/layer_1"):all_in_children(Kest.Text)) do
      table.insert(all, label.text)
    end
    return table.concat(all, "|"))";
  begin("robot");
  run_seconds(0.5);  // the curtain opens
  push(body_of(ST_ROBOT_TRAINING_DROP{.list = {{.pos = 1, .cnt = 3}}}));
  tap(sky(), 5);
  run_seconds(0.1);
  EXPECT_THAT(lua(texts).to_string(), AllOf(HasSubstr("of this tier"), HasSubstr("Boxes: 3"), HasSubstr("Box x3")));
  // A progress slightly below zero must read as 0%, not as a negative number.
  lua("UIManager.instance:refresh_robot_speed({ is_show = true, desc = 'speed', progress = -0.01 })");
  EXPECT_THAT(lua(texts).to_string(), HasSubstr("speed  (0% of this tier)"));

  lua("FightSystem.instance:finish('Training over')");
  // Taps and a drop after the result would normally bring the texts back, so they show that the
  // panel stays closed to them.
  tap(sky(), 5);
  push(body_of(ST_ROBOT_TRAINING_DROP{.list = {{.pos = 1, .cnt = 2}}}));
  run_seconds(1);
  EXPECT_THAT(lua(texts).to_string(), Not(AnyOf(HasSubstr("tier"), HasSubstr("Box"), HasSubstr("Warming"))));
}

TEST_F(Practice, ATapOnABoxSendsOnePick) {
  begin("robot");
  run_seconds(1);
  // Only the entry for position 1, where the robot trains, lays boxes: 3 of them, and not 12.
  push(body_of(ST_ROBOT_TRAINING_DROP{.list = {{.pos = 2, .cnt = 9}, {.pos = 1, .cnt = 3}}}));
  ASSERT_EQ(robots().box_list.size(), 3u);
  // The handle turns false once the object is destroyed, which the end of the test relies on.
  const Handle<Obj> box = robots().box_list.front();
  // The tap needs a model to hit, so the load has to finish first.
  ASSERT_TRUE(run_until([&] { return box->is_model_load_succ(); }));
  EXPECT_EQ(box->get_model()->find("Actor")->local_scale.x, 0.3f);

  tap(sky());
  EXPECT_TRUE(sent<PT_ROBOT_TRAINING_DROP_PICK>().empty());
  // Aims 0.3 above the box's origin, at its body, and converts the point with the camera that
  // shows this arena.
  const Vector3 point = host().output_camera()->world_to_screen(box->get_model()->position() + Vector3::up * 0.3f);
  tap({point.x, point.y});
  const auto picks = sent<PT_ROBOT_TRAINING_DROP_PICK>();
  ASSERT_EQ(picks.size(), 1u);
  EXPECT_EQ(picks.front().pos, 1u);
  lua("Kest.RunningInstanceManager.Instance:GetInstance(51):send_pick_drop_request()");  // the scripts' own button
  EXPECT_EQ(sent<PT_ROBOT_TRAINING_DROP_PICK>().size(), 2u);

  // A pick for another position leaves the box in place. The one for position 1 removes it, which
  // the handle shows after two frames.
  push(body_of(ST_ROBOT_TRAINING_DROP_PICK{.pos = 2}));
  EXPECT_TRUE(box);
  push(body_of(ST_ROBOT_TRAINING_DROP_PICK{.pos = 1}));
  run_frames(2);
  EXPECT_FALSE(box);
}

TEST_F(Practice, AChangeOfPositionDuringALoadLeavesOnlyTheNewFighters) {
  begin("robot");
  instances().is_changing_instance = true;  // holds the models back
  robots().sync_pos(2);
  settle();
  // The answer for position 2 has arrived, but with the models held back no unit has joined the
  // fight.
  ASSERT_TRUE(fight().all_units.empty());
  robots().sync_pos(3);  // its answer comes too late
  robots().sync_pos(4);
  robots().sync_pos(4);
  // One request came from begin and one each for 2, 3 and 4. The second call for 4 asks for
  // nothing new.
  EXPECT_EQ(sent<PT_ROBOT_TRAINING_UNITS>().size(), 4u);
  instances().is_changing_instance = false;
  run_seconds(1);

  std::vector<int> positions;
  for (const auto& [id, obj] : ObjManager::Instance()->get_obj_map()) {
    if (obj->obj_type != ObjType::OT_FIGHT_BOT) continue;
    positions.push_back(obj->data_COM()->get_property(Const::PROPERTY_ID_ROBOT_POS).as<int>());
  }
  // Just the pair of the last position remains. Fighters of 2 or 3 whose loading finished late
  // would show up here.
  EXPECT_THAT(positions, ElementsAre(4, 4));
  EXPECT_EQ(fight().all_units.size(), 2u);

  // A leave or a unit counts only for position 4. The leave for 3 changes nothing, and of the two
  // units pushed below just the second one joins, which makes two again.
  lua("Kest.RunningInstanceManager.Instance:GetInstance(51):leave_battle(3)");  // not the position shown
  EXPECT_EQ(fight().playerFighters.size(), 1u);
  lua("Kest.RunningInstanceManager.Instance:GetInstance(51):leave_battle(4)");
  EXPECT_TRUE(fight().playerFighters.empty());
  push(raw_body(Protocal::ST_ROBOT_TRAINING_UNIT, as_robot(own_fighter(), 3)));
  push(raw_body(Protocal::ST_ROBOT_TRAINING_UNIT, as_robot(own_fighter(), 4)));
  run_seconds(1);
  EXPECT_EQ(fight().playerFighters.size(), 1u);
  EXPECT_EQ(fight().all_units.size(), 2u);
}

TEST_F(Practice, WithoutAnEnemyBoxesLieInTheHostsOwnArena) {
  // Answers with one fighter and no enemy, followed by a count of five boxes.
  server.on<PT_ROBOT_TRAINING_UNITS>([](Peer& client, const auto& request) {
    const std::uint8_t one_unit = 1, boxes = 5;
    client.send(raw_body(Protocal::ST_ROBOT_TRAINING_UNITS, one_unit, as_robot(own_fighter(), request.pos), boxes));
  });
  // begin would wait for an enemy that does not come, so the test waits for the boxes instead.
  start_kind("robot");
  ASSERT_TRUE(wait_until([] { return instances().IsFightInstActive() && robots().box_list.size() == 5; }));
  // Measured from the host's core: boxes laid around the world's origin would be far outside this
  // radius.
  for (const auto& box : robots().box_list) EXPECT_LT(in_arena(box->get_postion()).length(), 3.01f);
  EXPECT_EQ(robots().base_reward_value, 60);
}

TEST_F(Practice, VirtualTrainingCostsNoHealthAndReplacesItsEnemyInsideTheArena) {
  begin("virtual");
  const std::string dealt = "return UIManager.instance:get_uiwnd(Kest.UIPanelData.UI_PANEL.HangUpPanel):total_damage()";
  // The panel's sum shows that blows do land, so the full health below is not due to a fight that
  // stood still.
  ASSERT_TRUE(run_until([&] { return lua(dealt).as<float>() >= 300; }));
  for (const auto& unit : fight().fighters()) EXPECT_EQ(unit->curHealth, unit->maxHealth->value);

  const Handle<UnitController> first = enemy();
  // Puts the own fighter near one edge. The next enemy is expected at about -3, 4 units further
  // in, rather than beyond the edge.
  own().WarpPosition(host().GetCorePos() + Vector3{-7, 0, 0});
  engine::service<engine::AutoTapper>().watch("Go");
  // The side may be empty between two enemies, so it is checked before it is compared with the old
  // handle.
  ASSERT_TRUE(run_until([&] { return fight().enemy_side && fight().enemy_side != first; }));
  EXPECT_LT(distance(in_arena(enemy().position()), {-3, 0, 0}), 1);
  EXPECT_EQ(fight().enemyFighters.size(), 1u);
  EXPECT_TRUE(run_until([&] { return log.count("result: Training over") == 1; }));
  EXPECT_TRUE(sent<PT_INST_CTRL_PROP_INT>().empty());
}

TEST_F(Practice, VirtualTrainingIsPausedOnReturnAndEndedByAnotherFight) {
  begin("virtual");
  const auto training = instances().GetCurrentInstance();
  // The fighter has to be moving before the change, or its standing still later would prove
  // nothing about the pause.
  ASSERT_TRUE(run_until([] { return own().curMoveSpeed > 1; }));
  instances().ChangeToInstance(kPlazaId);
  instances().ChangeToInstance(50);
  EXPECT_FALSE(instances().IsVirtualInstanceActive());

  instances().MakeCurrent(training);
  const Vector3 held_at = own().position();
  run_seconds(3);
  // Exact equality is meant: three seconds of frames may not move a paused fighter at all, and
  // Resume sets it going again.
  EXPECT_EQ(own().position(), held_at);
  fight().Resume();
  run_seconds(0.5);
  EXPECT_NE(own().position(), held_at);
  EXPECT_EQ(engine::Camera::main(), host().output_camera().get());
  EXPECT_EQ(host().output_brain()->live_camera(), host().fight_virtual_cam.get());
  // Coming back kept the same units, so no second request was sent.
  EXPECT_EQ(sent<PT_TRAINING_UNITS>().size(), 1u);

  fight().Pause();
  // Making a standard fight current ends the training, which is then found empty on return and
  // asks for its units a second time.
  instances().MakeCurrent(instances().CreateInstance(8, 101, nullptr));
  run_seconds(1);
  instances().MakeCurrent(training);
  EXPECT_TRUE(fight().fighters().empty());
  EXPECT_TRUE(host().output_brain()->enabled());
  EXPECT_EQ(sent<PT_TRAINING_UNITS>().size(), 2u);
  // The new request has to be answered as well, with fighters on both sides again.
  wait_for_both_sides();
}

}  // namespace
}  // namespace kest::test
