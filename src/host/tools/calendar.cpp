#include "host/tools/calendar.h"

#include <algorithm>
#include <ctime>

#include "base/format.h"
#include "engine/time.h"

namespace kest {
namespace {

constexpr double kStartOfYear1 = -62135596800;
constexpr double kEndOfYear9999 = 253402300800;

std::tm split_time(double unix_seconds, std::tm* (*split)(const std::time_t*, std::tm*)) {
  if (!(unix_seconds >= kStartOfYear1 && unix_seconds < kEndOfYear9999)) {
    throw ArgumentError(format_text("the time {0} is outside the calendar", unix_seconds));
  }
  const auto whole_seconds = static_cast<std::time_t>(unix_seconds);
  std::tm parts{};
  tzset();  // the player may have changed the time zone
  split(&whole_seconds, &parts);
  return parts;
}

CalendarTime calendar_time(const std::tm& parts) {
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

std::string digits(int number, std::size_t least) {
  const std::string text = std::to_string(number);
  return std::string(least - std::min(least, text.size()), '0') + text;
}

std::string field_text(const CalendarTime& time, std::string_view run) {
  const std::size_t width = std::min<std::size_t>(run.size(), 2);
  switch (run.front()) {
    case 'y':
      return digits(run.size() > 2 ? time.year : time.year % 100, run.size());
    case 'M':
      return digits(time.month, width);
    case 'd':
      return digits(time.day, width);
    case 'H':
      return digits(time.hour, width);
    case 'h':
      return digits(time.hour % 12 == 0 ? 12 : time.hour % 12, width);
    case 'm':
      return digits(time.minute, width);
    case 's':
      return digits(time.second, width);
    case 't':
      return std::string(time.hour < 12 ? "AM" : "PM", width);
    default:
      return std::string(run);
  }
}

}  // namespace

CalendarTime utc_time(double unix_seconds) { return calendar_time(split_time(unix_seconds, &gmtime_r)); }

CalendarTime local_time(double unix_seconds) { return calendar_time(split_time(unix_seconds, &localtime_r)); }

int current_utc_offset() {
  const std::chrono::duration<double> now = engine::Time::wall().time_since_epoch();
  return static_cast<int>(split_time(now.count(), &localtime_r).tm_gmtoff);
}

std::string format_time(const CalendarTime& time, std::string_view pattern) {
  std::string text;
  while (!pattern.empty()) {
    const char first = pattern.front();
    std::size_t length = 2;
    if (first == '\\') {
      text += pattern.substr(1, 1);
    } else if (first == '\'' || first == '"') {
      const std::string_view quoted = pattern.substr(1, pattern.find(first, 1) - 1);
      text += quoted;
      length += quoted.size();
    } else {
      length = pattern.find_first_not_of(first);
      text += field_text(time, pattern.substr(0, length));
    }
    pattern.remove_prefix(std::min(length, pattern.size()));
  }
  return text;
}

}  // namespace kest
