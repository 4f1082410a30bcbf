// The city's camera, which the player drags about with a finger.
#pragma once

#include "base/math.h"
#include "engine/camera/virtual_camera.h"
#include "engine/component.h"

namespace kest {

namespace engine {
struct Gesture;
}

class MainViewCamera final : public engine::Behaviour {
 public:
  bool is_touching = false;
  bool is_to_target = false;  // set by the scripts while they move the camera
  bool is_lock = false;       // set by the scripts: no new drag begins
  Handle<engine::VirtualCamera> vCam;
  Rect focus_limit;
  float factor = 0.007f;  // metres for each pixel of the reference screen
  KEST_FIELDS(is_touching, is_to_target, is_lock, vCam, focus_limit, factor);

  static float pixel_ratio_x();

  void on_touch_start(const engine::Gesture& gesture);
  void on_touch_down(const engine::Gesture& gesture);
  void on_touch_up(const engine::Gesture& gesture);

  static void describe(Class<MainViewCamera>& c);

 private:
  void on_start() override;
  void on_enable() override { listen(true); }
  void on_disable() override { listen(false); }
  void listen(bool on);
};

}  // namespace kest
