/*
 * Reads named parameters as typed values and picks the robot-click and style rows that fit a
 * number. Typed parameters go through `cached_parameter`, which parses a row's text once and then
 * answers from its cache; plain texts are read from the table each time. The click and style
 * tables are copied into sorted lists by the first call that finds rows. Caches and lists are not
 * refreshed afterwards, so the tables should be loaded before use and not changed later.
 */
#include "tables/settings_extension.h"

#include <algorithm>
#include <optional>

#include "base/describe.h"
#include "base/text.h"
#include "core/kest_log.h"

namespace kest {
namespace {

using setting::func_para;
using setting::func_para_order;
using setting::robot_click;
using setting::style;

void report_unreadable(std::string_view name, std::string_view row) {
  KestLog::err_format("get_func_para error: {0}, {1}! whether json data is not load?", name, row);
}

// There is one cache for each table and kind of value. Failures are not kept, and so are reported each time.
template <class T, class P>
T cached_parameter(const P& table, std::string_view name, std::optional<T> (*parse)(std::string_view)) {
  // The parser is not part of what separates the caches: two parsers with the same result type
  // would share one for the same table, and the first to succeed would decide the value.
  static OrderedMap<std::string, T> cache_;
  if (const T* known = cache_.get(name)) return *known;
  const typename P::Row row = table[name];
  if (const std::optional<T> value = row ? parse(row->Value) : std::nullopt) return cache_.set(name, *value);
  // The second argument tells the two failures apart: the row type's name when the text could not
  // be parsed, empty when there is no such row.
  report_unreadable(name, row ? P::table_name() + ".DataStruct" : "");
  // A failure gives 0, false or a null list.
  return {};
}

// "." is the decimal point, and "," may group digits.
std::optional<float> parse_float(std::string_view text) { return parse_number<float>(replace_all(text, ",", "")); }

// Only 1 is true. "2" is a valid false and is cached, while a text that is no number is a failure.
std::optional<bool> parse_flag(std::string_view text) {
  const auto number = parse_number<std::int32_t>(text);
  return number ? std::optional(*number == 1) : std::nullopt;
}

std::optional<SettingsExtension::TextList> parse_list(std::string_view text) {
  if (text.size() < 2) return std::nullopt;
  // Drops the first and last characters, whatever they are: "[a,b]" gives "a" and "b". Spaces
  // around the entries stay.
  return std::make_shared<const std::vector<std::string>>(split(text.substr(1, text.size() - 2), ','));
}

// The rows from the lowest step to the highest.
template <class T>
std::vector<typename T::Row> ladder(std::int32_t T::DataStruct::* step) {
  std::vector<typename T::Row> rows;
  for (const auto& [key, row] : T::data) rows.push_back(row);
  // `step` serves as the projection, which also follows the row pointer. Rows with equal steps may
  // come out in either order.
  std::ranges::sort(rows, {}, step);
  return rows;
}

const std::vector<style::Row>& style_ladder() {
  static std::vector<style::Row> style_list;
  // While the table is empty nothing is kept, so a call made before loading does no harm and a
  // later one fills the list.
  if (style_list.empty() && !style::data.empty()) {
    style_list = ladder<style>(&setting::StyleRow::NextLv);
    SettingsExtension::first_style = style_list.front();
    SettingsExtension::last_style = style_list.back();
  }
  return style_list;
}

template <class P>
void describe_parameters(Class<SettingsExtension>& c) {
  c.operation("get_func_para_int", &SettingsExtension::get_func_para_int<P>);
  c.operation("get_func_para_float", &SettingsExtension::get_func_para_float<P>);
  c.operation("get_func_para_bool", &SettingsExtension::get_func_para_bool<P>);
  c.operation("get_func_para_string", &SettingsExtension::get_func_para_string<P>);
  c.operation("get_func_para_list_string", [](const P& table, std::string_view name) {
    const auto list = SettingsExtension::get_func_para_list_string(table, name);
    // A null list, the mark of a failure, becomes an empty `Value` instead of being dereferenced.
    return list ? to_value(*list) : Value();
  });
}

}  // namespace

template <ParameterTable P>
std::int32_t SettingsExtension::get_func_para_int(const P& table, std::string_view name) {
  return cached_parameter(table, name, parse_number<std::int32_t>);
}

template <ParameterTable P>
float SettingsExtension::get_func_para_float(const P& table, std::string_view name) {
  return cached_parameter(table, name, parse_float);
}

template <ParameterTable P>
bool SettingsExtension::get_func_para_bool(const P& table, std::string_view name) {
  return cached_parameter(table, name, parse_flag);
}

template <ParameterTable P>
std::string SettingsExtension::get_func_para_string(const P& table, std::string_view name) {
  // A row with an empty text is a success here and is not reported.
  if (const typename P::Row row = table[name]) return row->Value;
  report_unreadable(name, "");
  return {};
}

template <ParameterTable P>
SettingsExtension::TextList SettingsExtension::get_func_para_list_string(const P& table, std::string_view name) {
  return cached_parameter(table, name, parse_list);
}

// The templates are defined in this source file, so other files can link only to the
// instantiations listed here. A new parameter table needs its own line.
#define KEST_PARAMETER_LOOKUPS(P)                                                           \
  template std::int32_t SettingsExtension::get_func_para_int(const P&, std::string_view);   \
  template float SettingsExtension::get_func_para_float(const P&, std::string_view);        \
  template bool SettingsExtension::get_func_para_bool(const P&, std::string_view);          \
  template std::string SettingsExtension::get_func_para_string(const P&, std::string_view); \
  template SettingsExtension::TextList SettingsExtension::get_func_para_list_string(const P&, std::string_view)
KEST_PARAMETER_LOOKUPS(func_para);
KEST_PARAMETER_LOOKUPS(func_para_order);

std::array<robot_click::Row, 2> SettingsExtension::get_robot_click(float click_count) {
  static std::vector<robot_click::Row> robot_click_list;
  auto& rows = robot_click_list;
  if (rows.empty()) rows = ladder<robot_click>(&setting::RobotClickRow::click);
  // With rows at 0, 5 and 10 clicks, a count of 7 stops at the row for 5 and returns it with the
  // row for 10. A count of 12 gives the row for 10 and null. A count below the first row still
  // gives the first two.
  std::size_t reached = 0;
  while (reached + 1 < rows.size() && static_cast<float>(rows[reached + 1]->click) <= click_count) ++reached;
  const auto row_at = [&](std::size_t index) { return index < rows.size() ? rows[index] : nullptr; };
  return {row_at(reached), row_at(reached + 1)};
}

style::Row SettingsExtension::get_style(float value, style::Row current) {
  // Must run before the checks below, because it also fills `last_style`.
  const auto& levels = style_ladder();
  const auto ends_above_value = [&](const style::Row& level) { return value < static_cast<float>(level->NextLv); };
  // Comes before the lower limit of 1, so a current level that covers 0 to 10 is kept at 0.5,
  // where a call without it gives null.
  if (current && static_cast<float>(current->PreviousLv) <= value && ends_above_value(current)) return current;
  if (last_style && value >= static_cast<float>(last_style->NextLv)) return last_style;
  if (value < 1) return nullptr;
  // The list rises by `NextLv`, so the first end above the value is the nearest. With ends at 10,
  // 20 and 30, a value of 20 skips the second level and finds the third.
  const auto found = std::ranges::find_if(levels, ends_above_value);
  return found == levels.end() ? nullptr : *found;
}

style::Row SettingsExtension::get_last_style() {
  const auto& levels = style_ladder();
  // Restores the member if it was cleared after the list was built, since `style_ladder` sets it
  // only while filling.
  if (!last_style && !levels.empty()) last_style = levels.back();
  return last_style;
}

style::Row SettingsExtension::get_prev_style(const style::Row& level) {
  // Goes by id and not by position in the sorted list. The test for the smallest integer keeps the
  // subtraction from overflowing.
  return !level || level->Id == std::numeric_limits<std::int32_t>::min() ? nullptr : style::pkg[level->Id - 1];
}

void SettingsExtension::describe(Class<SettingsExtension>& c) {
  describe_parameters<func_para>(c);
  describe_parameters<func_para_order>(c);
  KEST_MEMBERS(c, first_style, last_style);
  KEST_OPERATIONS(c, get_robot_click, get_style, get_last_style, get_prev_style, get_skill_data, get_unit_data,
                  get_weapon_data, get_buff_data);
  // A second form under the same name, which puts the reached row at 1 and the next one at 2 of
  // the caller's table.
  c.operation("get_robot_click", [](float click_count, const Value::Table& ret) {
    const auto rows = SettingsExtension::get_robot_click(click_count);
    require(ret).set(1, to_value(rows[0]));
    ret->set(2, to_value(rows[1]));
  });
}

}  // namespace kest
