/*
 * Carries a standard fight through the life of its scene. Initialising makes the fight manager;
 * the load callbacks then add the navigation mesh, raise the frame rate, and find and aim the
 * fight's cameras. The camera handles stay empty until that wiring, and entering, leaving and
 * attaching test them because they can come earlier. Destruction undoes the rest: it ends the
 * fight, removes the mesh and lowers the frame rate again.
 */
#include "battle/hosts/battle_running_instance.h"

#include "base/describe.h"
#include "base/read_only.h"
#include "battle/camera/battle_camera_manager.h"
#include "battle/camera/target_group_controller.h"
#include "battle/fight_manager.h"
#include "battle/flows/battle_flow_base.h"
#include "battle/required_parts.h"
#include "battle/unit/unit_controller.h"
#include "core/events/event_mng.h"
#include "core/instances/scene_prefab.h"
#include "core/objects/obj.h"
#include "engine/camera/camera.h"
#include "engine/camera/virtual_camera.h"
#include "engine/engine.h"
#include "engine/navigation/nav_mesh_data.h"
#include "engine/navigation/navigation.h"
#include "engine/platform/application.h"
#include "resources/quality/lod_manager.h"

namespace kest {
namespace {

constexpr int kFightFps = 60;
constexpr int kNormalFps = 30;
constexpr Vector3 kFollowOffset{0, 2, -8};
constexpr float kFightFieldOfView = 45;

template <class Event>
void raise_for_fighters(const FightManager& fight) {
  // Handles whose unit is gone and units that are not yet initialised are passed over, so
  // listeners hear only of complete fighters.
  for (const Handle<UnitController>& unit : fight.fighters()) {
    if (unit && unit->initialized) EventMng::dispatch<Event>(*unit);
  }
}

}  // namespace

void BattleRunningInstanceCommonBase::describe(Class<BattleRunningInstanceCommonBase>& c) {
  KEST_READ_ONLY(c, battle_camera_manager);
  c.operation("get_layer_name", [](const BattleRunningInstanceCommonBase& host) { return host.layer_name(); });
  c.operation("get_additive_layer_name",
              [](const BattleRunningInstanceCommonBase& host) { return host.additive_layer_name(); });
}

void BattleRunningInstanceBase::on_init() { fight_manager = std::make_shared<FightManager>(*this); }

void BattleRunningInstanceBase::OnLoadCallback(Obj& obj) {
  RunningInstanceBase::OnLoadCallback(obj);
  // The base callback can leave the host destroyed. A mesh added after that would stay behind,
  // because OnDestroy has already done its removal.
  if (is_destroyed()) return;
  AddNavMesh(obj);
  SetFightFPS(kFightFps);
}

engine::Camera* BattleRunningInstanceBase::OnLoadFindOutputCamera() {
  const engine::Node& scene = require(_cur_scene_obj->get_model());
  return &required_component<engine::Camera>(required_child(scene, "SceneRoot/MainCamera"));
}

void BattleRunningInstanceBase::LoadSceneObjCallback() {
  // Looked up before anything is stored, so a scene without the manager fails while the handles
  // are still untouched.
  auto& camera = required_component<BattleCameraManager>(OnLoadFindOutputCamera()->node());
  find_fight_cameras();
  target_group_controller->serve(*this);
  aim_fight_camera();
  // The scene may finish loading while the host is hidden or not current, so camera and volume
  // take their state from the host instead of simply being switched on.
  fight_virtual_cam->set_enabled(is_shown());
  global_volume->set_active(is_current());
  for (engine::Node* node : {&fight_virtual_cam->node(), &qte_virtual_cam_->node(), global_volume.get()}) {
    move_to_own_layer(*node);
  }

  RunningInstanceBase::LoadSceneObjCallback();
  if (is_destroyed()) return;
  // Published only after the base callback and the check, since an empty handle tells others that
  // the scene is not wired yet.
  battle_camera_manager = camera;
  camera.serve(*this);
  // The output camera takes post-processing only from this host's layer, to which the volume was
  // moved above.
  output_camera()->volume_mask = engine::Layers::mask({layer_name()});
}

// Keeps nothing unless the scene has all of it.
void BattleRunningInstanceBase::find_fight_cameras() {
  const engine::Node& root = required_child(require(_cur_scene_obj->get_model()), "SceneRoot");
  auto& fight_camera = required_component<engine::VirtualCamera>(required_child(root, "FightVCam"));
  auto& qte_camera = required_component<engine::VirtualCamera>(required_child(root, "QTERoot/Exector"));
  auto& volume = required_child(root, "Global Volume");
  auto& targets = required_component<TargetGroupController>(required_child(root, "FightVcamTargetGroup"));
  auto& follow = required_component<engine::FollowStage>(fight_camera.node());
  // This is the last lookup that can fail, and it fails before its own assignment. Everything
  // after it only stores. The fight camera's handle comes last, and OnEnter and OnExit take it
  // alone as the sign that all the others are set.
  group_composer = required_component<engine::GroupFraming>(fight_camera.node());
  transposer = follow;
  target_group_controller = targets;
  global_volume = volume;
  qte_virtual_cam_ = qte_camera;
  fight_virtual_cam = fight_camera;
}

// Without damping, until the target group has seen both sides.
void BattleRunningInstanceBase::aim_fight_camera() const {
  transposer->damp_by_quaternion = true;
  transposer->offset = kFollowOffset;
  // Zero damping lets the camera jump straight to its place instead of easing towards it.
  SetTransposerDamping(0, 0, 0, 0);
  group_composer->horizontal_damping = group_composer->vertical_damping = group_composer->frame_damping = 0;
  fight_virtual_cam->field_of_view = kFightFieldOfView;
}

void BattleRunningInstanceBase::SetTransposerDamping(float x_damping, float y_damping, float z_damping,
                                                     float damping) const {
  transposer->damping = {x_damping, y_damping, z_damping};
  transposer->yaw_damping = transposer->angular_damping = damping;
}

void BattleRunningInstanceBase::AddNavMesh(Obj& obj) {
  const auto& mesh = required_component<ScenePrefab>(require(obj.get_model())).navMesh_asset;
  // The old mesh goes first, so the host holds one at most, and `nav_mesh_` is enough to remember
  // it.
  remove_nav_mesh();
  nav_mesh_ = engine::Navigation::add_mesh(require(mesh), GetCorePos());
}

// The id is cleared as it is handed over, so a second call cannot remove the same mesh again;
// without a mesh the id passed is 0.
void BattleRunningInstanceBase::remove_nav_mesh() { engine::Navigation::remove_mesh(std::exchange(nav_mesh_, 0)); }

void BattleRunningInstanceBase::SetFightFPS(int fps) {
  const eClientLOD level = LodManager::Instance()->lod;
  // On L1 and L1_EX a fight thus runs at 60 and OnDestroy returns to 30; on other levels neither
  // call changes anything.
  if (level == eClientLOD::L1_EX || level == eClientLOD::L1) engine::Application::target_frame_rate = fps;
}

void BattleRunningInstanceBase::OnEnter(std::int32_t cam_priority) {
  RunningInstanceBase::OnEnter(cam_priority);
  // Entered before the scene was wired: LoadSceneObjCallback will set the camera and the volume by
  // the host's state then.
  if (!fight_virtual_cam) return;
  fight_virtual_cam->set_enabled(true);
  qte_virtual_cam_->set_enabled(true);
  global_volume->set_active(true);
}

void BattleRunningInstanceBase::OnExit(std::uint64_t enter_instance_id) {
  RunningInstanceBase::OnExit(enter_instance_id);
  if (!fight_virtual_cam) return;
  fight_virtual_cam->set_enabled(false);
  require(qte_virtual_cam_->node().parent()).set_active(false);
  global_volume->set_active(false);
}

void BattleRunningInstanceBase::OnAttach() {
  RunningInstanceBase::OnAttach();
  if (global_volume) global_volume->set_active(false);
  raise_for_fighters<OnUnitRemoveInterface>(*fight_manager);
}

void BattleRunningInstanceBase::OnExitAttach() { raise_for_fighters<OnUnitShowInterface>(*fight_manager); }

void BattleRunningInstanceBase::OnDestroy() {
  // The fight ends before its manager is released, and the manager is handed to the engine for the
  // end of the frame rather than dropped here. The base teardown comes after both, so the fight
  // still has its host while it ends.
  fight_manager->FightEnd();
  remove_nav_mesh();
  fight_manager->OnRelease();
  engine::Engine::end_life_at_frame_end(fight_manager);
  RunningInstanceBase::OnDestroy();
  SetFightFPS(kNormalFps);
}

void BattleRunningInstanceBase::on_fighter_placed(std::int32_t camp, Vector3 position, float angle) {
  // Without a flow there is nobody to keep the spawn point, and the placement is dropped.
  if (fight_manager->flow) fight_manager->flow->set_spawn_point(camp, position, angle);
}

void BattleRunningInstanceBase::on_fighter_loaded(std::uint64_t obj_id) { fight_manager->on_load_model_succ(obj_id); }

void BattleRunningInstanceBase::describe(Class<BattleRunningInstanceBase>& c) {
  KEST_READ_ONLY(c, fight_manager, global_volume, fight_virtual_cam, transposer, group_composer,
                 target_group_controller);
  KEST_OPERATIONS(c, AddNavMesh, SetTransposerDamping, SetFightFPS);
}

}  // namespace kest
