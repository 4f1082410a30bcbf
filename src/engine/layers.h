// The named layers by which cameras, lights and physics queries select nodes.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "base/object.h"

namespace kest::engine {

using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

class Layers {
 public:
  static constexpr int kCount = 32;

  // -1 for an unknown name.
  static int index(std::string_view name);
  // Empty for a layer without a name.
  static std::string_view name(int index);
  // Unknown names add nothing.
  static LayerMask mask(std::initializer_list<std::string_view> names);
  static bool includes(LayerMask mask, int layer) { return layer >= 0 && layer < kCount && (mask >> layer & 1) != 0; }

  static void describe(Class<Layers>& c);
};

}  // namespace kest::engine
