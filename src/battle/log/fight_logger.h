// A debugging record of one fight of one against one, and its report in "Logs/fight_log_DATE.log". The FightSystem
// owns it. Fights do not record themselves: whoever wants a log adds the fighters, fills in the fields, records the
// actions and asks for the report.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "battle/log/fight_unit_data.h"

namespace kest {

namespace KestEditor {
class Logger;
}

class FightLogger final : public Object {
 public:
  bool is_fight_end = false;  // set by the report; later records are ignored
  std::string level_id;
  int level_type = 0;                               // with 1 the report forgets the fighters
  double fight_start_time = 0, fight_end_time = 0;  // Unix seconds
  bool is_win = false;
  float start_time = 0;  // game seconds
  KEST_FIELDS(is_fight_end, level_id, level_type, fight_start_time, fight_end_time, is_win, start_time);

  std::map<int, std::shared_ptr<FightUnitData>> fight_units;  // by camp

  // The writer, made anew if forced. An ArgumentError for a file suffix that would lead out of the folder.
  std::shared_ptr<KestEditor::Logger> create_logger(bool is_force = false);
  // Today's, in the log folder; an ArgumentError for a suffix that would lead out of it.
  static std::string file_name(std::string_view suffix);
  // Replaces the camp's fighter and its records.
  void add_unit(int camp, UnitController& unit);
  // This and `log_unit_info` need both camps: a StateError otherwise.
  void record_skill(int camp, double time, std::string skill_id, std::string skill_name, bool is_impact, int skill_lv,
                    float damage, std::string_view damage_formula, float append_damage_factor,
                    std::string be_interrupt_skill_id);
  void log_unit_info();
  // Writes nothing unless both fighters are there.
  void log_to_file();
  void clear() { fight_units.clear(); }

  static void describe(Class<FightLogger>& c);

 private:
  FightUnitData& data_of(int camp) const;
  std::vector<std::string> summary() const;
  std::vector<std::string> actions_in_order() const;

  std::shared_ptr<KestEditor::Logger> fight_logger;
};

}  // namespace kest
