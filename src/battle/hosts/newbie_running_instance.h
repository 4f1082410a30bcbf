// The host of the tutorial: a fight in a garage, followed by the scene that its BattleNewbieFlow directs.
// The scripts construct it, once the fighters' properties lie in `SceneManager::attribute_buffer`.
#pragma once

#include <vector>

#include "battle/hosts/battle_running_instance.h"

namespace kest::engine {
class Animator;
struct Gesture;
}  // namespace kest::engine

namespace kest {

class BattleNewbieFlow;

class BattleNewbieRunningInstance final : public BattleRunningInstanceBase {
 public:
  using BattleRunningInstanceBase::BattleRunningInstanceBase;

  // A loose part that flies into the car.
  struct FlyChunk {
    float delay = 0;  // real seconds
    Handle<engine::Node> go;
    Vector3 velocity;
    bool is_to_target = false;
    Vector3 resting_place;  // below its parent
    KEST_FIELDS(delay, go, velocity, is_to_target);
  };

  // Empty until the scene has loaded.
  std::vector<FlyChunk> fly_chunks;
  Handle<engine::Animator> garage_animator, cam_animator, car_animator;

  void on_init() override;
  void OnLoadCallback(Obj& obj) override;
  void Update() override;
  void OnDestroy() override;

  void create_fly_chunks();
  // The flow's `blink` follows once every part has arrived.
  void fly();
  void set_door_light(bool is_green) const;
  // Screen points, for the tips.
  Vector3 get_garage_door_light_pos() const;
  Vector3 get_car_pos() const;
  void set_brain_blend_time(float time) const;
  // Always to 30 degrees, on which the closing shot is built.
  void set_fov_interpolate(float fov) const;
  void set_garage_vacm(bool is_active) const;
  void on_touch_start(const engine::Gesture& /*gesture*/) {}

  static void describe(Class<BattleNewbieRunningInstance>& c);

 private:
  engine::Node& scene_part(std::string_view path) const;
  void wire_garage();
  void create_fighters();
  void tidy_garage() const;

  Handle<BattleNewbieFlow> flow_;
  Handle<engine::Node> _green_door_light, _red_door_light;
  Handle<engine::VirtualCamera> _garage_vcam;
  float garage_field_of_view_ = 0;  // as the scene came
  Vector3 _car_pos, _car_door_pos;
  bool _is_fly = false;
  double _start_time = 0;  // of the flight, in real seconds
};

}  // namespace kest
