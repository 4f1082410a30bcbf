// The gesture recogniser: taps, long taps, drags and swipes of one finger or two, pinches and twists.
// A move that starts on a collider is a drag, any other a swipe. A touch that starts on the interface only gives
// OverUIElement and UIElementTouchUp.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/input/touch.h"
#include "engine/node.h"
#include "engine/signal.h"

namespace kest::engine {

class Camera;

// The two-finger kinds follow the one-finger ones in the same order.
KEST_ENUM(GestureKind, std::int32_t, Cancel, TouchStart, TouchDown, TouchUp, SimpleTap, LongTapStart, LongTap,
          LongTapEnd, DoubleTap, DragStart, Drag, DragEnd, SwipeStart, Swipe, SwipeEnd, Cancel2Fingers,
          TouchStart2Fingers, TouchDown2Fingers, TouchUp2Fingers, SimpleTap2Fingers, LongTapStart2Fingers,
          LongTap2Fingers, LongTapEnd2Fingers, DoubleTap2Fingers, DragStart2Fingers, Drag2Fingers, DragEnd2Fingers,
          SwipeStart2Fingers, Swipe2Fingers, SwipeEnd2Fingers, Pinch, PinchIn, PinchOut, PinchEnd, Twist, TwistEnd,
          OverUIElement, UIElementTouchUp);

KEST_ENUM(SwipeDirection, std::int32_t, None, Left, Right, Up, Down);

// Positions are in pixels from the screen's lower left corner; for two fingers, midway between them.
struct Gesture {
  std::int32_t finger = 0;
  std::int32_t finger_count = 1;
  Vector2 start_position;
  Vector2 position;
  Vector2 delta_position;  // since the last frame's report
  float action_time = 0;   // real seconds since the touch began
  float delta_time = 0;
  Handle<Camera> picked_camera;
  Handle<Node> picked_node;
  Handle<Node> picked_ui;
  SwipeDirection swipe = SwipeDirection::None;
  Vector2 swipe_vector;
  float swipe_length = 0;
  float delta_pinch = 0;  // pixels; above 0 when the fingers part
  float twist_angle = 0;  // degrees since the last report, counter-clockwise
  float two_finger_distance = 0;
  KEST_FIELDS(finger, finger_count, start_position, position, delta_position, action_time, delta_time, picked_camera,
              picked_node, picked_ui, swipe, swipe_vector, swipe_length, delta_pinch, twist_angle, two_finger_distance);
};

class GestureRecogniser : public Service {
 public:
  static constexpr float kLongTapTime = 1;
  static constexpr float kDoubleTapTime = 0.3f;

  // Through these a touch picks the collider under it; the first that hits counts.
  std::vector<Handle<Camera>> cameras;
  // Raised once, in the recogniser's first frame.
  Signal<> on_ready;

  Signal<const Gesture&>& on(GestureKind kind) { return signals_[static_cast<std::size_t>(kind)]; }

  // For the TouchScreen: each touch as it comes, and once a frame the fingers that are still down.
  void take(const Touch& touch);
  void report_held();
  void begin_frame() override;

 private:
  // One finger, or the pair, from touching down to lifting.
  struct Stroke {
    enum class Stage { Resting, Holding, Dragging, Swiping, Cancelled, OnInterface };
    Gesture gesture;
    Vector2 reported_position;
    double start_time = 0;
    Stage stage = Stage::Resting;
  };
  struct Pair {
    Stroke stroke;
    Vector2 span;  // from the first finger to the second, as last reported
    bool pinching = false;
    bool twisting = false;
  };

  Stroke begin_stroke(Vector2 position, std::int32_t finger, std::int32_t finger_count);
  void hold(Stroke& stroke);
  void lift(Stroke& stroke);
  void cancel(Stroke& stroke);
  void raise(GestureKind one_finger_kind, const Stroke& stroke);
  void touch_down(const Touch& touch);
  void hold_pair();
  void end_pair();

  std::array<Signal<const Gesture&>, static_cast<std::size_t>(GestureKind::UIElementTouchUp) + 1> signals_;
  std::vector<Stroke> fingers_;  // in the order in which they came down
  std::optional<Pair> pair_;     // the first two
  std::array<std::optional<double>, 2> last_tap_time_;
  bool ready_ = false;
};

}  // namespace kest::engine
