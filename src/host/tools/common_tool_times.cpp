/*
 * Turns numbers of seconds into texts for countdowns, dates and ages. Countdowns are rounded up to
 * whole seconds, then split into the units that the type asks for. Dates become a CalendarTime
 * first, and format_time then fills the pattern that date_pattern picks. second_to_UTC_time sits
 * on top of these and derives the time, offset and pattern from a panel's code. The server's
 * current time is passed in by the caller, and the static maps are only read once built.
 */
#include <cmath>
#include <map>

#include "base/describe.h"
#include "base/format.h"
#include "host/tools/common_tool.h"
#include "tables/messages.h"
#include "tables/presentation_tables.h"

namespace kest {
namespace {

using Message = setting::Messages::EMessageID;
using DateType = Const::DateTime_Type;
using LeftType = Const::LeftTime_Type;

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

// Patterns refer to their arguments by position, so the order of arguments at each call must match
// the table's texts.
std::string fill(Message pattern, const auto&... args) {
  return format_text(setting::Messages::text(pattern), args...);
}

// 0.2 seconds left still counts as 1, so a countdown does not show zero early; -0.5 becomes 0.
int round_up(float seconds) { return floor_to_int(std::ceil(seconds)); }

// The UTC patterns are filled in two steps: the prefix goes in here, and the result is the pattern
// that format_time fills with the time.
std::string date_pattern(DateType type, const std::string& utc_prefix) {
  switch (type) {
    case DateType::UTC:
      return fill(Message::DATETIME_UTC_TOSTRING, utc_prefix);
    case DateType::UTC1:
      return fill(Message::DATETIME_UTC_TOSTRING1, utc_prefix);
    case DateType::UTC2:
      return fill(Message::DATETIME_UTC_TOSTRING2, utc_prefix);
    default:
      break;
  }
  static const std::map<DateType, Message> kPlain = {
      {DateType::YYMMDD, Message::DATETIME_YYYYMMDD},
      {DateType::MMDD, Message::DATETIME_MMDD},
      {DateType::MMDDHHMM, Message::DATETIME_MMDDHHMM},
      {DateType::MMSS, Message::DATETIME_MMSS},
      {DateType::DDHHMM, Message::DATETIME_DDHHMM},
      {DateType::LOCAL, Message::DATETIME_LOCALTIME_TOSTRING},
      {DateType::LOCAL1, Message::DATETIME_LOCALTIME_TOSTRING1},
  };
  // TOTAL is not in the map and lands on the fallback, as does a number from a script that matches
  // no enumerator.
  return setting::Messages::text(kPlain.contains(type) ? kPlain.at(type) : Message::DATETIME_TOTAL_TOSTRING);
}

DateType date_type_of_panel_code(int code) {
  static const std::map<int, DateType> kTypes = {
      {10, DateType::UTC}, {11, DateType::UTC1}, {12, DateType::UTC2}, {20, DateType::LOCAL}, {21, DateType::LOCAL1}};
  // Codes outside the map get the full date, among them 0, which get_panel_UTCTimeType returns for
  // an unknown panel.
  return kTypes.contains(code) ? kTypes.at(code) : DateType::TOTAL;
}

}  // namespace

std::string CommonTool::second_convert_date(float seconds) {
  const int whole = std::max(round_up(seconds), 0);
  // Hours are not split into days: 90061 seconds give 25:01:01.
  return format_text("{0:D2}:{1:D2}:{2:D2}", whole / kHour, whole % kHour / kMinute, whole % kMinute);
}

std::string CommonTool::second_convert_left_time(float seconds, LeftType type) {
  return second_convert_left_time_int(round_up(seconds), type);
}

std::string CommonTool::second_convert_left_time_int(int int_seconds, LeftType type) {
  if (type == LeftType::AUTO) {
    // AUTO picks by size: 90000 seconds show days, hours and minutes (1, 1, 0), and 3700 show
    // hours and minutes (1, 1). Below an hour the type stays AUTO, whose case shows minutes and
    // seconds.
    type = int_seconds >= kDay ? LeftType::DDHHMM : int_seconds >= kHour ? LeftType::HHMM : LeftType::AUTO;
  }
  // Negative counts are not clamped. Division truncates toward zero, so -5 gives 0 minutes and -5
  // seconds.
  const int days = int_seconds / kDay;
  const int hours = int_seconds % kDay / kHour;
  const int minutes = int_seconds % kHour / kMinute;
  const int seconds = int_seconds % kMinute;
  switch (type) {
    case LeftType::AUTO:
      return fill(Message::LEFT_TIME_M_S, minutes, seconds);
    case LeftType::DDHHMM:
      return fill(Message::LEFT_TIME_D_H_M, days, hours, minutes);
    case LeftType::HHMMSS:
      // Forms without days divide the whole count instead of using `hours`, so that no day is
      // lost: 90061 gives 25, 1, 1.
      return fill(Message::LEFT_TIME_H_M_S, int_seconds / kHour, minutes, seconds);
    case LeftType::MMSS:
      // Minutes run past 59 here: 3700 gives 61 and 40.
      return fill(Message::LEFT_TIME_M_S, int_seconds / kMinute, seconds);
    case LeftType::HHMM:
      return fill(Message::LEFT_TIME_H_M, int_seconds / kHour, minutes);
    default:
      return fill(Message::LEFT_TIME_D_H_M_S, days, hours, minutes, seconds);
  }
}

std::string CommonTool::second_date(const CalendarTime& time, DateType type, int current_server_time_zone) {
  return format_time(time, date_pattern(type, get_server_utc_prefix(current_server_time_zone)));
}

// The time is already local; zone 0 only settles the prefix, which the UTC types alone use.
std::string CommonTool::second_date(double seconds, DateType type) { return second_date(local_time(seconds), type, 0); }

std::string CommonTool::second_date_without_timezone(double seconds, DateType type) {
  // utc_time adds no zone of its own, so an offset already in `seconds` is not counted twice.
  return second_date(utc_time(seconds), type, 0);
}

std::optional<std::string> CommonTool::second_date_without_timezone_from_now(double seconds, int current_server_time) {
  // Written as a negation so that NaN, for which every comparison is false, also gives nothing.
  if (!(current_server_time >= seconds)) return std::nullopt;
  // The cap keeps the conversion to 64 bits defined when `seconds` is hugely negative.
  const auto ago = static_cast<std::int64_t>(std::min(current_server_time - seconds, 0x1p62));
  // Only the largest unit is shown, rounded down: 7199 seconds are 1 hour.
  if (ago < kMinute) return fill(Message::DATETIME_SS_BEFORE_TOSTRING, ago);
  if (ago < kHour) return fill(Message::DATETIME_mm_BEFORE_TOSTRING, ago / kMinute);
  if (ago < kDay) return fill(Message::DATETIME_HH_BEFORE_TOSTRING, ago / kHour);
  return fill(Message::DATETIME_dd_BEFORE_TOSTRING, ago / kDay);
}

std::optional<std::string> CommonTool::second_to_UTC_time(int current_server_time, int type,
                                                          int current_server_timezone_offset, int timezone_offset,
                                                          int timeInSeconds, int deadlineTimeInSeconds) {
  if (type < 0) return std::nullopt;
  // Code 30 with a negative deadline goes on below, where it gets the device's offset and the full
  // date.
  if (type == 30 && deadlineTimeInSeconds >= 0) {
    return second_date_without_timezone_from_now(deadlineTimeInSeconds, current_server_time);
  }
  // A time of zero or less means now.
  const double time = timeInSeconds > 0 ? timeInSeconds : current_server_time;
  // The ranges are wider than the known codes: 13 still gets the server's offset, though its
  // pattern is the full date. Codes 0 to 9 get no offset.
  const int offset = type >= 20 ? timezone_offset : type >= 10 ? current_server_timezone_offset : 0;
  // The sum is made in double, so a late time plus an offset cannot overflow an int.
  return second_date_without_timezone(time + offset, date_type_of_panel_code(type));
}

std::string CommonTool::get_server_utc_prefix(int current_server_time_zone) {
  if (current_server_time_zone == 0) return "UTC ";
  // A negative number brings its own sign: 8 gives "UTC +8 " and -5 gives "UTC -5 ".
  return format_text("UTC {0}{1} ", current_server_time_zone > 0 ? "+" : "", current_server_time_zone);
}

int CommonTool::get_day_seconds_by_time(double seconds) {
  const CalendarTime time = local_time(seconds);
  // Read off the clock, so 01:02:03 gives 3723 even on a day when the clocks change.
  return time.hour * kHour + time.minute * kMinute + time.second;
}

int CommonTool::get_panel_UTCTimeType(int panel_id) {
  // An unknown panel gives 0, which second_to_UTC_time treats as no offset and the full date.
  const auto row = setting::UIPanelData::pkg[panel_id];
  return row ? row->UTCTimeType : 0;
}

// The types are taken as plain numbers, since one that is no enumerator means TOTAL.
void CommonTool::describe_times(Class<CommonTool>& c) {
  KEST_OPERATIONS(c, second_convert_date, second_date_without_timezone_from_now, second_to_UTC_time,
                  get_server_utc_prefix, get_day_seconds_by_time, get_timezone_offset, get_panel_UTCTimeType);
  c.operation("second_convert_left_time",
              [](float seconds, int type) { return second_convert_left_time(seconds, LeftType{type}); });
  c.operation("second_convert_left_time_int",
              [](int seconds, int type) { return second_convert_left_time_int(seconds, LeftType{type}); });
  c.operation("second_date", [](double seconds, int type) { return second_date(seconds, DateType{type}); });
  // Shares its name with the form above; the two differ in their first argument and in the zone.
  c.operation("second_date",
              [](const CalendarTime& time, int type, int zone) { return second_date(time, DateType{type}, zone); });
  c.operation("second_date_without_timezone",
              [](double seconds, int type) { return second_date_without_timezone(seconds, DateType{type}); });
}

}  // namespace kest
