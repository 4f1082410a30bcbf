/*
 * Hands clicks and keypad digits on to the unit beside it. The camera and the unit are looked up
 * once at the start, and the two handlers are added and removed with the component's enabling.
 * Both return early while the unit is missing.
 */
#include "battle/controllers/unit_test_controller.h"

#include "base/read_only.h"
#include "battle/required_parts.h"
#include "battle/unit/unit_controller.h"
#include "engine/camera/camera.h"
#include "engine/input/gestures.h"
#include "engine/input/keypad.h"
#include "engine/physics/physics.h"
#include "skills/stats/stats.h"

namespace kest {
namespace {

constexpr float kClickReach = 100;
// Digit and the change it adds. A digit without an entry, such as 3 or 7, runs through the loop in
// `on_key` without effect.
constexpr std::pair<int, float> kTimeScaleKeys[] = {{1, 0.1f}, {2, -0.1f}, {4, 0.9f}, {5, -0.9f}, {8, -1}};

auto& clicks() { return engine::service<engine::GestureRecogniser>().on(engine::GestureKind::TouchStart); }
auto& keys() { return engine::service<engine::Keypad>().on_press; }

}  // namespace

void UnitTestController::on_start() {
  cam = engine::Camera::main();
  unit = required_component<UnitController>(node());
}

void UnitTestController::on_enable() {
  clicks().add({this, &UnitTestController::on_click});
  keys().add({this, &UnitTestController::on_key});
}

void UnitTestController::on_disable() {
  clicks().remove({this, &UnitTestController::on_click});
  keys().remove({this, &UnitTestController::on_key});
}

void UnitTestController::on_click(const engine::Gesture& gesture) {
  if (!unit || !cam) return;
  const Ray ray = cam->screen_point_to_ray(gesture.position);
  // The ray meets only that layer, so a click elsewhere, or on ground more than 100 units away,
  // gives no order.
  if (const auto hit = engine::Physics::raycast(ray, kClickReach, engine::Layers::mask({"Gound"}))) {
    unit->MoveToPosition(hit->point);
  }
}

void UnitTestController::on_key(int digit) {
  if (!unit) return;
  // `Add` below passes this controller along with each change, and that is what the removal goes
  // by.
  if (digit == 0) unit->timeScale->RemoveModify(*this);
  for (const auto& [key, change] : kTimeScaleKeys) {
    if (key == digit) unit->timeScale->Add(change, *this);
  }
}

void UnitTestController::describe(Class<UnitTestController>& c) {
  KEST_MEMBERS(c, target, effect);
  KEST_READ_ONLY(c, cam, unit);
}

}  // namespace kest
