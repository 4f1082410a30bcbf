// The core system that knows which game scene, a row of `scene_info`, is loaded, and changes it. Changes run one at a
// time. From a change's first step on, every query answers for the scene being entered.
#pragma once

#include <memory>
#include <string>

#include "base/math.h"
#include "core/const.h"
#include "core/systems/core_system.h"
#include "engine/routine.h"

namespace kest {

namespace engine {
class CameraPath;
class Node;
}  // namespace engine

struct AttributeBuffer;
class ScenePrefab;

class SceneManager : public TCoreSystem<SceneManager> {
 public:
  // Where idle pooled objects are parked.
  static inline Vector3 BOTTOM_HEAVEN_POS{0, -10000, 0};

  // The tutorial fighters' properties, which the network layer leaves here for the tutorial's host.
  std::shared_ptr<AttributeBuffer> attribute_buffer;
  bool is_changing_scene_ = false;
  KEST_FIELDS(is_changing_scene_);

  // Does nothing for the current scene.
  void change_scene(int id);
  // An error in a listener, a hook or the load is logged, and the change goes on.
  Routine change_scene_co(int id);
  int get_current_scene_id() const { return current_scene_id_; }

  // False while there is no manager.
  static bool in_main_city() { return is_in(Const::SCENE_TYPE::MAIN_CITY); }
  static bool in_login_scene() { return is_in(Const::SCENE_TYPE::LOGIN); }
  static bool in_battle_field() { return is_in(Const::SCENE_TYPE::FIGHT); }
  static bool in_map_scene() { return is_in(Const::SCENE_TYPE::MAP); }

  // Each is null if the scene has none.
  ScenePrefab* scene_prefab();
  engine::CameraPath* smooth_path();
  // Not looked for once `scene_prefab` has found a description.
  engine::Node* camera_root();

  static void describe(Class<SceneManager>& c);

 private:
  static bool is_in(Const::SCENE_TYPE type) {
    return Instance() && Instance()->current_scene_type_ == static_cast<int>(type);
  }

  Routine load_scene();
  void before_change_scene();
  void after_change_scene();

  int current_scene_id_ = -1;
  int last_scene_id_ = -1;
  int current_scene_type_ = 0;
  std::string current_scene_name_;
  Handle<ScenePrefab> scene_prefab_;
  Handle<engine::CameraPath> smooth_path_;
  Handle<engine::Node> camera_root_;
};

}  // namespace kest
