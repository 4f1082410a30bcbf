// A point of view that a CameraBrain may show. On its own it is wherever its node is; a FollowStage on the node moves
// it after `follow`, and it turns to `look_at`, through a GroupFraming if the node has one.
#pragma once

#include <optional>

#include "base/math.h"
#include "engine/component.h"

namespace kest::engine {

struct View {
  Vector3 position;
  Quaternion rotation;
  float field_of_view = 60;
};

class VirtualCamera final : public Component {
 public:
  int priority = 10;
  float field_of_view = 60;
  Handle<Node> follow, look_at;
  float noise_amplitude = 0;  // shake, in tenths of a degree
  float noise_frequency = 12;
  KEST_FIELDS(priority, field_of_view, follow, look_at, noise_amplitude, noise_frequency);

  // Runs the stages for a frame of `seconds`; they jump to their goals if the last frame was left out.
  View update_view(float seconds, float aspect);

 private:
  void on_enable() override;
  void on_disable() override;

  std::optional<std::int64_t> updated_frame_;
};

// Keeps the camera at `offset` in the frame of the node it follows, of whose rotation only the yaw counts.
// Here and below, a damping is the seconds it takes to close 99% of a gap.
class FollowStage final : public Component {
 public:
  Vector3 offset{0, 0, -10};
  Vector3 damping;  // along the target's axes
  float yaw_damping = 0;
  float angular_damping = 0;
  bool damp_by_quaternion = false;  // `angular_damping` counts in place of `yaw_damping`
  KEST_FIELDS(offset, damping, yaw_damping, angular_damping, damp_by_quaternion);

  void apply(View& view, const Node& target, float seconds);

 private:
  Vector3 anchor_;
  float yaw_ = 0;
};

class TargetGroup;

// Aims at a TargetGroup and backs off or closes in until the group fills `frame_size` of the picture.
class GroupFraming final : public Component {
 public:
  Vector3 aim_offset;
  float frame_size = 0.8f;
  float margin = 0;  // metres added around the group, for the bodies that stand at its points
  float min_distance = 2, max_distance = 100;
  float horizontal_damping = 0, vertical_damping = 0, frame_damping = 0;
  KEST_FIELDS(aim_offset, frame_size, margin, min_distance, max_distance, horizontal_damping, vertical_damping,
              frame_damping);

  void apply(View& view, const TargetGroup& group, float aspect, float seconds);

 private:
  Vector3 aim_;
  float distance_ = 0;
};

}  // namespace kest::engine
