/*
 * Turns touches into one-finger and two-finger gestures. take files each touch under its finger
 * and handles its start and end; report_held then measures the fingers still down and raises what
 * they are doing. A stroke moves through stages, from Resting, perhaps by way of Holding, to
 * Dragging or Swiping, and hold and lift choose the events by that stage. Two fingers share a
 * further stroke in pair_, which runs through the same hold and lift and adds pinch and twist.
 */
#include "engine/input/gestures.h"

#include <algorithm>

#include "engine/camera/camera.h"
#include "engine/physics/physics.h"
#include "engine/time.h"
#include "engine/ui/pointer_router.h"

namespace kest::engine {
namespace {

using enum GestureKind;

constexpr float kTwistThreshold = 5;

// The longer axis decides, and a tie goes to the horizontal: a move of (30, -30), if it reaches
// the threshold, is Right.
SwipeDirection direction_of(Vector2 move) {
  if (move.length() < kDragThreshold) return SwipeDirection::None;
  if (std::abs(move.x) >= std::abs(move.y)) return move.x < 0 ? SwipeDirection::Left : SwipeDirection::Right;
  return move.y < 0 ? SwipeDirection::Down : SwipeDirection::Up;
}

void measure(Gesture& gesture, Vector2 reported_position, double start_time) {
  // The delta runs from the position last reported, the swipe from where the stroke began, so slow
  // moves still add up to a swipe.
  gesture.delta_position = gesture.position - reported_position;
  gesture.action_time = static_cast<float>(Time::precise_real_now() - start_time);
  gesture.delta_time = Time::real_delta();
  gesture.swipe_vector = gesture.position - gesture.start_position;
  gesture.swipe_length = gesture.swipe_vector.length();
  gesture.swipe = direction_of(gesture.swipe_vector);
}

void pick(Gesture& gesture, const std::vector<Handle<Camera>>& cameras) {
  for (const Handle<Camera>& camera : cameras) {
    if (!camera || !camera->is_live()) continue;
    if (const auto hit = Physics::raycast(camera->screen_point_to_ray(gesture.position))) {
      gesture.picked_camera = camera;
      gesture.picked_node = hit->collider->node();
      return;
    }
  }
}

float heading(Vector2 v) { return std::atan2(v.y, v.x) * kRadToDeg; }

}  // namespace

void GestureRecogniser::begin_frame() {
  if (!std::exchange(ready_, true)) on_ready();
}

// Adds the value of Cancel2Fingers to turn a one-finger kind into its two-finger twin. That needs
// Cancel to be 0 and both groups of kinds to stand in the same order.
void GestureRecogniser::raise(GestureKind one_finger_kind, const Stroke& stroke) {
  const int shift = stroke.gesture.finger_count == 2 ? static_cast<int>(Cancel2Fingers) : 0;
  on(static_cast<GestureKind>(static_cast<int>(one_finger_kind) + shift))(stroke.gesture);
}

void GestureRecogniser::take(const Touch& touch) {
  const auto finger = std::ranges::find(fingers_, touch.finger, [](const Stroke& each) { return each.gesture.finger; });
  if (finger == fingers_.end()) {
    if (touch.phase == TouchPhase::Began) touch_down(touch);
    return;
  }
  finger->gesture.position = touch.position;
  if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Moved) return;
  // The pair ends while both its fingers are still in the list, since hold_pair reads entries 0
  // and 1. A third finger lifts without ending it.
  if (pair_ && finger - fingers_.begin() < 2) {
    if (touch.phase == TouchPhase::Cancelled) cancel(pair_->stroke);
    end_pair();
  }
  if (touch.phase == TouchPhase::Cancelled) cancel(*finger);
  lift(*finger);
  fingers_.erase(finger);
}

void GestureRecogniser::touch_down(const Touch& touch) {
  fingers_.push_back(begin_stroke(touch.position, touch.finger, 1));
  if (fingers_.size() != 2 || fingers_[0].gesture.picked_ui || fingers_[1].gesture.picked_ui) return;
  for (Stroke& finger : fingers_) cancel(finger);
  const Vector2 first = fingers_[0].gesture.position;
  // With fingers at (100, 100) and (300, 100) the pair starts at (200, 100) with a span of (200,
  // 0).
  pair_ = Pair{begin_stroke(lerp(first, touch.position, 0.5f), touch.finger, 2), touch.position - first};
}

GestureRecogniser::Stroke GestureRecogniser::begin_stroke(Vector2 position, std::int32_t finger,
                                                          std::int32_t finger_count) {
  Stroke stroke{{finger, finger_count, position, position}, position, Time::precise_real_now()};
  if (finger_count == 1) stroke.gesture.picked_ui = PointerRouter::node_at(position);
  if (stroke.gesture.picked_ui) {
    stroke.stage = Stroke::Stage::OnInterface;
    on(OverUIElement)(stroke.gesture);
  } else {
    pick(stroke.gesture, cameras);
    raise(TouchStart, stroke);
  }
  return stroke;
}

void GestureRecogniser::report_held() {
  for (Stroke& finger : fingers_) hold(finger);
  if (pair_) hold_pair();
}

