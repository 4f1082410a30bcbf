/*
 * Shows how much damage each of a fighter's skill slots has dealt and keeps the rows ranked. The
 * group waits for OnInitial, builds the rows when its own fighter is announced, and then follows
 * that fighter's event bus. Damage changes the sums that all rows are measured by, so every row is
 * redrawn before the sort; a use changes one row and sorts again. The map by slot and the sorted
 * list hold the same rows and must be filled together.
 */
#include "battle/panels/damage_counters.h"

#include <algorithm>

#include "base/format.h"
#include "base/read_only.h"
#include "battle/required_parts.h"
#include "battle/unit/unit_controller.h"
#include "core/events/event_mng.h"
#include "core/events/x_event_system.h"
#include "engine/assets/instantiate.h"
#include "engine/console.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "skills/model/skill_data.h"

namespace kest {
namespace {

constexpr Color kUnused{0.5f, 0.5f, 0.5f};

// Before any damage the whole is 0, and the share is then 0 instead of a division by zero.
float share_of(float part, float whole) { return whole > 0 ? part / whole : 0; }

}  // namespace

// The use and damage texts keep what the template holds until AddUseCount and RenewDamage first
// write them.
void UI_DamageCounter::Initial(SkillData& skill) {
  const auto text_in = [this](std::string_view child) -> engine::Text& {
    return required_component<engine::Text>(required_child(node(), child));
  };
  node().name = skill.name;
  slider = required_in_children<engine::Slider>(node());
  slider->set_value(0);
  nameTMP = text_in("Name");
  useCountTMP = text_in("Use");
  damageTMP = text_in("Damage");
  percentTMP = text_in("Percent");
  nameTMP->text = require(skill.originSkillData).name;
  percentTMP->text = "0%";
  tint(kUnused);
}

// The bar compares with the leading row, the percentage with the sum: 30 with a maximum of 60 and
// a total of 90 sets the slider to 0.5 and the text to 33%.
void UI_DamageCounter::RenewDamage(float maxValue, float totalValue) const {
  slider->set_value(share_of(damageValue, maxValue));
  damageTMP->text = format_text("{0}", damageValue);
  percentTMP->text = format_text("{0}%", round_to_int(share_of(damageValue, totalValue) * 100));
}

void UI_DamageCounter::AddUseCount() {
  useCountTMP->text = std::to_string(++useCount);
  if (useCount == 1) tint(Color::white);
}

void UI_DamageCounter::tint(Color color) const {
  for (const auto& text : {nameTMP, useCountTMP, damageTMP, percentTMP}) text->color = color;
}

void UI_DamageCounter::describe(Class<UI_DamageCounter>& c) {
  KEST_MEMBERS(c, nameTMP, useCountTMP, damageTMP, percentTMP, slider);
  KEST_READ_ONLY(c, damageValue, useCount);
  KEST_OPERATIONS(c, Initial, RenewDamage, AddUseCount);
}

void UI_DamageCounterGroup::Initial() {
  damageCounterTemplate->node().set_active(false);
  // Removed first, so a second call of Initial does not leave the listener registered twice.
  EventMng::rm_listener<OnInitial>({this, &UI_DamageCounterGroup::InitialDamageCounters});
  EventMng::add_listener<OnInitial>({this, &UI_DamageCounterGroup::InitialDamageCounters});
}

void UI_DamageCounterGroup::on_destroy() {
  EventMng::rm_listener<OnInitial>({this, &UI_DamageCounterGroup::InitialDamageCounters});
  // There is no bus until the fighter has been announced, and then nothing to unregister.
  if (!bus_) return;
  bus_->Unregister(XEvent::OnDoDamage, {this, &UI_DamageCounterGroup::ChangeDamageValue});
  bus_->Unregister(XEvent::OnSkillActive, {this, &UI_DamageCounterGroup::ChangeUseValue});
}

void UI_DamageCounterGroup::InitialDamageCounters(UnitController& fighter) {
  if (unit != &fighter) return;
  // The loop runs over a copy, so a change to the fighter's skills while rows are made cannot
  // invalidate it. The rows come before the registrations, because counter_of logs an error for a
  // slot without one.
  for (const auto& skill : std::vector(fighter.skills)) add_counter(*skill);
  bus_ = fighter.event_manager();
  bus_->Register(XEvent::OnDoDamage, {this, &UI_DamageCounterGroup::ChangeDamageValue});
  bus_->Register(XEvent::OnSkillActive, {this, &UI_DamageCounterGroup::ChangeUseValue});
}

void UI_DamageCounterGroup::add_counter(SkillData& skill) {
  if (damageCounters.contains(skill.SlotUID)) {
    engine::Console::error(format_text("[{0}]正在添加重复的ID到伤害统计中 技能名={1} DamageCountID={2}",
                                       skill.Creater->node().name, skill.name, skill.SlotUID));
    return;
  }
  engine::Node& row = engine::instantiate(damageCounterTemplate->node(), &node());
  // Initial switched the template off, so the copy is switched on explicitly.
  row.set_active(true);
  auto& counter = required_component<UI_DamageCounter>(row);
  counter.Initial(skill);
  damageCounters.emplace(skill.SlotUID, counter);
  damageCounterSortList.emplace_back(counter);
}

UI_DamageCounter* UI_DamageCounterGroup::counter_of(int slot) const {
  if (const auto found = damageCounters.find(slot); found != damageCounters.end()) return &*found->second;
  engine::Console::error(format_text("[{0}]试图统计的伤害ID{1}不存在", unit ? unit->node().name : "", slot));
  return nullptr;
}

void UI_DamageCounterGroup::ChangeDamageValue(float damage, ISkillImpacter& impacter) {
  UI_DamageCounter* counter = counter_of(impacter.SlotUID);
  if (!counter) return;
  counter->damageValue += damage;
  totalValue += damage;
  // Only the row just changed can have passed the maximum. With rows of 30 and 60, 30 more on the
  // first leaves the maximum at 60 and makes the total 120, so both show 50%.
  maxValue = std::max(maxValue, counter->damageValue);
  for (const auto& row : damageCounterSortList) row->RenewDamage(maxValue, totalValue);
  Sort();
}

void UI_DamageCounterGroup::ChangeUseValue(SkillData& /*skill*/, int damageCountID) {
  UI_DamageCounter* counter = counter_of(damageCountID);
  if (!counter) return;
  counter->AddUseCount();
  Sort();
}

void UI_DamageCounterGroup::Sort() {
  std::ranges::sort(damageCounterSortList, std::greater(),
                    [](const auto& row) { return std::pair(row->damageValue, row->useCount); });
  // The last row needs no move, as the others are placed ahead of it: with three rows only places
  // 0 and 1 are set.
  for (int place = 0; place + 1 < std::ssize(damageCounterSortList); ++place) {
    checked_at(damageCounterSortList, place)->node().set_sibling_index(place);
  }
}

void UI_DamageCounterGroup::describe(Class<UI_DamageCounterGroup>& c) {
  KEST_MEMBERS(c, damageCounterTemplate, unit);
  KEST_READ_ONLY(c, maxValue, totalValue, damageCounters, damageCounterSortList);
  KEST_OPERATIONS(c, Initial, InitialDamageCounters, ChangeDamageValue, ChangeUseValue, Sort);
}

}  // namespace kest
