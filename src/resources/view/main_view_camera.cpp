/*
 * Moves the camera's node as touch events come in. The handlers are subscribed while the component
 * is enabled, and `is_touching` carries a drag from its start to its end: the start sets it, each
 * move needs it, and the release clears it. The scripts' flags are read at each event, so they can
 * change in the middle of a drag.
 */
#include "resources/view/main_view_camera.h"

#include "base/describe.h"
#include "core/geometry/math_utils.h"
#include "engine/console.h"
#include "engine/node.h"
#include "host/widgets/touch_input_bridge.h"

namespace kest {

float MainViewCamera::pixel_ratio_x() { return MathUtils::pixel_ratio_x(); }

void MainViewCamera::on_start() { vCam = node().get<engine::VirtualCamera>(); }

void MainViewCamera::listen(bool on) {
  using Bridge = TouchInputBridge;
  for (const auto& [event, handler] : {std::pair(&Bridge::OnTouchStart(), &MainViewCamera::on_touch_start),
                                       std::pair(&Bridge::OnTouchDown(), &MainViewCamera::on_touch_down),
                                       std::pair(&Bridge::OnTouchUp(), &MainViewCamera::on_touch_up)}) {
    if (on) {
      event->add({this, handler});
    } else {
      // Removal names the same object and handler as the subscription, so the two lists of events
      // must stay one.
      event->remove({this, handler});
    }
  }
}

void MainViewCamera::on_touch_start(const engine::Gesture& gesture) {
  if (is_to_target || is_lock) return;
  is_touching = true;
  engine::Console::log("start ====>" + gesture.position.to_string());
}

void MainViewCamera::on_touch_down(const engine::Gesture& gesture) {
  // A script move only suspends the drag, which goes on afterwards if the finger is still down.
  // `is_lock` is not asked here, so a lock does not stop a drag already begun.
  if (is_to_target || !is_touching) return;
  // The camera goes against the finger, so that the scene follows it. At a ratio of 1 and a factor
  // of 0.007, 100 pixels to the right move it by -0.7 in x.
  const Vector2 move = -gesture.delta_position * pixel_ratio_x() * factor;
  node().set_position(node().position() + Vector3{move.x, move.y, 0});
}

void MainViewCamera::on_touch_up(const engine::Gesture& gesture) {
  is_touching = false;
  engine::Console::log("up ====>" + gesture.position.to_string());
}

void MainViewCamera::describe(Class<MainViewCamera>& c) {
  KEST_GETTERS(c, pixel_ratio_x);
  KEST_OPERATIONS(c, on_touch_start, on_touch_down, on_touch_up);
}

}  // namespace kest
