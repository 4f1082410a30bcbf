// The base of the small interface elements that follow a fighter on screen. Each lies in a UI_UnitFightInfo, which
// sets it up and moves it, and changes only when the fighter reports a change.
#pragma once

#include "engine/node.h"
#include "skills/model/subscriptions.h"

namespace kest::engine {
class Camera;
}

namespace kest {

class UI_UnitFightInfo;
class UnitController;

class UnitInterfaceElement : public engine::Behaviour {
 public:
  Vector3 offSet;  // in the world, from the fighter's position
  Handle<UnitController> unit;
  Handle<engine::Camera> cam;
  Handle<UI_UnitFightInfo> uiContainer;

  virtual void Initial(UnitController& fighter, engine::Camera* mainCam, UI_UnitFightInfo* container);
  // Moves the element to where the fighter is now.
  virtual void OnUpdate() {}
  void SetPosition(Vector3 pos) const { node().set_position(pos); }

  static void describe(Class<UnitInterfaceElement>& c);

 protected:
  // On the fighter's bus, until the element is destroyed.
  void listen(XEvent event, const XListener& listener);
  void place_at(Vector3 world_point, Vector2 screen_offset = {}) const;
  void on_destroy() override { subscriptions_.clear(); }

 private:
  Subscriptions subscriptions_;
};

}  // namespace kest
