/*
 * Stages the tutorial in its garage scene. Loading wires the doors, lights, car and garage camera,
 * then creates both fighters from the buffered properties, and only then runs the standard host's
 * loading. Later the flow calls the small operations here; `fly` starts a flight that Update
 * advances each frame until all loose parts have reached the car, when it calls the flow back.
 * Because the scene is pooled, OnDestroy puts back what the tutorial moved or changed.
 */
#include "battle/hosts/newbie_running_instance.h"

#include <algorithm>

#include "base/describe.h"
#include "base/read_only.h"
#include "battle/fight_manager.h"
#include "battle/flows/battle_newbie_flow.h"
#include "battle/hosts/attribute_buffer.h"
#include "battle/required_parts.h"
#include "core/objects/obj.h"
#include "core/scene_manager.h"
#include "engine/animation/animator.h"
#include "engine/camera/camera_brain.h"
#include "engine/input/gestures.h"
#include "engine/random.h"
#include "engine/time.h"
#include "host/tools/common_tool.h"

namespace kest {
namespace {

constexpr int kGarageShadowDistance = 50;
constexpr int kNormalShadowDistance = 10;
constexpr float kClosingFieldOfView = 30;
constexpr float kLongestFlyDelay = 2;
constexpr float kFlySmoothingTime = 1;
// Compared with a squared length, so a part counts as arrived within about 0.32 units.
constexpr float kArrivedSquaredDistance = 0.1f;

// One step of a critically damped spring, which covers most of the way in `smoothing_time`.
Vector3 smooth_damp(Vector3 from, Vector3 to, Vector3& velocity, float smoothing_time, float step) {
  // The spring is solved exactly rather than approximated, so long frames do not make it
  // overshoot. From 1 towards 0 at rest, with a smoothing time of 1 and a step of 0.5: rate 2,
  // decay 0.368, drift 1, so the result is 2 * 0.368 = 0.736 and the velocity -0.736.
  const float rate = 2 / smoothing_time;
  const float decay = std::exp(-rate * step);
  const Vector3 offset = from - to;
  const Vector3 drift = (velocity + offset * rate) * step;
  velocity = (velocity - drift * rate) * decay;
  return to + (offset + drift) * decay;
}

}  // namespace

void BattleNewbieRunningInstance::on_init() {
  set_shadow_distance(kGarageShadowDistance);
  // The base version is not called, since it would make a manager without this flow. The manager
  // receives the shared pointer; `flow_` is just a handle to the same flow.
  const auto flow = std::make_shared<BattleNewbieFlow>(*this);
  flow_ = flow;
  fight_manager = std::make_shared<FightManager>(*this, flow);
}

void BattleNewbieRunningInstance::OnLoadCallback(Obj& obj) {
  // Set ahead of the base callback because `scene_part` reads the scene through it. If the
  // fighters are missing, `create_fighters` throws before the base has added a mesh or changed the
  // frame rate.
  _cur_scene_obj = obj;
  wire_garage();
  create_fighters();
  BattleRunningInstanceBase::OnLoadCallback(obj);
}

engine::Node& BattleNewbieRunningInstance::scene_part(std::string_view path) const {
  return required_child(require(_cur_scene_obj->get_model()), path);
}

void BattleNewbieRunningInstance::wire_garage() {
  const engine::Node& garage = scene_part("GameObject/Garage");
  _green_door_light = required_child(garage, "button/on");
  _red_door_light = required_child(garage, "button/off");
  _car_door_pos = required_child(garage, "DoorCore").position();
  create_fly_chunks();

  const engine::Node& camera = scene_part("GarageVCamParent/GarageVCam");
  _garage_vcam = required_component<engine::VirtualCamera>(camera);
  // Remembered because `set_fov_interpolate` overwrites it and `tidy_garage` must restore it.
  garage_field_of_view_ = _garage_vcam->field_of_view;
  cam_animator = required_component<engine::Animator>(camera);
  set_garage_vacm(false);

  const engine::Node& car = required_child(garage, "base_car");
  // The camera's parent takes the car's pose, so the camera's local pose is relative to the car.
  camera.parent()->set_position(car.position());
  camera.parent()->set_rotation(car.rotation());
  car_animator = required_component<engine::Animator>(car);
  _car_pos = required_child(garage, "CarCore").position();
  garage_animator = required_component<engine::Animator>(required_child(garage, "Door"));
}

void BattleNewbieRunningInstance::create_fighters() {
  // Taking the buffer out of the SceneManager means that these properties serve one tutorial only,
  // even if the check below throws.
  const auto buffer = std::exchange(SceneManager::Instance()->attribute_buffer, nullptr);
  if (!buffer || buffer->get_attributes(0).empty() || buffer->get_attributes(1).empty()) {
    throw StateError("the tutorial's two fighters have not been received");
  }
  for (const int index : {0, 1}) fight_manager->create_common_fight_obj(buffer->get_attributes(index), *this);
}

void BattleNewbieRunningInstance::create_fly_chunks() {
  // Starting from an empty list lets the scripts call this again without doubling the parts. Each
  // part gets its own delay of up to 2 seconds, so they do not all leave together.
  fly_chunks.clear();
  for (const auto& part : scene_part("GameObject/Garage/GoFlys").children()) {
    fly_chunks.push_back(
        {.delay = engine::Random::range(0.0f, kLongestFlyDelay), .go = part, .resting_place = part->local_position});
  }
}

void BattleNewbieRunningInstance::fly() {
  _is_fly = true;
  _start_time = engine::Time::precise_real_now();
}

void BattleNewbieRunningInstance::Update() {
  if (!_is_fly) return;
  // A part destroyed in flight is dropped first, or its dead handle would be used below and it
  // could never arrive. With no parts left, `all_of` holds and the flight ends at once.
  std::erase_if(fly_chunks, [](const FlyChunk& chunk) { return !chunk.go; });
  if (std::ranges::all_of(fly_chunks, &FlyChunk::is_to_target)) {
    // Cleared before the flow is called, so `blink` runs once per flight. The last arrival is
    // noticed in the following Update.
    _is_fly = false;
    flow_->blink();
    return;
  }
  const double elapsed = engine::Time::precise_real_now() - _start_time;
  for (FlyChunk& chunk : fly_chunks) {
    if (chunk.is_to_target || elapsed < chunk.delay) continue;
    const Vector3 next =
        smooth_damp(chunk.go->position(), _car_pos, chunk.velocity, kFlySmoothingTime, engine::Time::delta());
    chunk.go->set_position(next);
    // The spring only approaches its target, so arrival needs a tolerance; an arrived part is not
    // moved again.
    chunk.is_to_target = (next - _car_pos).sqr_length() <= kArrivedSquaredDistance;
  }
}

void BattleNewbieRunningInstance::set_door_light(bool is_green) const {
  _green_door_light->set_active(is_green);
  _red_door_light->set_active(!is_green);
}

Vector3 BattleNewbieRunningInstance::get_garage_door_light_pos() const {
  return CommonTool::WorldToScreenPoint(_green_door_light->position());
}

Vector3 BattleNewbieRunningInstance::get_car_pos() const { return CommonTool::WorldToScreenPoint(_car_door_pos); }

void BattleNewbieRunningInstance::set_brain_blend_time(float time) const { _brain->blend_time = time; }

void BattleNewbieRunningInstance::set_fov_interpolate(float /*fov*/) const {
  _garage_vcam->field_of_view = kClosingFieldOfView;
  // Makes the camera brain take up the new field of view now instead of at its next regular
  // update.
  _brain->force_update();
}

void BattleNewbieRunningInstance::set_garage_vacm(bool is_active) const { _garage_vcam->node().set_active(is_active); }

void BattleNewbieRunningInstance::OnDestroy() {
  set_shadow_distance(kNormalShadowDistance);
  // Done before the base teardown, while the scene is still held, and guarded so that an error in
  // tidying does not prevent that teardown. A scene that was never wired has nothing to restore.
  if (_cur_scene_obj && _garage_vcam) engine::guarded([this] { tidy_garage(); });
  BattleRunningInstanceBase::OnDestroy();
}

// The scene goes back to its pool, and may serve another tutorial.
void BattleNewbieRunningInstance::tidy_garage() const {
  for (const FlyChunk& chunk : fly_chunks) {
    // Local positions are restored, matching how they were recorded, so the result does not depend
    // on where the parent stands.
    if (chunk.go) chunk.go->local_position = chunk.resting_place;
  }
  set_door_light(false);
  _garage_vcam->field_of_view = garage_field_of_view_;
}

void BattleNewbieRunningInstance::describe(Class<BattleNewbieRunningInstance>& c) {
  c.factory(&make_instance<BattleNewbieRunningInstance>).defaults(nullptr, false);
  KEST_READ_ONLY(c, fly_chunks, garage_animator, cam_animator, car_animator);
  KEST_OPERATIONS(c, create_fly_chunks, fly, set_door_light, get_garage_door_light_pos, get_car_pos,
                  set_brain_blend_time, set_fov_interpolate, set_garage_vacm, on_touch_start);
}

}  // namespace kest