void GestureRecogniser::hold(Stroke& stroke) {
  using enum Stroke::Stage;
  measure(stroke.gesture, std::exchange(stroke.reported_position, stroke.gesture.position), stroke.start_time);
  if (stroke.stage == OnInterface) return on(OverUIElement)(stroke.gesture);
  if (stroke.stage == Resting && stroke.gesture.action_time >= kLongTapTime) {
    stroke.stage = Holding;
    raise(LongTapStart, stroke);
  }
  // This can follow the step above in the same call: a stroke found both late and far raises
  // LongTapStart, LongTapEnd and then DragStart or SwipeStart.
  if ((stroke.stage == Resting || stroke.stage == Holding) && stroke.gesture.swipe != SwipeDirection::None) {
    if (stroke.stage == Holding) raise(LongTapEnd, stroke);
    stroke.stage = stroke.gesture.picked_node ? Dragging : Swiping;
    raise(stroke.stage == Dragging ? DragStart : SwipeStart, stroke);
  }
  if (stroke.stage == Holding) raise(LongTap, stroke);
  if (stroke.stage == Dragging) raise(Drag, stroke);
  if (stroke.stage == Swiping) raise(Swipe, stroke);
  raise(TouchDown, stroke);
}

void GestureRecogniser::lift(Stroke& stroke) {
  using enum Stroke::Stage;
  // A flick can begin and end between two frames.
  if (stroke.gesture.position != stroke.reported_position) hold(stroke);
  measure(stroke.gesture, stroke.reported_position, stroke.start_time);
  if (stroke.stage == OnInterface) return on(UIElementTouchUp)(stroke.gesture);
  if (stroke.stage == Holding) raise(LongTapEnd, stroke);
  if (stroke.stage == Dragging) raise(DragEnd, stroke);
  if (stroke.stage == Swiping) raise(SwipeEnd, stroke);
  if (stroke.stage == Resting) {
    auto& last_tap = last_tap_time_[stroke.gesture.finger_count == 2 ? 1 : 0];
    // Measured from the end of the last tap to the start of this stroke. A double tap clears the
    // time, so three quick taps give SimpleTap, DoubleTap, SimpleTap.
    const bool second = last_tap && stroke.start_time - *last_tap <= kDoubleTapTime;
    last_tap = second ? std::nullopt : std::optional(Time::precise_real_now());
    raise(second ? DoubleTap : SimpleTap, stroke);
  }
  raise(TouchUp, stroke);
}

// The stroke makes no further gesture, but its TouchDown and TouchUp go on.
void GestureRecogniser::cancel(Stroke& stroke) {
  if (stroke.stage == Stroke::Stage::Cancelled || stroke.stage == Stroke::Stage::OnInterface) return;
  stroke.stage = Stroke::Stage::Cancelled;
  // Handlers must clean up on this event too: lift raises no LongTapEnd, DragEnd or SwipeEnd for a
  // cancelled stroke.
  raise(Cancel, stroke);
}

void GestureRecogniser::hold_pair() {
  Gesture& gesture = pair_->stroke.gesture;
  const Vector2 span = fingers_[1].gesture.position - fingers_[0].gesture.position;
  gesture.position = fingers_[0].gesture.position + span / 2;
  gesture.two_finger_distance = span.length();
  gesture.delta_pinch = span.length() - pair_->span.length();
  // Headings jump at 180 degrees, so plain subtraction would read a turn from 179 to -179 as -358.
  gesture.twist_angle = delta_angle(heading(pair_->span), heading(span));
  pair_->pinching |= std::abs(gesture.delta_pinch) >= kDragThreshold;
  pair_->twisting |= std::abs(gesture.twist_angle) >= kTwistThreshold;
  if (pair_->pinching || pair_->twisting) {
    // Until a pinch or twist starts, span stays put and small changes add up: turning 2 degrees a
    // call reads 2, 4, then 6, which passes the threshold of 5 and raises Twist with 6. After that
    // span moves along, and each call gives only its own 2.
    pair_->span = span;
    // Keeps a pinch or twist from also counting as a tap or long tap. Set directly, so no cancel
    // event is raised; a pair that is already dragging goes on dragging.
    if (pair_->stroke.stage == Stroke::Stage::Resting) pair_->stroke.stage = Stroke::Stage::Cancelled;
  }
  hold(pair_->stroke);
  if (pair_->pinching && gesture.delta_pinch != 0) {
    on(Pinch)(gesture);
    on(gesture.delta_pinch < 0 ? PinchIn : PinchOut)(gesture);
  }
  if (pair_->twisting && gesture.twist_angle != 0) on(Twist)(gesture);
}

void GestureRecogniser::end_pair() {
  if (pair_->pinching) on(PinchEnd)(pair_->stroke.gesture);
  if (pair_->twisting) on(TwistEnd)(pair_->stroke.gesture);
  // lift works on the stroke inside pair_, so the reset has to come after it.
  lift(pair_->stroke);
  pair_.reset();
}

}  // namespace kest::engine
