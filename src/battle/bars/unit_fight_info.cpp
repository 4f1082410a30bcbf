/*
 * Keeps one copy of an interface template for each fighter shown, driven by two events. The show
 * event clones the template, records the copy and has it set up its elements, which it then moves
 * in its late update. The remove event destroys the copy and drops the record. The template is
 * found before the listeners are added, because the show event needs it.
 */
#include "battle/bars/unit_fight_info.h"

#include <algorithm>

#include "base/describe.h"
#include "base/read_only.h"
#include "battle/bars/skill_bar.h"
#include "battle/bars/value_bars.h"
#include "battle/hosts/battle_running_instance.h"
#include "battle/required_parts.h"
#include "battle/unit/unit_controller.h"
#include "core/events/event_mng.h"
#include "engine/assets/instantiate.h"
#include "engine/camera/camera.h"

namespace kest {

void UI_UnitFightInfo::Initial(UnitController& fighter) {
  unit = fighter;
  mainCamera = fighter.host().output_camera();
  unitInterfaceElements = {required_in_children<HealthBar>(node(), true), required_in_children<SkillBar>(node(), true)};
  if (fighter.IsOverloadBarShow()) {
    unitInterfaceElements.emplace_back(required_in_children<OverloadValueBar>(node(), true));
  }
  // Walks a copy, because RemoveUIInterface erases from the member list and would break a loop
  // over it if an element dropped out during its setup.
  for (const auto& element : std::vector(unitInterfaceElements)) {
    // Must precede the element's Initial: SkillBar hides itself there, and activating it
    // afterwards would show an empty label.
    element->node().set_active(true);
    element->Initial(fighter, mainCamera.get(), this);
  }
  // The own side is drawn on top.
  if (const engine::Node* parent = node().parent()) {
    // Among 5 children the own side takes index 4 and an enemy index 0.
    node().set_sibling_index(fighter.IsEnemy() ? 0 : parent->child_count() - 1);
  }
}

void UI_UnitFightInfo::RemoveUIInterface(UnitInterfaceElement& ele) { std::erase(unitInterfaceElements, &ele); }

void UI_UnitFightInfo::on_late_update() {
  // This loop runs on the list itself, so an OnUpdate must not call RemoveUIInterface.
  for (const auto& element : unitInterfaceElements) {
    if (element) element->OnUpdate();
  }
}

void UI_UnitFightInfo::describe(Class<UI_UnitFightInfo>& c) {
  KEST_READ_ONLY(c, unit, mainCamera, unitInterfaceElements);
  KEST_OPERATIONS(c, Initial, RemoveUIInterface);
}

void UI_UnitFightInfoManager::Initial() {
  // Both on_create and callers by name can get here; the guard keeps a second call from adding the
  // listeners twice.
  if (unitInterfaceTemplate) return;
  unitInterfaceTemplate = required_in_children<UI_UnitFightInfo>(node(), true);
  unitInterfaceTemplate->node().set_active(false);
  EventMng::add_listener<OnUnitShowInterface>({this, &UI_UnitFightInfoManager::AddInterface});
  EventMng::add_listener<OnUnitRemoveInterface>({this, &UI_UnitFightInfoManager::RemoveInterface});
}

void UI_UnitFightInfoManager::on_destroy() {
  EventMng::rm_listener<OnUnitShowInterface>({this, &UI_UnitFightInfoManager::AddInterface});
  EventMng::rm_listener<OnUnitRemoveInterface>({this, &UI_UnitFightInfoManager::RemoveInterface});
}

UI_UnitFightInfo* UI_UnitFightInfoManager::interface_of(const UnitController& unit) const {
  const auto found =
      std::ranges::find_if(unitInterfaces, [&](const auto& info) { return info && info->unit == &unit; });
  return found == unitInterfaces.end() ? nullptr : found->get();
}

void UI_UnitFightInfoManager::AddInterface(UnitController& unit) {
  if (unit.host().IsAttachInstance() || interface_of(unit)) return;
  engine::Node& copy = engine::instantiate(unitInterfaceTemplate->node(), &node());
  copy.name = "[" + unit.node().name + "]UI_UnitFightInfo";
  copy.set_active(true);
  auto& info = required_component<UI_UnitFightInfo>(copy);
  // Recorded before its setup, so that interface_of already finds the fighter while the elements
  // initialise.
  unitInterfaces.emplace_back(info);
  info.Initial(unit);
}

void UI_UnitFightInfoManager::RemoveInterface(UnitController& unit) {
  UI_UnitFightInfo* info = interface_of(unit);
  // A fighter that never got an interface, such as one in a background fight, ends here.
  if (!info) return;
  info->node().destroy();
  std::erase(unitInterfaces, info);
}

void UI_UnitFightInfoManager::describe(Class<UI_UnitFightInfoManager>& c) {
  KEST_READ_ONLY(c, unitInterfaceTemplate, unitInterfaces);
  KEST_OPERATIONS(c, Initial, AddInterface, RemoveInterface, interface_of);
}

}  // namespace kest
