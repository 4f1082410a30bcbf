/*
 * Works out the view of a virtual camera for one frame. Groups are brought to their centres first,
 * then the follow stage places the camera, and last it turns to its target, where a framing stage
 * may also change the distance. The stages keep their damped state between frames, and `seconds`
 * decides how far that state moves.
 */
#include "engine/camera/virtual_camera.h"

#include <algorithm>

#include "engine/camera/target_group.h"
#include "engine/live_list.h"
#include "engine/node.h"
#include "engine/time.h"

namespace kest::engine {
namespace {

// The part of a gap that closes in `seconds`.
float closing(float damping, float seconds) { return damping > 0 ? 1 - std::pow(0.01f, seconds / damping) : 1; }

// Each axis of `frame` has its own damping.
Vector3 approach(Vector3 from, Vector3 goal, Quaternion frame, Vector3 damping, float seconds) {
  const Vector3 left =
      Vector3::one - Vector3{closing(damping.x, seconds), closing(damping.y, seconds), closing(damping.z, seconds)};
  // A start that is not finite would spoil the result even when multiplied by zero.
  if (!from.is_finite()) return goal;
  // The gap is turned into the axes of `frame`, shrunk on each, and turned back. With a damping of
  // 2, one second leaves 0.01^0.5 = 0.1 of it.
  return goal + frame * scale(frame.inverse() * (from - goal), left);
}

// Brings a group's node up to date, and gives the group.
const TargetGroup* settle_group(Node& target) {
  const auto* group = target.get<TargetGroup>();
  if (group) target.set_position(group->center());
  return group;
}

template <class Stage>
Stage* live_stage(const Node& node) {
  auto* stage = node.get<Stage>();
  return stage && stage->is_live() ? stage : nullptr;
}

}  // namespace

View VirtualCamera::update_view(float seconds, float aspect) {
  // A second call in the same frame must not advance the damping again. After a gap, or on the
  // first call, endless time closes each gap at once.
  if (updated_frame_ == Time::frame()) {
    seconds = 0;
  } else if (updated_frame_ != Time::frame() - 1) {
    seconds = kInfinity;
  }
  updated_frame_ = Time::frame();

  const TargetGroup* group = look_at ? settle_group(*look_at) : nullptr;
  // A node that is both followed and looked at has been settled above.
  if (follow && follow != look_at) settle_group(*follow);
  View view{node().position(), node().rotation(), field_of_view};
  if (auto* stage = follow ? live_stage<FollowStage>(node()) : nullptr) {
    stage->apply(view, *follow, seconds);
    node().set_position(view.position);
  }
  if (look_at) {
    view.rotation = Quaternion::look_rotation(look_at->position() - view.position);
    if (auto* stage = group ? live_stage<GroupFraming>(node()) : nullptr) stage->apply(view, *group, aspect, seconds);
    // The node takes the rotation but not the position that framing chose, so the next frame takes
    // its aim from the unframed place.
    node().set_rotation(view.rotation);
  }
  return view;
}

void VirtualCamera::on_enable() { LiveList<VirtualCamera>::add(*this); }

void VirtualCamera::on_disable() { LiveList<VirtualCamera>::remove(*this); }

void FollowStage::apply(View& view, const Node& target, float seconds) {
  const Vector3 heading = target.forward();
  const float goal = std::atan2(heading.x, heading.z) * kRadToDeg;
  const float left = 1 - closing(damp_by_quaternion ? angular_damping : yaw_damping, seconds);
  // Measuring from the goal by `delta_angle` lets the yaw cross 360 degrees the short way.
  yaw_ = left > 0 ? goal + delta_angle(goal, yaw_) * left : goal;
  const Quaternion frame = Quaternion::euler(0, yaw_, 0);
  // The damping works on the followed point and not on the camera, so the offset turns with the
  // yaw at its full length.
  anchor_ = approach(anchor_, target.position(), frame, damping, seconds);
  view.position = anchor_ + frame * offset;
}

void GroupFraming::apply(View& view, const TargetGroup& group, float aspect, float seconds) {
  const Vector3 aim_damping{horizontal_damping, vertical_damping, horizontal_damping};
  aim_ = approach(aim_, group.node().position() + aim_offset, view.rotation, aim_damping, seconds);
  view.rotation = Quaternion::look_rotation(aim_ - view.position);

  const Vector2 half = group.half_extent(view.rotation);
  // The width is converted to the height it needs: half extents of 4 by 1 at an aspect of 2 need a
  // half height of 2, before the margin.
  const float half_height = std::max(half.y, half.x / aspect) + margin;
  // The distance at which that height fills `frame_size` of the picture: 2 / (0.8 * tan(30°)) is
  // about 4.33.
  const float fitting = half_height / (frame_size * std::tan(view.field_of_view / 2 * kDegToRad));
  // A fitting distance that is not a number fails the comparison and so ends at `min_distance`.
  const float goal = fitting > min_distance ? std::min(fitting, max_distance) : min_distance;
  distance_ = lerp(distance_, goal, closing(frame_damping, seconds));
  view.position = aim_ - view.rotation.forward() * distance_;
}

}  // namespace kest::engine
