#pragma once

#include "base/enum.h"
#include "base/math.h"
#include "engine/component.h"
#include "engine/layers.h"

namespace kest::engine {

KEST_ENUM(LightKind, std::int32_t, Directional, Point);

// Lights the nodes on the layers of `culling_mask`. A directional light shines along its node's forward axis.
class Light final : public Component {
 public:
  LightKind kind = LightKind::Directional;
  Color color = Color::white;
  float intensity = 1;
  float range = 10;  // of a point light, in metres
  LayerMask culling_mask = kAllLayers;
  KEST_FIELDS(kind, color, intensity, range, culling_mask);
};

}  // namespace kest::engine
