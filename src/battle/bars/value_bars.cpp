/*
 * Drives sliders from a fighter's change events. Setup runs down the class chain, storing the unit
 * and emptying the slider, before a bar subscribes. Values pass through the virtual SetValue,
 * where HealthBar applies its lower limit. The overhead bars also follow a node of the fighter's
 * model whenever their container calls OnUpdate.
 */
#include "battle/bars/value_bars.h"

#include "base/describe.h"
#include "base/read_only.h"
#include "battle/bars/unit_fight_info.h"
#include "battle/required_parts.h"
#include "battle/unit/unit_controller.h"
#include "engine/ui/graphic.h"
#include "engine/ui/slider.h"
#include "skills/stats/stats.h"

namespace kest {
namespace {

constexpr Color kOwnHealth{75 / 255.0f, 134 / 255.0f, 242 / 255.0f};
constexpr Color kEnemyHealth{238 / 255.0f, 8 / 255.0f, 10 / 255.0f};
constexpr float kLeastVisible = 0.03f;

}  // namespace

void ValueBar::Initial(UnitController& fighter, engine::Camera* mainCam, UI_UnitFightInfo* container) {
  UnitInterfaceElement::Initial(fighter, mainCam, container);
  slider = required_component<engine::Slider>(node());
  // This is a virtual call, so HealthBar's override already runs here; its Clamp leaves 0 at 0.
  SetValue(0);
}

void ValueBar::SetValue(float percent) { slider->set_value(percent); }

void ValueBar::describe(Class<ValueBar>& c) {
  KEST_READ_ONLY(c, slider);
  KEST_OPERATIONS(c, SetValue);
}

void OverheadBar::Initial(UnitController& fighter, engine::Camera* mainCam, UI_UnitFightInfo* container) {
  ValueBar::Initial(fighter, mainCam, container);
  overheadTransform = required_child(fighter.node(), "Actor/Root/OverHead");
  // Two bars need more room above the head than one.
  offsetWorld = {0, fighter.IsOverloadBarShow() ? -0.1f : -0.18f, 0};
}

void OverheadBar::OnUpdate() {
  // Without a head node the bar stays where it was last placed.
  if (overheadTransform) place_at(overheadTransform->position() + offsetWorld, offsetUI);
}

void OverheadBar::describe(Class<OverheadBar>& c) { KEST_MEMBERS(c, overheadTransform, offsetWorld, offsetUI); }

void HealthBar::Initial(UnitController& fighter, engine::Camera* mainCam, UI_UnitFightInfo* container) {
  OverheadBar::Initial(fighter, mainCam, container);
  // The event tells only of later changes, so the present fraction is read here and replaces the 0
  // from ValueBar.
  SetValue(fighter.curHealth / fighter.maxHealth->value);
  listen(XEvent::OnHealthPercentChange, {this, &HealthBar::onHealthChange});
  require(slider->fill_image()).color = fighter.IsEnemy() ? kEnemyHealth : kOwnHealth;
}

// 0.01 becomes 0.03, while 0 stays 0 and values from 0.03 up pass unchanged, even above 1.
float HealthBar::Clamp(float value) { return value > 0 && value < kLeastVisible ? kLeastVisible : value; }

void HealthBar::onHealthChange(float percent) {
  if (percent > 0) {
    SetValue(percent);
    return;
  }
  // At 0 or below the bar hides and leaves the container's list, which ends its moves.
  node().set_active(false);
  if (uiContainer) uiContainer->RemoveUIInterface(*this);
}

void HealthBar::describe(Class<HealthBar>& c) { KEST_OPERATIONS(c, Clamp, onHealthChange); }

void OverloadValueBar::Initial(UnitController& fighter, engine::Camera* mainCam, UI_UnitFightInfo* container) {
  OverheadBar::Initial(fighter, mainCam, container);
  // No present value is read, so the bar stands at 0 until the first event.
  listen(XEvent::OnOverloadChange, {this, &ValueBar::SetValue});
}

void PowerBar::Initial(UnitController& fighter, engine::Camera* mainCam, UI_UnitFightInfo* container) {
  offSet = {0, 1.8f, 0};
  ValueBar::Initial(fighter, mainCam, container);
  listen(XEvent::OnPowerPercentChange, {this, &ValueBar::SetValue});
}

}  // namespace kest
