// The gesture recogniser's notifications as events that listeners join and leave one by one. From its first use on,
// it also keeps the recogniser picking through the main camera of each new scene.
//
//   TouchInputBridge::OnTouchStart().add({this, &Host::on_touch});
#pragma once

#include "engine/input/gestures.h"
#include "engine/signal.h"

// One event for each GestureKind.
#define KEST_GESTURE_EVENTS(macro, context)                                                                          \
  KEST_EACH(macro, context, Cancel, TouchStart, TouchDown, TouchUp, SimpleTap, LongTapStart, LongTap, LongTapEnd,    \
            DoubleTap, DragStart, Drag, DragEnd, SwipeStart, Swipe, SwipeEnd, TouchStart2Fingers, TouchDown2Fingers, \
            TouchUp2Fingers, SimpleTap2Fingers, LongTapStart2Fingers, LongTap2Fingers, LongTapEnd2Fingers,           \
            DoubleTap2Fingers, SwipeStart2Fingers, Swipe2Fingers, SwipeEnd2Fingers, DragStart2Fingers, Drag2Fingers, \
            DragEnd2Fingers, Pinch, PinchIn, PinchOut, PinchEnd, Twist, TwistEnd, Cancel2Fingers, OverUIElement,     \
            UIElementTouchUp)
#define KEST_DECLARE_GESTURE_EVENT(context, kind) \
  static BaseEvent& On##kind() { return event_of(engine::GestureKind::kind); }

namespace kest {

class TouchInputBridge {
 public:
  class BaseEvent final : public Object, public engine::Signal<const engine::Gesture&> {
   public:
    static void describe(Class<BaseEvent>& c);
  };
  class KeyEvent final : public Object, public engine::Signal<> {
   public:
    static void describe(Class<KeyEvent>& c);
  };

  KEST_GESTURE_EVENTS(KEST_DECLARE_GESTURE_EVENT, )
  static KeyEvent& OnTouchInputIsReady();

  // Removes every listener.
  static void Reset();
  static void on_after_change_scene(int id, int last);

  static void describe(Class<TouchInputBridge>& c);

 private:
  static BaseEvent& event_of(engine::GestureKind kind);
};

}  // namespace kest
