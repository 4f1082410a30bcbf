/*
 * Brings one scene into its world slot and switches its parts on and off. `start` asks for the
 * scene object and returns before the content is there; `OnLoadCallback` later wires the camera,
 * light and content. The instance may be entered, left or attached before that, so the load reads
 * `_instance_state` to decide what to show, while `OnEnter` and `OnExit` pass over parts that are
 * still null. The manager drives these calls and marks the instance destroyed before `OnDestroy`
 * gives the scene object back.
 */
#include "core/instances/running_instance_base.h"

#include "base/describe.h"
#include "core/const.h"
#include "core/events/event_mng.h"
#include "core/events/events.h"
#include "core/global.h"
#include "core/instances/running_instance_manager.h"
#include "core/instances/scene_prefab.h"
#include "core/kest_log.h"
#include "core/objects/obj_manager.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/layers.h"
#include "engine/node.h"
#include "resources/audio/audio_manager.h"
#include "tables/presentation_tables.h"

namespace kest {
namespace {

constexpr float kSceneHeight = 100;
constexpr std::string_view kCameraPath = "SceneRoot/MainCamera";
constexpr std::string_view kObjectRoot = "GameObject";

}  // namespace

RunningInstanceBase::RunningInstanceBase(std::int64_t slot, std::uint64_t id, std::int32_t scene, Action on_complete,
                                         bool is_transition)
    : instance_id(id),
      scene_id(scene),
      pos_idx(slot),
      _core_pos_x(static_cast<float>(static_cast<double>(slot) * Const::SINGLE_RUN_INST_POS_OFFSET)),
      _on_complete(std::move(on_complete)),
      is_transition_(is_transition) {}

void RunningInstanceBase::start() {
  const auto scene = setting::scene_info::pkg[scene_id];
  if (!scene) throw ArgumentError(format_text("the scene table has no scene {0}", scene_id));
  // This handle is already placed and remembered below, before its model has loaded;
  // `OnLoadCallback` sets it again from the object that arrives.
  _cur_scene_obj = ObjManager::Instance()->create_scene_obj(
      scene->scenePrefab, {this, &RunningInstanceBase::OnLoadCallback}, this, is_transition_);
  // Kept as a plain number because `OnDestroy` needs the id even when the handle no longer leads
  // to an object.
  scene_obj_id_ = _cur_scene_obj->get_server_id();
  _cur_scene_obj->set_position(_core_pos_x, kSceneHeight, 0);
  // The scene's nodes are not there yet, so an override must leave any lookup in the scene to the
  // load callbacks.
  on_init();
}

void RunningInstanceBase::OnLoadCallback(Obj& obj) {
  _cur_scene_obj = obj;
  LoadSceneObjCallback();
  // Started after the wiring, so the action finds the camera, light and content in place.
  if (_on_complete) Global::StartCoroutine(WaitFrameOnComplete());
}

Routine RunningInstanceBase::WaitFrameOnComplete() {
  co_await next_frame();
  co_await next_frame();
  // The member is emptied before the call, so the action runs at most once.
  if (const Action on_complete = std::exchange(_on_complete, nullptr)) on_complete();
}

engine::Camera* RunningInstanceBase::OnLoadFindOutputCamera() {
  const engine::Node* node = find_in_scene(kCameraPath);
  return node ? node->get<engine::Camera>() : nullptr;
}

// The event must stay last: its listeners find a fully wired instance, and since they may destroy
// it, nothing here touches the instance afterwards.
void RunningInstanceBase::LoadSceneObjCallback() {
  const engine::Node& model = require(_cur_scene_obj->get_model());
  wire_cameras();
  game_obj_list = model.find(kObjectRoot);
  if (!game_obj_list) log_missing(kObjectRoot);
  _light = model.find("light");
  // On load the light comes on only for the current instance, whereas the camera and content come
  // on for an attached one too.
  if (_light) _light->set_active(is_current());
  SetLightLayer();
  _scene_prefab = model.get<ScenePrefab>();
  // Render settings are shared by the whole engine, so a scene that loads in the background must
  // not apply its own. If `OnEnter` came before the load, it had no settings to apply, and this
  // makes up for it.
  if (is_current()) set_render();
  if (game_obj_list) game_obj_list->set_active(is_shown());
  EventMng::dispatch<LoadSceneFinish>(instance_id);
}

void RunningInstanceBase::wire_cameras() {
  output_camera_ = OnLoadFindOutputCamera();
  if (output_camera_) {
    output_camera_->node().set_active(is_shown());
    output_camera_->culling_mask = engine::Layers::mask({layer_name(), "Unit", "Default", additive_layer_name()});
    _brain = output_camera_->node().get<engine::CameraBrain>();
  } else {
    log_missing(kCameraPath);
  }
  _base_cam = OnLoadFindBaseVirtualCamera();
  if (_base_cam) {
    move_to_own_layer(_base_cam->node());
    _base_cam->set_enabled(is_shown());
  }
  // The base version does nothing. An override gets the kept priority here because the camera did
  // not exist earlier.
  set_cam_priority(_cam_priority);
}

void RunningInstanceBase::SetLightLayer() {
  // With no light the test stops before the exchange, so a call from `OnEnter` ahead of the load
  // does not use up the single run.
  if (!_light || std::exchange(_is_set_layer, true)) return;
  const engine::LayerMask lit = engine::Layers::mask({layer_name(), "Unit", additive_layer_name()});
  // Only direct children of the light node get the mask; a light nested deeper keeps its own.
  for (const auto& child : _light->children()) {
    if (auto* light = child->get<engine::Light>()) light->culling_mask = lit;
  }
  if (!game_obj_list) return;
  for (engine::Node* node : game_obj_list->subtree()) move_to_own_layer(*node);
}

void RunningInstanceBase::set_render() const {
  if (_cur_scene_obj && _scene_prefab) _scene_prefab->render_setting_config.apply();
}

// Once the scene object is gone, its nodes belong to the pool or to another instance.
void RunningInstanceBase::set_base_state(bool state) const {
  if (!_cur_scene_obj) return;
  if (_light) _light->set_active(state);
  if (_base_cam) _base_cam->set_enabled(state);
  if (game_obj_list) game_obj_list->set_active(state);
  if (output_camera_) output_camera_->node().set_active(state);
}

void RunningInstanceBase::OnEnter(std::int32_t cam_priority) {
  KestLog::log_format("[RunningInstanceBase](OnEnter) {0}", instance_id);
  SetLightLayer();
  // The state changes before listeners hear that the attachment ended, so they already see this
  // instance as current. They may also leave or destroy it, which the next line checks.
  if (std::exchange(_instance_state, EINSTANCE_STATE::ACTIVATING) == EINSTANCE_STATE::ATTACH) OnExitAttach();
  if (is_destroyed_ || !is_current()) return;  // a listener has moved on
  set_cam_priority(cam_priority);
  set_base_state(true);
  set_render();
  // `start` has thrown if the scene has no row in the table, so the row is expected here.
  AudioManager::Instance()->play_scene_music(require(setting::scene_info::pkg[scene_id]).sceneMusic);
}

void RunningInstanceBase::OnExit(std::uint64_t /*enter_instance_id*/) {
  KestLog::log_format("[RunningInstanceBase](OnExit) {0}", instance_id);
  _instance_state = EINSTANCE_STATE::NORMAL;
  set_base_state(false);
}

void RunningInstanceBase::OnExitAttach() { RunningInstanceManager::Instance()->clear_attach_inst(); }

// If the scene object was refused or is gone, its id may be that of another object.
void RunningInstanceBase::OnDestroy() {
  const auto objects = ObjManager::Instance();
  if (objects->get_obj(scene_obj_id_) == _cur_scene_obj) objects->remove_obj(scene_obj_id_);
}

engine::Node* RunningInstanceBase::find_in_scene(std::string_view path) const {
  const engine::Node* model = _cur_scene_obj ? _cur_scene_obj->get_model() : nullptr;
  return model ? model->find(path) : nullptr;
}

void RunningInstanceBase::move_to_own_layer(engine::Node& node) const {
  // An unknown layer name gives a negative index, and the node then keeps the layer it has.
  if (const int layer = engine::Layers::index(layer_name()); layer >= 0) node.layer = layer;
}

void RunningInstanceBase::set_shadow_distance(std::int32_t distance) {
  engine::QualitySettings::current().shadow_distance = static_cast<float>(distance);
}

void RunningInstanceBase::log_missing(std::string_view part) const {
  KestLog::err_format("[RunningInstanceBase] scene {0} of instance {1} has no {2}", scene_id, instance_id, part);
}

void RunningInstanceBase::describe(Class<RunningInstanceBase>& c) {
  // The defaults belong to the last two arguments: no completion action and no transition.
  c.factory(&make_instance<RunningInstanceBase>).defaults(nullptr, false);
  KEST_GETTERS(c, output_camera, layer_name, additive_layer_name);
  KEST_OPERATIONS(c, cur_scene_obj, output_brain, GetCorePos, IsAttachInstance, Update, set_cam_priority, OnEnter,
                  OnExit, OnAttach, OnExitAttach, OnDestroy, MoveToPosition);
}

}  // namespace kest
