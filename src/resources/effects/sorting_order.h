#pragma once

#include <string>

#include "engine/render/renderer.h"
#include "tables/mat_render_info.h"

namespace kest {

// The renderers of certain effect materials get a fixed sorting order, so that they can be drawn in one batch.
inline void correct_sorting_order(engine::Renderer& renderer) {
  const auto material = renderer.material();
  if (!material) return;
  const auto* entry =
      setting::mat_render_info::data().get(material->name + "_" + std::to_string(renderer.sorting_order));
  if (entry && entry->index != 0) renderer.sorting_order = entry->index;
}

}  // namespace kest
