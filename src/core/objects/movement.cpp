/*
 * Steps a point along a straight line by elapsed time and hands each new point to a callback.
 * `start` stores the speed and the origin, from which `change_dst` derives the velocity. `update`
 * then steps until the rest no longer exceeds one step.
 */
#include "core/objects/movement.h"

#include "engine/time.h"

namespace kest {

void ComponentMoveBase::delete_self() {
  status_ = MOVE_STATUS::INACTIVE;
  Component::delete_self();
}

void ComponentMoveLine::start(Vector3 begin_pos, Vector3 end_pos, float speed, ObjUtils::move_event_callback callback) {
  speed_ = speed;
  cur_pos_ = begin_pos;
  event_cb_ = std::move(callback);
  change_dst(end_pos);
}

void ComponentMoveLine::change_dst(Vector3 end_pos) {
  status_ = MOVE_STATUS::ACTIVE;
  dst_pos_ = end_pos;
  cur_time_ = engine::Time::precise_now();
  vec_speed_ = (dst_pos_ - cur_pos_).normalized() * speed_;
}

void ComponentMoveLine::end() {
  // Set first, so that a callback which calls `change_dst` on "end" leaves the component active.
  status_ = MOVE_STATUS::INACTIVE;
  report("end", dst_pos_);
}

void ComponentMoveLine::update() {
  if (!is_active()) return;
  constexpr float kArrived = 0.0001f;
  const double now = engine::Time::precise_now();
  const auto elapsed = static_cast<float>(now - std::exchange(cur_time_, now));
  const float rest = distance(dst_pos_, cur_pos_);
  if (speed_ != 0 && rest >= kArrived && rest > elapsed * speed_) {
    cur_pos_ += vec_speed_ * elapsed;
    report("step", cur_pos_);
  } else {
    end();
  }
}

void ComponentMoveLine::report(std::string_view key, Vector3& point) {
  // The pointer shares ownership of the component but points at its member, so a callback edits
  // the point in place.
  if (event_cb_) event_cb_(key, std::shared_ptr<Vector3>(shared_from_this(), &point));
}

void ComponentMoveLine::delete_self() {
  event_cb_ = nullptr;
  ComponentMoveBase::delete_self();
}

}  // namespace kest
