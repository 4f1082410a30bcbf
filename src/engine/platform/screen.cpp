#include "engine/platform/screen.h"

#include "base/describe.h"
#include "base/math.h"

namespace kest::engine {

void Screen::set_resolution(int width, int height, bool full_screen) {
  constexpr int kLongestSide = 16384;
  width_ = clamp(width, 1, kLongestSide);
  height_ = clamp(height, 1, kLongestSide);
  full_screen_ = full_screen;
}

void Screen::describe(Class<Screen>& c) {
  KEST_GETTERS(c, width, height, full_screen);
  KEST_MEMBERS(c, dpi, sleep_timeout, vsync_count);
  c.operation("set_resolution", &set_resolution).defaults(true);
}

}  // namespace kest::engine
