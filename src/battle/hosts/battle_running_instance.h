// The running instances in which fights take place. `BattleRunningInstanceBase` is the host of a standard fight and
// the base of the other hosts: it owns the fight manager, the arena's navigation mesh, and the fight's cameras and
// post-processing volume, which it keeps on a layer of its own. The RunningInstanceManager owns it.
#pragma once

#include <memory>
#include <string>

#include "core/instances/running_instance_base.h"

namespace kest::engine {
class FollowStage;
class GroupFraming;
}  // namespace kest::engine

namespace kest {

class BattleCameraBase;
class FightManager;
class TargetGroupController;
class UnitController;

// What fighters and skills know of their host.
class BattleRunningInstanceCommonBase : public RunningInstanceBase {
 public:
  using RunningInstanceBase::RunningInstanceBase;

  Handle<BattleCameraBase> battle_camera_manager;  // empty until the scene has been wired

  std::string layer_name() const override { return "Battle"; }
  // A unit has just built its stats. A host may change the bounds and modifiers of its `timeScale`.
  virtual void adapt_time_scale(UnitController& /*unit*/) {}

  static void describe(Class<BattleRunningInstanceCommonBase>& c);
};

class BattleRunningInstanceBase : public BattleRunningInstanceCommonBase {
 public:
  using BattleRunningInstanceCommonBase::BattleRunningInstanceCommonBase;

  std::shared_ptr<FightManager> fight_manager;  // made by `on_init`

  // Empty until the scene has been wired.
  Handle<engine::Node> global_volume;
  Handle<engine::VirtualCamera> fight_virtual_cam;
  Handle<engine::FollowStage> transposer;
  Handle<engine::GroupFraming> group_composer;
  Handle<TargetGroupController> target_group_controller;

  void on_init() override;
  void OnLoadCallback(Obj& obj) override;
  engine::Camera* OnLoadFindOutputCamera() override;
  void LoadSceneObjCallback() override;
  void OnEnter(std::int32_t cam_priority) override;
  void OnExit(std::uint64_t enter_instance_id) override;
  void OnAttach() override;
  void OnExitAttach() override;
  void OnDestroy() override;

  bool is_battle_host() const override { return true; }
  void on_fighter_placed(std::int32_t camp, Vector3 position, float angle) override;
  void on_fighter_loaded(std::uint64_t obj_id) override;

  void AddNavMesh(Obj& obj);
  // `damping` is for the yaw and the angle.
  void SetTransposerDamping(float x_damping, float y_damping, float z_damping, float damping) const;
  // Only on the two best quality levels; on the others the rate stays as it is.
  static void SetFightFPS(int fps);

  static void describe(Class<BattleRunningInstanceBase>& c);

 private:
  void find_fight_cameras();
  void aim_fight_camera() const;
  void remove_nav_mesh();

  int nav_mesh_ = 0;
  Handle<engine::VirtualCamera> qte_virtual_cam_;
};

}  // namespace kest
