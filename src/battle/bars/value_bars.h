// The bars that show one of a fighter's amounts as a fraction. Each needs a slider on its own node.
#pragma once

#include "battle/bars/unit_interface_element.h"

namespace kest::engine {
class Slider;
}

namespace kest {

class ValueBar : public UnitInterfaceElement {
 public:
  Handle<engine::Slider> slider;

  // Starts empty.
  void Initial(UnitController& fighter, engine::Camera* mainCam, UI_UnitFightInfo* container) override;
  virtual void SetValue(float percent);

  static void describe(Class<ValueBar>& c);
};

// One that hangs over the fighter's head, at its model's "Actor/Root/OverHead".
class OverheadBar : public ValueBar {
 public:
  Handle<engine::Node> overheadTransform;
  Vector3 offsetWorld;
  Vector2 offsetUI;  // in pixels

  void Initial(UnitController& fighter, engine::Camera* mainCam, UI_UnitFightInfo* container) override;
  void OnUpdate() override;

  static void describe(Class<OverheadBar>& c);
};

// Blue for the own side and red for the others; it goes when the fighter dies.
class HealthBar final : public OverheadBar {
 public:
  void Initial(UnitController& fighter, engine::Camera* mainCam, UI_UnitFightInfo* container) override;
  void SetValue(float percent) override { OverheadBar::SetValue(Clamp(percent)); }
  // Keeps a nearly empty bar visible.
  static float Clamp(float value);
  void onHealthChange(float percent);

  static void describe(Class<HealthBar>& c);
};

// Just under the health bar.
class OverloadValueBar final : public OverheadBar {
 public:
  OverloadValueBar() { offsetUI = {0, -33.3f}; }
  void Initial(UnitController& fighter, engine::Camera* mainCam, UI_UnitFightInfo* container) override;
};

class PowerBar final : public ValueBar {
 public:
  void Initial(UnitController& fighter, engine::Camera* mainCam, UI_UnitFightInfo* container) override;
};

}  // namespace kest
