/*
 * Turns the fighter's skill events into a label with two prepared panels and a timer. A started
 * skill writes its name into both panels and starts the timer; an interruption only swaps the
 * panels and starts it again. Hiding happens in on_update once the time has run out, or at once
 * when a skill ends with no timer running. Initial has to come first, as it finds the panels and
 * subscribes.
 */
#include "battle/bars/skill_bar.h"

#include <algorithm>

#include "base/describe.h"
#include "base/read_only.h"
#include "battle/required_parts.h"
#include "battle/unit/unit_controller.h"
#include "engine/time.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/text.h"
#include "skills/model/skill_need_cast.h"
#include "tables/messages.h"
#include "tables/translate_lan.h"

namespace kest {
namespace {

// How much wider than its text a panel is.
constexpr float kPadding = 40;

engine::Text& text_at(const engine::Node& panel, std::string_view path) {
  return required_in_children<engine::Text>(required_child(panel, path), true);
}

}  // namespace

void SkillBar::Initial(UnitController& fighter, engine::Camera* mainCam, UI_UnitFightInfo* container) {
  // The base goes first: listen needs the unit that it stores, and it drops the subscriptions of
  // an earlier setup.
  UnitInterfaceElement::Initial(fighter, mainCam, container);
  go_normal = required_child(node(), "go_normal");
  go_block = required_child(node(), "go_block");
  rt_normal = required_component<engine::RectLayout>(required_child(*go_normal, "Image"));
  rt_block = required_component<engine::RectLayout>(required_child(*go_block, "Image"));
  normal_skillNameTMP = text_at(*go_normal, "Image/txt_skill_name");
  block_skillNameTMP = text_at(*go_block, "Image/txt_skill_name");
  txt_block = text_at(*go_block, "Image/txt_block");
  txt_block->text = setting::TranslateLan::get_translate_language(
      setting::Messages::text(setting::Messages::EMessageID::BE_INTERRUPT));
  // Clears both name texts, so they must have been found by now.
  HideText();
  offSet = {0, -0.1f, 0};
  listen(XEvent::OnSkillActive, {this, &SkillBar::OnSkillActive});
  listen(XEvent::OnSkillDeactive, {this, &SkillBar::OnSkillDeactive});
  listen(XEvent::OnSkillInterrupt, {this, &SkillBar::OnSkillInterrupt});
}

void SkillBar::OnUpdate() {
  if (unit) place_at(unit->position() + offSet);
}

void SkillBar::OnSkillActive(SkillData& skill, int /*damageCountID*/) {
  textShowing = true;
  showTimer = leastShowTime;
  // A skill with a hidden name still starts the timer; only the panel is left as it was.
  if (!skill.skillNameHide) ShowText(require(skill.originSkillData).nameID);
}

void SkillBar::OnSkillInterrupt(SkillNeedCast& skill) {
  showTimer = leastShowTime;
  if (!skill.skillNameHide) InterruptText();
}

void SkillBar::OnSkillDeactive(SkillData& /*skill*/) {
  // While the timer runs, the hiding is left to on_update, so the name of a very short skill stays
  // readable.
  if (!showTimer) HideText();
}

void SkillBar::ShowText(const std::string& text) {
  show_panel(false);
  // Both panels are filled and sized here, so InterruptText only has to switch them. A name 100
  // wide and a notice 60 wide make the block panel 140 wide.
  normal_skillNameTMP->text = block_skillNameTMP->text = text;
  rt_normal->size.x = normal_skillNameTMP->preferred_width() + kPadding;
  rt_block->size.x = std::max(txt_block->preferred_width(), block_skillNameTMP->preferred_width()) + kPadding;
}

void SkillBar::show_panel(bool interrupted) {
  node().set_active(true);
  go_normal->set_active(!interrupted);
  go_block->set_active(interrupted);
}

void SkillBar::HideText() {
  node().set_active(false);
  textShowing = false;
  normal_skillNameTMP->text.clear();
  block_skillNameTMP->text.clear();
}

void SkillBar::on_update() {
  if (!showTimer) return;
  // The end is noticed one frame later: from 2 seconds, with frames of 0.5, the fourth frame
  // reaches 0 and the fifth hides the bar.
  if (*showTimer > 0) {
    *showTimer -= engine::Time::delta();
    return;
  }
  showTimer.reset();
  if (textShowing) HideText();
}

void SkillBar::describe(Class<SkillBar>& c) {
  KEST_MEMBERS(c, leastShowTime, textShowing, showTimer);
  KEST_READ_ONLY(c, go_normal, go_block, rt_normal, rt_block, normal_skillNameTMP, block_skillNameTMP, txt_block);
  KEST_OPERATIONS(c, OnSkillActive, OnSkillInterrupt, OnSkillDeactive, ShowText, InterruptText, HideText);
}

}  // namespace kest
