/*
 * Writes one camp's part of the fight report: its fighter's values, the totals of each skill and
 * the lines of single actions. Records wait in skill_action in the order they came; get_skill_info
 * first runs collect, which sums them by skill id into skill_action_collect, and then prints a
 * line for each skill the fighter has. The methods that go through the fighter's skills
 * dereference it, so has_fighter must hold before they are called.
 */
#include "battle/log/fight_unit_data.h"

#include "base/format.h"
#include "base/read_only.h"
#include "battle/camps.h"
#include "battle/fight_system.h"
#include "battle/fighter_properties.h"
#include "battle/log/fight_logger.h"
#include "battle/unit/unit_controller.h"
#include "skills/model/skill_data.h"
#include "skills/stats/stats.h"

namespace kest {
namespace {

std::string special_stats(const UnitData& data) {
  return format_text("{0},{1},{2},{3},{4},{5}", data.atkSp1, data.atkSp2, data.atkSp3, data.defSp1, data.defSp2,
                     data.defSp3);
}

// The stats come from the unit's data, except block, which is read from the unit itself. Doubled
// braces print as one, so {{{3} gives a brace and then the fourth argument.
std::string base_info(const UnitController& unit) {
  const UnitData& data = unit.unitData;
  std::string skills;
  for (const auto& skill : unit.skills) skills += skill->skillId + ",";
  return format_text(
      "打手ID={0};等级={1};战力={2};属性={{{3},{4},{5},{6}}};附加属性={{{7}}};技能数={8};技能列表={{{9}}};",
      data.nameID, data.level, data.power, data.PhysicalDamage, data.PhysicalDefence, data.maxHealth, unit.block->value,
      special_stats(data), unit.skills.size(), skills);
}

// The third number of the first group is the health left, where base_info gives the maximum.
// Skills carry their levels: level 2 of skill 7 reads 7/2.
std::string present_info(const UnitController& unit) {
  const UnitData& data = unit.unitData;
  std::string skills, talents;
  for (const auto& skill : unit.skills) skills += format_text("{0}/{1},", skill->skillId, skill->level);
  for (const auto& talent : required_property<std::vector<std::string>>(*unit.obj, Const::PROPERTY_ID_TALENTS)) {
    talents += talent + ",";
  }
  return format_text(
      "hero_id={0};打手ID={1};等级={2};战力={3};属性={{{4},{5},{6},{7}}};附加属性={{{8}}};技能数={9};技能列表={{{10}}};"
      "天赋列表={{{11}}};",
      data.hero_id, data.nameID, data.level, data.power, unit.PhysicalDamage->value, unit.PhysicalDefence->value,
      unit.curHealth, unit.block->value, special_stats(data), unit.skills.size(), skills, talents);
}

// Unlike operator[], this leaves the map unchanged when the key is absent.
template <class T>
T entry_or(const std::map<std::string, T>& map, const std::string& key, T fallback) {
  const auto found = map.find(key);
  return found == map.end() ? fallback : found->second;
}

}  // namespace

std::string_view SkillActionData::side_name() const { return camp == kOwnCamp ? "我方单位" : "敌方单位"; }

// The time is relative to the start: 1002.5 with a start of 1000 prints as 2.500.
std::string SkillActionData::report_line(double fight_start_time) const {
  return format_text("LogSkill|{0:F3}|{1}|skillId={2}|技能名={3}|", time - fight_start_time, side_name(), skill_id,
                     skill_name) +
         (is_cast() ? "释放技能|" : format_text("命中={0}|被打断={1}|", is_impact, interrupter()));
}

bool FightUnitData::has_fighter() const { return unit && unit->obj; }

// Summed as float and cut to an integer only at the end: 1.6 and 1.6 make 3, not 2.
int FightUnitData::get_total_damage() const {
  float total = 0;
  for (const SkillActionData& action : skill_action) total += action.damage;
  return truncate_to_int(total);
}

std::string FightUnitData::get_unit_info(bool is_log) const {
  if (!has_fighter()) return "error";
  return is_log ? present_info(*unit) : base_info(*unit);
}

// A cast followed by two hits of 10 gives one use, one hit and 20 damage. The first hit finds the
// cast in previous and marks it; the second finds a hit there and adds only its damage.
void FightUnitData::collect() {
  SkillActionData* previous = nullptr;
  for (SkillActionData& action : skill_action) {
    const SkillActionCollectData none{.skill_id = action.skill_id, .skill_name = action.skill_name};
    // An existing entry is kept; none only serves a skill's first record.
    SkillActionCollectData& totals = skill_action_collect.try_emplace(action.skill_id, none).first->second;
    if (action.is_impact) {
      totals.total_damage += action.damage;
      // A cast counts as a hit once, however many blows it lands.
      if (previous && previous->is_cast() && !std::exchange(previous->is_use_impact, true)) ++totals.total_impact;
    }
    if (action.is_cast()) ++totals.total_use;
    if (!action.be_interrupt_skill_id.empty()) ++totals.total_be_interrupt;
    previous = &action;
  }
}

std::string FightUnitData::get_skill_info(std::string_view pre) {
  collect();
  std::string lines;
  int number = 0;
  for (const auto& skill : unit->skills) {
    const std::string& id = skill->skillId;
    // A skill without records gets its line of zeros from this fallback, under its own nameID.
    const auto totals = entry_or(skill_action_collect, id, {.skill_id = id, .skill_name = skill->nameID});
    const int interruptions = skill_action_collect.contains(id) ? entry_or(to_interrupt_skill_id_dic, id, 0) : 0;
    if (++number > 1) lines += '\n';
    lines += format_text(
        "[{0}技能]{1}:技能ID={2};技能名={3};技能伤害={4};释放次数={5};命中次数={6};被打断次数={7};打断对方次数={8};",
        pre, number, totals.skill_id, totals.skill_name, truncate_to_int(totals.total_damage), totals.total_use,
        totals.total_impact, totals.total_be_interrupt, interruptions);
  }
  return lines;
}

// Ordered by the fighter's skill list, and within a skill as recorded. Records of skills outside
// that list are left out.
std::string FightUnitData::get_skill_action() const {
  const double start = FightSystem::Instance()->get_logger().fight_start_time;
  std::string lines;
  std::size_t number = 0;
  for (const auto& skill : unit->skills) {
    for (const SkillActionData& action : skill_action) {
      if (action.skill_id != skill->skillId) continue;
      lines += action.report_line(start);
      if (++number != skill_action.size()) lines += '\n';
    }
  }
  return lines;
}

void FightUnitData::describe(Class<FightUnitData>& c) {
  KEST_READ_ONLY(c, unit, skill_action, to_interrupt_skill_id_dic, skill_action_collect);
  KEST_OPERATIONS(c, get_total_damage, get_unit_info, get_skill_info, get_skill_action);
}

}  // namespace kest
