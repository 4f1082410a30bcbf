// The built-in list of effect materials whose renderers get fixed, very low sorting orders.
#pragma once

#include <cstdint>
#include <string>

#include "base/fields.h"
#include "base/ordered_map.h"

namespace kest::setting {

struct MatRenderQueueItem {
  std::string key;  // the material's name, "_", and the sorting order that its renderer has in the template
  std::int32_t render_queue = 0;
  std::int32_t index = 0;  // the sorting order to give that renderer
  KEST_FIELDS(key, render_queue, index);
};

struct mat_render_info {
  static const OrderedMap<std::string, MatRenderQueueItem>& data();
};

}  // namespace kest::setting
