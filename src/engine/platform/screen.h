// The picture that the game is drawn into. A window, whatever its size, shows all of it in these proportions.
#pragma once

#include "base/object.h"

namespace kest::engine {

class Screen {
 public:
  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSleep = -2;

  // In pixels.
  static int width() { return width_; }
  static int height() { return height_; }
  // Each side is kept within 1..16384.
  static void set_resolution(int width, int height, bool full_screen = true);
  static bool full_screen() { return full_screen_; }

  static inline float dpi = 96;
  static inline int sleep_timeout = kSystemSleep;  // in seconds
  static inline int vsync_count = 1;

  static void describe(Class<Screen>& c);

 private:
  static inline int width_ = 1280;
  static inline int height_ = 720;
  static inline bool full_screen_ = false;
};

}  // namespace kest::engine
