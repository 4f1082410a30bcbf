// A floating text over a fighter, as the scripts get it. They draw and animate it, and give the numbers their units.
#pragma once

#include <cstdint>
#include <string>

#include "base/math.h"
#include "resources/attach_points.h"

namespace kest {

class UnitController;

struct HudFontChunk {
  Handle<UnitController> uc{};
  AttachPointEnum attach_point{};
  std::string desc{};
  Color color{};
  float move_speed = 0;
  float fade_time = 0;
  float fade_speed = 0;
  std::int32_t font_size = 0;
  std::int32_t robot_id = 0;
  KEST_FIELDS(uc, attach_point, desc, color, move_speed, fade_time, fade_speed, font_size, robot_id);
};

}  // namespace kest
