// Keeps the group that the fight camera frames: every fighter of its host, seen from the side. It also plays the
// slow-motion finish when a winner is judged. It lies in the host's scene.
#pragma once

#include "engine/node.h"

namespace kest::engine {
class TargetGroup;
}

namespace kest {

class BattleRunningInstanceBase;
class FightManager;
class UnitController;

class TargetGroupController : public engine::Behaviour {
 public:
  // Set in the scene. With `IsPreQTEState` the group stands still.
  Handle<engine::Node> OriginLeft, OriginRight;
  bool IsPreQTEState = false;

  Handle<engine::TargetGroup> targetGroup;
  Handle<BattleRunningInstanceBase> running_instance;
  Handle<FightManager> fight_manager;

  void serve(BattleRunningInstanceBase& host);
  void on_unit_init(UnitController& unit);
  void OnUnitClear(UnitController& unit);
  void on_fight_end(BattleRunningInstanceBase& ended);
  void on_client_judge_win(bool is_enemy_win);
  void InternalUpdate();

  static void describe(Class<TargetGroupController>& c);

 protected:
  void on_create() override;
  void on_destroy() override;
  void on_update() override;

 private:
  // The camera jumps to a new fighter for two frames, and follows smoothly from then on.
  enum class eTransposerState { FirstFrame, SecondFrame, End };

  void settle_camera() const;
  Routine slow_motion_finish();

  eTransposerState transposer_state_ = eTransposerState::FirstFrame;
};

}  // namespace kest
