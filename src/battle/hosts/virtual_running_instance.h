// The host of virtual training, in which nobody loses health. The scripts construct it, file it with the
// RunningInstanceManager, enter it with `MakeCurrent`, and create and replace its fighters.
#pragma once

#include "battle/hosts/battle_running_instance.h"

namespace kest {

class BattleVirtualRunningInstance final : public BattleRunningInstanceBase {
 public:
  using BattleRunningInstanceBase::BattleRunningInstanceBase;

  std::string layer_name() const override { return "Virtual"; }
  // Pauses a training that is under way; otherwise asks the server for the fighters.
  void OnEnter(std::int32_t cam_priority) override;
  // Another fight ends the training; behind anything else it goes on.
  void OnExit(std::uint64_t enter_instance_id) override;

  static void describe(Class<BattleVirtualRunningInstance>& c);
};

}  // namespace kest
