// The tutorial, from the first fight to the drive out of the garage:
//
//   fight, knock-out, dialog, fade; tip on the garage door, which opens; dialog; tip on the car, whose door opens;
//   the loose parts fly in, the car blinks, the camera closes in, fade.
//
// The scripts end the fight, pass on the taps on the tips, and raise the events for a closed dialog and a finished
// fade.
#pragma once

#include "base/enum.h"
#include "battle/flows/battle_flow_base.h"

namespace kest {

class BattleNewbieRunningInstance;

class BattleNewbieFlow final : public BattleFlowBase {
 public:
  KEST_MEMBER_ENUM(ENewbieFlowState, std::int32_t, None, Ready, Running, End, KO, NpcTalkOne, NpcTalkTwo, FlyToCar,
                   Dolly, FadeIn, Light, CarOpenDoorFinish, Blink, Finish);
  KEST_MEMBER_ENUM(ETipType, std::int32_t, OpenGarage = 2, MoveIntoCar);

  // A CastError unless the host is the tutorial's.
  explicit BattleNewbieFlow(BattleRunningInstanceBase& running_instance);

  ENewbieFlowState current_state() const { return _current_state; }
  void on_enter_newbie_state(ENewbieFlowState state);

  void register_() override;
  void on_destroy() override;

  // The steps, in their order.
  void ready() override;
  void begin() override;
  void end() override;
  void ko();
  void npc_talk_one();
  void light();
  void npc_talk_two();
  void on_car_open_door_finish();
  void blink();
  void dolly();
  void fade_in();
  void finish() override;

  // Each of these happens twice, and the state tells which time it is.
  void on_fightchat_dialog_close();
  void on_common_fade_in_finish();
  void on_click_tip();

  static void describe(Class<BattleNewbieFlow>& c);

 private:
  using State = ENewbieFlowState;

  void after(int milliseconds, void (BattleNewbieFlow::*step)());

  Handle<BattleNewbieRunningInstance> garage_;
  State _current_state = State::None;
};

}  // namespace kest
