// What the fight log knows of one camp: its fighter and what that has done, and their lines of the report.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/fields.h"
#include "base/object.h"

namespace kest {

class UnitController;

// A cast, a hit, or a cast's interruption.
struct SkillActionData {
  int camp = 0;
  double time = 0;  // Unix seconds
  std::string skill_id, skill_name;
  bool is_impact = false;
  int skill_lv = 0;
  float damage = 0;
  std::string be_interrupt_skill_id;
  bool is_use_impact = false;  // this cast has been counted as one that hit
  KEST_FIELDS(camp, time, skill_id, skill_name, is_impact, skill_lv, damage, be_interrupt_skill_id, is_use_impact);

  bool is_cast() const { return !is_impact && be_interrupt_skill_id.empty(); }
  std::string_view side_name() const;
  // The interrupting skill, or the word for none.
  std::string interrupter() const { return be_interrupt_skill_id.empty() ? "否" : be_interrupt_skill_id; }
  std::string report_line(double fight_start_time) const;
};

struct SkillActionCollectData {
  std::string skill_id, skill_name;
  float total_damage = 0;
  int total_use = 0, total_impact = 0, total_be_interrupt = 0;
  KEST_FIELDS(skill_id, skill_name, total_damage, total_use, total_impact, total_be_interrupt);
};

class FightUnitData final : public Object {
 public:
  Handle<UnitController> unit;
  std::vector<SkillActionData> skill_action;
  std::map<std::string, int> to_interrupt_skill_id_dic;  // how often each skill has interrupted the other camp
  std::map<std::string, SkillActionCollectData> skill_action_collect;

  // Still set up in its fight.
  bool has_fighter() const;
  int get_total_damage() const;
  // With `is_log` the present stats, levels and talents; without, the base values. "error" if the fighter is gone.
  std::string get_unit_info(bool is_log) const;
  // One line for each skill. Each call adds the records to the totals anew.
  std::string get_skill_info(std::string_view pre);
  // The records, skill by skill.
  std::string get_skill_action() const;

  static void describe(Class<FightUnitData>& c);

 private:
  void collect();
};

}  // namespace kest
