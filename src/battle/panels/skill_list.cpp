/*
 * Fills a list of skill entries and handles choosing one: the first selection highlights an entry,
 * and selecting it again confirms it. A repeated selection is recognised by a deselection and a
 * selection of the same node before the next frame, which the entries track in the shared
 * lastDeselectObject. UI_SkillInfoGroup rebuilds the entries from a list of skills, and
 * UI_SkillDisplayManager uses an entry of its own to show a single skill.
 */
#include "battle/panels/skill_list.h"

#include "base/read_only.h"
#include "base/scope_exit.h"
#include "battle/required_parts.h"
#include "engine/assets/instantiate.h"
#include "engine/ui/graphic.h"
#include "host/widgets/text_controller.h"
#include "skills/model/skill_data.h"

namespace kest {

using engine::PointerEventKind;

void UI_SkillInfo::Initial(SkillData& skill, Confirm on_confirm) {
  skillData = share(skill);
  confirmButtonCallBack = std::move(on_confirm);
  node().name = skill.name;
  if (nameController) nameController->ChangeText(skill.name);
  if (descriptionController) descriptionController->ChangeText(skill.descriptionID);
  if (selectShow) selectShow->set_active(false);
}

bool UI_SkillInfo::takes(PointerEventKind kind) const {
  return kind == PointerEventKind::Select || kind == PointerEventKind::Deselect;
}

void UI_SkillInfo::on_pointer(const engine::PointerEvent& event) {
  // takes accepts only these two kinds, so anything but Select is a Deselect.
  event.kind == PointerEventKind::Select ? OnSelect() : OnDeselect();
}

void UI_SkillInfo::OnSelect() {
  if (lastDeselectObject == &node()) {
    ConfirmButton();
  } else if (selectShow) {
    selectShow->set_active(true);
  }
}

void UI_SkillInfo::OnDeselect() {
  // Without selectShow the deselection is not remembered either, so selecting such an entry again
  // does not confirm it.
  if (!selectShow) return;
  selectShow->set_active(false);
  start_routine(remember_deselection());
}

// It is forgotten even if the list closes meanwhile.
Routine UI_SkillInfo::remember_deselection() {
  lastDeselectObject = node();
  const ScopeExit forget([] { lastDeselectObject.reset(); });
  co_await next_frame();
}

void UI_SkillInfo::ConfirmButton() const {
  // Calls a copy, because the callback may rebuild the list and destroy this entry together with
  // the function being run. An empty callback is skipped.
  if (const Confirm confirm = confirmButtonCallBack) confirm(skillData);
}

void UI_SkillInfo::SkillDisplayButton() const { UI_SkillDisplayManager::Display(require(skillData)); }

void UI_SkillInfo::describe(Class<UI_SkillInfo>& c) {
  KEST_MEMBERS(c, icon, nameController, descriptionController, selectShow, lastDeselectObject);
  KEST_READ_ONLY(c, skillData);
  KEST_OPERATIONS(c, OnSelect, OnDeselect, ConfirmButton, SkillDisplayButton);
  c.operation("Initial", &UI_SkillInfo::Initial).defaults(nullptr);
}

void UI_SkillInfoGroup::RenewContent(const std::vector<std::shared_ptr<SkillData>>& skills,
                                     const UI_SkillInfo::Confirm& confirmButtonCallBack) {
  // The member list is emptied before the old nodes are destroyed, so it holds no entry on its way
  // out. Entries already gone are skipped.
  for (const Handle<UI_SkillInfo>& entry : std::exchange(skillGroupElements, {})) {
    if (entry) entry->node().destroy();
  }
  for (const std::shared_ptr<SkillData>& listed : skills) {
    SkillData& skill = require(listed);
    engine::Node& copy = engine::instantiate(*skillGroupElementTemplate, &node());
    copy.set_active(true);
    auto& entry = required_component<UI_SkillInfo>(copy);
    entry.Initial(skill, confirmButtonCallBack);
    skillGroupElements.emplace_back(entry);
  }
}

void UI_SkillInfoGroup::describe(Class<UI_SkillInfoGroup>& c) {
  KEST_MEMBERS(c, skillGroupElementTemplate);
  KEST_READ_ONLY(c, skillGroupElements);
  KEST_OPERATIONS(c, Initial);
  c.operation("RenewContent", &UI_SkillInfoGroup::RenewContent).defaults(nullptr);
}

void UI_SkillDisplayManager::Display(SkillData& skillData) {
  // There is no callback, so confirming in this view does nothing. The entry is filled before its
  // view is shown.
  instance()->skillInfo->Initial(skillData, nullptr);
  instance()->node().set_active(true);
}

void UI_SkillDisplayManager::describe(Class<UI_SkillDisplayManager>& c) {
  c.property("instance", [] { return instance(); });
  KEST_MEMBERS(c, skillInfo);
  KEST_OPERATIONS(c, Initial, Display, Back);
}

}  // namespace kest
