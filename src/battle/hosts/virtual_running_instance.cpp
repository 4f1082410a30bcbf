/*
 * Pauses a training under way when the host is entered, or else asks for its fighters, and on
 * leaving decides whether the fight ends.
 */
#include "battle/hosts/virtual_running_instance.h"

#include "base/describe.h"
#include "battle/fight_manager.h"
#include "core/const.h"
#include "net/protocol/instance_messages.h"

namespace kest {

void BattleVirtualRunningInstance::OnEnter(std::int32_t cam_priority) {
  BattleRunningInstanceBase::OnEnter(cam_priority);
  // The base's entry can leave this host destroyed; fight_manager is not touched then.
  if (is_destroyed()) return;
  if (fight_manager->IsVirtualRunning()) {
    fight_manager->Pause();
  } else {
    protocal::PT_TRAINING_UNITS::SEND();
  }
}

void BattleVirtualRunningInstance::OnExit(std::uint64_t enter_instance_id) {
  BattleRunningInstanceBase::OnExit(enter_instance_id);
  // MAX_INST and the ids above it leave the training alive.
  if (enter_instance_id < static_cast<std::uint64_t>(Const::EINSTANCE::MAX_INST)) fight_manager->FightEnd();
  // Also after the end: the next training must not find the camera still paused.
  fight_manager->Resume();
}

void BattleVirtualRunningInstance::describe(Class<BattleVirtualRunningInstance>& c) {
  c.factory(&make_instance<BattleVirtualRunningInstance>).defaults(nullptr, false);
}

}  // namespace kest
