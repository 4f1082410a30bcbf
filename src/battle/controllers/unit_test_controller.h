// A developer's aid for a test scene, placed beside a UnitController. A click on the layer "Gound" walks the unit
// there, and the numeric keypad changes its time scale: 1 and 2 by 0.1, 4 and 5 by 0.9, 8 stops it and 0 undoes it all.
#pragma once

#include "engine/node.h"

namespace kest::engine {
class Camera;
struct Gesture;
}  // namespace kest::engine

namespace kest {

class UnitController;

class UnitTestController final : public engine::Behaviour {
 public:
  Handle<engine::Camera> cam;
  Handle<UnitController> unit;
  Handle<engine::Node> target, effect;  // free for the scene's own use

  static void describe(Class<UnitTestController>& c);

 private:
  void on_start() override;
  void on_enable() override;
  void on_disable() override;
  void on_click(const engine::Gesture& gesture);
  void on_key(int digit);
};

}  // namespace kest
