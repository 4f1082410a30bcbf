// One loaded scene that lives beside the others in a world slot of its own: the city, an arena, a training room.
// It brings its own camera, light and content, which are shown only while it is current or attached.
// Owned by the RunningInstanceManager; make one with `make_instance`.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/delegate.h"
#include "base/enum.h"
#include "base/math.h"
#include "engine/routine.h"

namespace kest {

namespace engine {
class Camera;
class CameraBrain;
class Node;
class VirtualCamera;
}  // namespace engine

class Obj;
class ScenePrefab;

// Switched off; current; alive in the background.
KEST_ENUM(EINSTANCE_STATE, std::int32_t, NORMAL, ACTIVATING, ATTACH);

class RunningInstanceBase : public Object {
 public:
  // `on_complete` runs two frames after the scene has loaded.
  RunningInstanceBase(std::int64_t slot, std::uint64_t id, std::int32_t scene, Action on_complete, bool is_transition);
  // Asks for the scene, which arrives a frame later at the earliest, and calls `on_init`.
  // An ArgumentError if the scene table lacks the scene.
  void start();

  const std::uint64_t instance_id;
  const std::int32_t scene_id;
  const std::int64_t pos_idx;
  KEST_FIELDS(instance_id, scene_id, pos_idx);

  const Handle<Obj>& cur_scene_obj() const { return _cur_scene_obj; }
  const Handle<engine::Camera>& output_camera() const { return output_camera_; }
  const Handle<engine::CameraBrain>& output_brain() const { return _brain; }
  // At ground level, although the scene object stands 100 m higher.
  Vector3 GetCorePos() const { return {_core_pos_x, 0, 0}; }
  bool IsAttachInstance() const { return _instance_state == EINSTANCE_STATE::ATTACH; }

  // The instance's own layer, and a second one that its camera and lights include.
  virtual std::string layer_name() const { return {}; }
  virtual std::string additive_layer_name() const { return {}; }
  // Does nothing if the instance has no layer.
  void move_to_own_layer(engine::Node& node) const;

  // Each frame while the instance is current.
  virtual void Update() {}
  virtual void on_init() {}
  virtual void set_cam_priority(std::int32_t /*priority*/) {}
  virtual void OnLoadCallback(Obj& obj);
  virtual engine::VirtualCamera* OnLoadFindBaseVirtualCamera() { return nullptr; }
  virtual engine::Camera* OnLoadFindOutputCamera();
  // Wires the loaded scene and raises LoadSceneFinish, whose listeners may destroy the instance.
  virtual void LoadSceneObjCallback();
  virtual void OnExit(std::uint64_t enter_instance_id);
  virtual void OnEnter(std::int32_t cam_priority);
  virtual void OnAttach() { _instance_state = EINSTANCE_STATE::ATTACH; }
  virtual void OnExitAttach();
  virtual void OnDestroy();
  virtual void MoveToPosition(Vector3 /*target_pos*/, const Action& /*action*/) {}

  // What the battle hosts answer: whether this is one,
  virtual bool is_battle_host() const { return false; }
  // where the server's record puts one of its fighters,
  virtual void on_fighter_placed(std::int32_t /*camp*/, Vector3 /*position*/, float /*angle*/) {}
  // and that a fighter's model has arrived.
  virtual void on_fighter_loaded(std::uint64_t /*obj_id*/) {}

  // From the moment at which the manager begins to destroy the instance.
  bool is_destroyed() const { return is_destroyed_; }

  static void describe(Class<RunningInstanceBase>& c);

 protected:
  bool is_current() const { return _instance_state == EINSTANCE_STATE::ACTIVATING; }
  bool is_shown() const { return _instance_state != EINSTANCE_STATE::NORMAL; }
  // The node at `path` in the loaded scene, or null.
  engine::Node* find_in_scene(std::string_view path) const;
  static void set_shadow_distance(std::int32_t distance);
  Routine WaitFrameOnComplete();

  Handle<Obj> _cur_scene_obj;
  float _core_pos_x;
  std::int32_t _cam_priority = 10;
  Handle<engine::VirtualCamera> _base_cam;
  Handle<ScenePrefab> _scene_prefab;
  EINSTANCE_STATE _instance_state = EINSTANCE_STATE::NORMAL;
  Handle<engine::Node> _light;
  Handle<engine::Node> game_obj_list;  // groups the placed content
  Handle<engine::CameraBrain> _brain;

 private:
  friend class RunningInstanceManager;
  void wire_cameras();
  void set_render() const;
  void SetLightLayer();
  void set_base_state(bool state) const;
  void log_missing(std::string_view part) const;

  Action _on_complete;
  Handle<engine::Camera> output_camera_;
  std::uint64_t scene_obj_id_ = 0;
  bool is_transition_;
  bool _is_set_layer = false;
  bool is_destroyed_ = false;
};

// Constructs and starts an instance. Give it to scripts with `c.factory(&make_instance<Host>)`.
template <std::derived_from<RunningInstanceBase> T>
std::shared_ptr<T> make_instance(std::int64_t pos_idx, std::uint64_t instance_id, std::int32_t scene_id,
                                 Action on_complete, bool is_transition) {
  auto instance = std::make_shared<T>(pos_idx, instance_id, scene_id, std::move(on_complete), is_transition);
  instance->start();
  return instance;
}

}  // namespace kest
