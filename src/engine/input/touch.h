// The way in for touch input. A display, a test or the auto-tapper reports what the fingers do; at the top of the
// next frame it reaches the interface and the gesture recogniser.
#pragma once

#include <vector>

#include "base/enum.h"
#include "base/math.h"
#include "engine/engine.h"

namespace kest::engine {

// A finger that has moved less than this many pixels is still tapping.
inline constexpr float kDragThreshold = 10;

KEST_ENUM(TouchPhase, std::int32_t, Began, Moved, Ended, Cancelled);

struct Touch {
  TouchPhase phase = TouchPhase::Began;
  Vector2 position;  // in pixels from the screen's lower left corner
  std::int32_t finger = 0;
};

class TouchScreen : public Service {
 public:
  void report(Touch touch) { pending_.push_back(touch); }
  void tap(Vector2 position);
  // Passes on what has been reported, without waiting for the frame.
  void deliver();

  void begin_frame() override;

 private:
  std::vector<Touch> pending_;
};

}  // namespace kest::engine
