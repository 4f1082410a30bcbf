/*
 * Turns layer names into numbers and masks and back, all from one table in which a name's place is
 * its number.
 */
#include "engine/layers.h"

#include <algorithm>

#include "base/describe.h"

namespace kest::engine {
namespace {

// The order is the numbering: a name inserted in the middle shifts the number of each one after
// it.
constexpr auto kNames = std::to_array<std::string_view>({
    "Default", "UI", "Unit", "WarningZone", "Battle", "SkillPreview", "Virtual", "Robot", "RobotBox", "Projectile",
    "Ground",
    "Gound",  // so spelt by the test scenes that a UnitTestController walks on
});

}  // namespace

int Layers::index(std::string_view name) {
  const auto found = std::ranges::find(kNames, name);
  return found == kNames.end() ? -1 : static_cast<int>(found - kNames.begin());
}

std::string_view Layers::name(int index) {
  return index >= 0 && index < std::ssize(kNames) ? kNames[static_cast<std::size_t>(index)] : "";
}

LayerMask Layers::mask(std::initializer_list<std::string_view> names) {
  LayerMask result = 0;
  for (const std::string_view layer_name : names) {
    // The test keeps -1 out of the shift. "Unit" and "Battle" are 2 and 4, so together they give 4
    // + 16 = 20.
    if (const int layer = index(layer_name); layer >= 0) result |= LayerMask{1} << layer;
  }
  return result;
}

void Layers::describe(Class<Layers>& c) {
  KEST_OPERATIONS(c, index, name);
  c.operation("mask", [](Arguments names) {
    LayerMask result = 0;
    for (const Value& layer_name : names) result |= mask({layer_name.as<std::string_view>()});
    return result;
  });
}

}  // namespace kest::engine
