// The sample's two fighters as a server describes them, and the pushes that carry fighters.
#pragma once

#include <string>
#include <vector>

#include "base/ordered_map.h"
#include "base/value.h"
#include "devserver/bodies.h"

namespace kest::devserver {

inline constexpr std::int32_t kArenaScene = 101;

// Properties by id. Each travels in the type that `Const::PROPERTY_DATA_TYPE` gives it.
struct Bag : OrderedMap<std::int32_t, Value> {};
// So that a bag can be a field of `raw_body`.
void write_value(Ar& ar, const Bag& bag);

// The player's swordsman, and his unarmed opponent.
Bag own_fighter();
Bag enemy_fighter();
// With the properties that robot training at that position needs.
Bag as_robot(Bag fighter, std::uint8_t pos);
// The value of `PROPERTY_ID_SKILLS`: these rows at level 1, in the slots 1, 2, ...
Value skill_list(const std::vector<std::string>& ids);

struct Placement {
  std::uint64_t instance_id = 0;
  std::uint64_t obj_id = 0;
  float x = 0, z = 0;  // metres from the instance's centre
  float angle = 0;
};
Bytes add_fighter_body(const Placement& placement, const Bag& fighter);
// These bodies in one ST_SNAPSHOT. Their ids must be below 256.
Bytes snapshot_body(const std::vector<Bytes>& bodies);

}  // namespace kest::devserver
