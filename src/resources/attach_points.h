// The bones of a fighter's model on which weapons, effects and floating numbers are placed. Each fighter template
// carries one filled-in record.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/enum.h"
#include "base/fields.h"
#include "base/object.h"
#include "engine/node.h"

namespace kest {

// The weapon table names hang points by these names.
KEST_ENUM(AttachPointEnum, std::int32_t, Origin, Overhead, Head, Chest, Pelvis, LeftHand, RightHand, Leftfoot,
          Rightfoot);

struct AttachPointParameter {
  Handle<engine::Node> origin, overhead, head, chest, lefthand, pelvis, righthand, leftfoot, rightfoot;
  KEST_FIELDS(origin, overhead, head, chest, lefthand, pelvis, righthand, leftfoot, rightfoot);

  // Finds the bones by their usual names; one that is missing stays empty.
  void Init(engine::Node& trRoot);
  // The first active node of that name, depth first from `trRoot` itself; null if there is none.
  static engine::Node* get_child(engine::Node& trRoot, std::string_view name);
  // Null if the model lacks the bone.
  engine::Node* Get(AttachPointEnum attachPoint) const;

  static void describe(Class<AttachPointParameter>& c);
};

}  // namespace kest
