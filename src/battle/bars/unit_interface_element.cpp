#include "battle/bars/unit_interface_element.h"

#include "base/describe.h"
#include "base/read_only.h"
#include "battle/bars/unit_fight_info.h"
#include "battle/unit/unit_controller.h"
#include "engine/camera/camera.h"

namespace kest {

void UnitInterfaceElement::Initial(UnitController& fighter, engine::Camera* mainCam, UI_UnitFightInfo* container) {
  subscriptions_.clear();
  unit = fighter;
  cam = mainCam;
  uiContainer = container;
  node().name = "[" + fighter.node().name + "]" + type_name(typeid(*this));
}

void UnitInterfaceElement::listen(XEvent event, const XListener& listener) {
  subscriptions_.add(require(unit), event, listener);
}

// A point behind the camera has no place on the screen: its projection lands mirrored, often in view, so the element
// waits off the screen instead.
void UnitInterfaceElement::place_at(Vector3 world_point, Vector2 screen_offset) const {
  constexpr Vector3 kOffScreen{-1e5f, -1e5f, 0};
  if (!cam) return;
  const Vector3 on_screen = cam->world_to_screen(world_point);
  if (on_screen.z < 0) return SetPosition(kOffScreen);
  SetPosition({on_screen.x + screen_offset.x, on_screen.y + screen_offset.y, 0});
}

void UnitInterfaceElement::describe(Class<UnitInterfaceElement>& c) {
  KEST_MEMBERS(c, offSet);
  KEST_READ_ONLY(c, unit, cam, uiContainer);
  KEST_OPERATIONS(c, Initial, OnUpdate, SetPosition);
}

}  // namespace kest
