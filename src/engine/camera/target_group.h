// Several nodes that a virtual camera follows and frames as one. The group's own node is kept at their centre.
#pragma once

#include <memory>
#include <vector>

#include "base/math.h"
#include "engine/component.h"

namespace kest::engine {

// Shared, so that a tween can change it in place. It does not count without a target or a weight.
struct GroupMember {
  Handle<Node> target;
  float weight = 1;
  float radius = 0;  // a negative one draws the frame tighter
  KEST_FIELDS(target, weight, radius);
};

class TargetGroup final : public Component {
 public:
  std::vector<std::shared_ptr<GroupMember>> members;
  KEST_FIELDS(members);

  void add_member(Node& target, float weight, float radius);
  void remove_member(Node& target);
  // The weighted mean of the members' positions; the node's own position if there are none.
  Vector3 center() const;
  // Half the width and height that the members take up around the centre, seen with this rotation.
  Vector2 half_extent(Quaternion view) const;

  static void describe(Class<TargetGroup>& c);
};

}  // namespace kest::engine
