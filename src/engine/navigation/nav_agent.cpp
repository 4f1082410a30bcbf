#include "engine/navigation/nav_agent.h"

#include "base/describe.h"
#include "engine/node.h"

namespace kest::engine {
namespace {

// Metres within which a corner counts as reached.
constexpr float kArrival = 0.01f;

}  // namespace

Vector3 NavAgent::position() const { return position_ ? *position_ : node().position(); }

void NavAgent::set_position(Vector3 position) {
  position_ = position;
  pass_corners();
}

bool NavAgent::set_destination(Vector3 destination) {
  Navigation::find_path(position(), destination, corners_);
  next_corner_ = 1;
  pass_corners();
  return !corners_.empty();
}

void NavAgent::clear_path() { corners_.clear(); }

Vector3 NavAgent::velocity() const {
  if (stopped || next_corner_ >= corners_.size()) return {};
  const Vector3 way = (corners_[next_corner_] - position()).flat();
  return way.length() > kArrival ? way.normalized() * speed : Vector3();
}

// A step seldom lands on a corner, so one that lies behind the agent is passed too. The last is never passed.
void NavAgent::pass_corners() {
  for (; next_corner_ + 1 < corners_.size(); ++next_corner_) {
    const Vector3 leg = (corners_[next_corner_] - corners_[next_corner_ - 1]).flat();
    const Vector3 way = (corners_[next_corner_] - position()).flat();
    if (way.length() > kArrival && dot(way, leg) > 0) return;
  }
}

void NavAgent::on_disable() {
  clear_path();
  position_.reset();
}

void NavAgent::describe(Class<NavAgent>& c) {
  KEST_OPERATIONS(c, set_destination, clear_path, raycast);
  KEST_GETTERS(c, path, velocity);
  c.property("position", &NavAgent::position, &NavAgent::set_position);
}

}  // namespace kest::engine
