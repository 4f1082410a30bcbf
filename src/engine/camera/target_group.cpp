/*
 * Reduces the members to a weighted centre and to the extent around it, which virtual cameras use
 * to aim and to keep the group in the picture. Both skip the members that `counts` rejects.
 */
#include "engine/camera/target_group.h"

#include <algorithm>

#include "base/describe.h"
#include "engine/node.h"

namespace kest::engine {
namespace {

bool counts(const std::shared_ptr<GroupMember>& member) { return member && member->target && member->weight > 0; }

}  // namespace

void TargetGroup::add_member(Node& target, float weight, float radius) {
  members.push_back(std::make_shared<GroupMember>(GroupMember{target, weight, radius}));
}

void TargetGroup::remove_member(Node& target) {
  // Clears out empty entries and lost targets as well.
  std::erase_if(members, [&](const auto& member) { return !member || !member->target || member->target == &target; });
}

// Weights 1 and 3 at x = 0 and x = 4 give 12 / 4 = 3.
Vector3 TargetGroup::center() const {
  Vector3 sum;
  float weight = 0;
  for (const auto& member : members) {
    if (!counts(member)) continue;
    sum += member->target->position() * member->weight;
    weight += member->weight;
  }
  return weight > 0 ? sum / weight : node().position();
}

Vector2 TargetGroup::half_extent(Quaternion view) const {
  const Vector3 middle = center();
  Vector2 half;
  for (const auto& member : members) {
    if (!counts(member)) continue;
    const Vector3 seen = view.inverse() * (member->target->position() - middle);
    // The centre need not lie midway, so the farthest member on either side decides. Starting from
    // zero keeps a negative radius from making the extent negative.
    half = {std::max(half.x, std::abs(seen.x) + member->radius), std::max(half.y, std::abs(seen.y) + member->radius)};
  }
  return half;
}

void TargetGroup::describe(Class<TargetGroup>& c) {
  KEST_OPERATIONS(c, add_member, remove_member);
  KEST_GETTERS(c, center);
}

}  // namespace kest::engine
