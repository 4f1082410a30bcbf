// The tables as typed values: parameters, the two level ladders, and row shortcuts. What is parsed or sorted here is
// kept for the whole run. Main thread only.
//
//   SettingsExtension::get_func_para_float(setting::func_para::pkg, setting::func_para::WAIT_TO_FIGHT)
#pragma once

#include <array>

#include "base/object.h"
#include "tables/fight_tables.h"
#include "tables/parameter_tables.h"

namespace kest {

template <class T>
concept ParameterTable = std::is_same_v<T, setting::func_para> || std::is_same_v<T, setting::func_para_order>;

class SettingsExtension {
 public:
  using TextList = std::shared_ptr<const std::vector<std::string>>;

  // A missing row, or a value that does not parse, gives an error line and 0, false, the empty text or null.
  template <ParameterTable P>
  static std::int32_t get_func_para_int(const P& table, std::string_view name);
  template <ParameterTable P>
  static float get_func_para_float(const P& table, std::string_view name);
  // True exactly for the integer 1.
  template <ParameterTable P>
  static bool get_func_para_bool(const P& table, std::string_view name);
  template <ParameterTable P>
  static std::string get_func_para_string(const P& table, std::string_view name);
  // From "[a,b,c]"; the pieces are not trimmed.
  template <ParameterTable P>
  static TextList get_func_para_list_string(const P& table, std::string_view name);

  // The bracket that the count has reached (or else the lowest) and the one after it; null where there is none.
  static std::array<setting::robot_click::Row, 2> get_robot_click(float click_count);

  // The level of a style value; null below 1, and for an empty table. `current` stands while it covers the value.
  static setting::style::Row get_style(float value, setting::style::Row current);
  static setting::style::Row get_last_style();
  // The level below; null for none.
  static setting::style::Row get_prev_style(const setting::style::Row& level);
  // The lowest and the highest level; null before the first style lookup. Scripts may overwrite them.
  static inline setting::style::Row first_style;
  static inline setting::style::Row last_style;

  static setting::skill_config::Row get_skill_data(const setting::skill_config& table, std::string_view id) {
    return table[id];
  }
  static setting::unit::Row get_unit_data(const setting::unit& table, std::string_view id) { return table[id]; }
  static setting::weapon::Row get_weapon_data(const setting::weapon& table, std::string_view id) { return table[id]; }
  static setting::buff::Row get_buff_data(const setting::buff& table, std::string_view id) { return table[id]; }

  static void describe(Class<SettingsExtension>& c);
};

}  // namespace kest
