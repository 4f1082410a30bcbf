/*
 * Runs the tutorial as a chain of steps, each entering its state and then scheduling the next or
 * waiting for an event. Timers carry it through the knock-out and the closing camera move; closed
 * dialogs, finished fades and taps carry it through the garage. Handlers that serve two occasions
 * tell them apart by _current_state, so a step must set its state before it raises anything that
 * leads back to them.
 */
#include "battle/flows/battle_newbie_flow.h"

#include "base/describe.h"
#include "battle/hosts/newbie_running_instance.h"
#include "core/events/event_mng.h"
#include "engine/animation/animator.h"
#include "host/lua/lua_ui_manager.h"

namespace kest {
namespace {

constexpr int kFirstDialog = 1010;
constexpr int kSecondDialog = 1020;
constexpr int kFightChat = 4;  // the dialogs' type

// The tip travels as its number: OpenGarage is 2, MoveIntoCar 3.
void show_tip(BattleNewbieFlow::ETipType tip, Vector3 screen_point) {
  LuaUIManager::Instance()->set_newbie_tip(static_cast<int>(tip), screen_point);
}

}  // namespace

// The cast keeps a typed handle to the same host that the base class holds, for the garage's
// cameras and animators.
BattleNewbieFlow::BattleNewbieFlow(BattleRunningInstanceBase& running_instance)
    : BattleFlowBase(running_instance), garage_(cast<BattleNewbieRunningInstance>(running_instance)) {}

void BattleNewbieFlow::register_() {
  EventMng::add_listener<OnCommonFadeInFinish>({this, &BattleNewbieFlow::on_common_fade_in_finish});
  EventMng::add_listener<OnFightChatDialogClose>({this, &BattleNewbieFlow::on_fightchat_dialog_close});
}

// Each listener is removed with the same object and method with which `register_` added it, so the
// two lists must stay in step.
void BattleNewbieFlow::on_destroy() {
  BattleFlowBase::on_destroy();
  EventMng::rm_listener<OnCommonFadeInFinish>({this, &BattleNewbieFlow::on_common_fade_in_finish});
  EventMng::rm_listener<OnFightChatDialogClose>({this, &BattleNewbieFlow::on_fightchat_dialog_close});
}

// Cancels the latest delayed step, so a step calls this first and `after` second; the other way
// round it would drop its own successor.
void BattleNewbieFlow::on_enter_newbie_state(ENewbieFlowState state) {
  _current_state = state;
  on_enter_state();
}

void BattleNewbieFlow::after(int milliseconds, void (BattleNewbieFlow::*step)()) {
  delay_change_state(milliseconds, Delegate(this, step));
}

void BattleNewbieFlow::ready() {
  on_enter_newbie_state(State::Ready);
  after(1000, &BattleNewbieFlow::begin);
}

void BattleNewbieFlow::begin() {
  on_enter_newbie_state(State::Running);
  BattleFlowBase::begin();
}

// Enters no state of its own: _current_state stays Running until `ko`. If a listener of the
// verdict closes the fight, the step to `ko` is not scheduled.
void BattleNewbieFlow::end() {
  BattleFlowBase::end();
  EventMng::dispatch<OnClientJudgeWin>(false);
  after(1000, &BattleNewbieFlow::ko);
}

void BattleNewbieFlow::ko() {
  on_enter_newbie_state(State::KO);
  LuaUIManager::Instance()->show_newbie_ko();
  after(1500, &BattleNewbieFlow::npc_talk_one);
}

// Closing this dialog leads to the first fade, during which the state remains NpcTalkOne.
void BattleNewbieFlow::npc_talk_one() {
  on_enter_newbie_state(State::NpcTalkOne);
  EventMng::dispatch<OnShowDialog>(kFirstDialog, kFightChat);
}

void BattleNewbieFlow::on_fightchat_dialog_close() {
  // After the first dialog the screen fades; after the second, the car's door blinks and the tip
  // moves to the car.
  if (_current_state != State::NpcTalkTwo) return LuaUIManager::Instance()->fade_in_common_transition();
  garage_->car_animator->play("base_car_in_garage@door_blink");
  show_tip(ETipType::MoveIntoCar, garage_->get_car_pos());
}

void BattleNewbieFlow::on_common_fade_in_finish() {
  // FadeIn is entered only by the closing fade. The fade after the first dialog arrives here in
  // another state and goes on to the garage.
  if (_current_state == State::FadeIn) return finish();
  garage_->set_brain_blend_time(0);
  garage_->set_garage_vacm(true);
  LuaUIManager::Instance()->fade_out_common_transition();
  // The tip's place on the screen is known only once the camera has moved.
  after(1, &BattleNewbieFlow::light);
}

void BattleNewbieFlow::light() {
  on_enter_newbie_state(State::Light);
  show_tip(ETipType::OpenGarage, garage_->get_garage_door_light_pos());
}

void BattleNewbieFlow::on_click_tip() {
  // In NpcTalkTwo the tap was on the car; otherwise it was on the garage door. Neither branch
  // changes the state, which the delayed step may do later.
  if (_current_state == State::NpcTalkTwo) {
    garage_->car_animator->play("base_car_in_garage@open_door");
    after(1500, &BattleNewbieFlow::on_car_open_door_finish);
  } else {
    garage_->garage_animator->play("garage_door@open");
    garage_->cam_animator->play("xinshou");
    garage_->set_door_light(true);
    after(6000, &BattleNewbieFlow::npc_talk_two);
  }
}

void BattleNewbieFlow::npc_talk_two() {
  on_enter_newbie_state(State::NpcTalkTwo);
  EventMng::dispatch<OnShowDialog>(kSecondDialog, kFightChat);
}

// Schedules nothing: the chain resumes when `blink` is called from outside this class.
void BattleNewbieFlow::on_car_open_door_finish() { garage_->fly(); }

void BattleNewbieFlow::blink() {
  on_enter_newbie_state(State::Blink);
  garage_->car_animator->play("base_car_in_garage@blink");
  after(1000, &BattleNewbieFlow::dolly);
}

// Two seconds after the camera settings change, the closing fade starts.
void BattleNewbieFlow::dolly() {
  on_enter_newbie_state(State::Dolly);
  garage_->set_brain_blend_time(3);
  garage_->set_fov_interpolate(20);
  after(2000, &BattleNewbieFlow::fade_in);
}

// The state is set before the fade starts, so that its end is recognised as the last one.
void BattleNewbieFlow::fade_in() {
  on_enter_newbie_state(State::FadeIn);
  LuaUIManager::Instance()->fade_in_common_transition();
}

void BattleNewbieFlow::finish() { on_enter_newbie_state(State::Finish); }

void BattleNewbieFlow::describe(Class<BattleNewbieFlow>& c) {
  register_classes<void, ENewbieFlowState, ETipType>();
  KEST_GETTERS(c, current_state);
  KEST_OPERATIONS(c, on_enter_newbie_state, ko, npc_talk_one, light, npc_talk_two, on_car_open_door_finish, blink,
                  dolly, fade_in, on_fightchat_dialog_close, on_common_fade_in_finish, on_click_tip);
}

}  // namespace kest
