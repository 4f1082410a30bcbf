// Calendar times, and their texts by patterns such as "yyyy-MM-dd HH:mm:ss".
#pragma once

#include <string>
#include <string_view>

#include "base/fields.h"

namespace kest {

struct CalendarTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  KEST_FIELDS(year, month, day, hour, minute, second);
};

// Fractions of a second are dropped. An ArgumentError outside the years 1 to 9999.
CalendarTime utc_time(double unix_seconds);
// With the offset that the device's time zone has at that time.
CalendarTime local_time(double unix_seconds);
// Seconds east of UTC.
int current_utc_offset();

// A run of y, M, d, H, h, m or s is that field, with two digits from two letters on; yyyy is the whole year, and tt is
// AM or PM. Everything else stands for itself, as does what is quoted or follows a backslash.
std::string format_time(const CalendarTime& time, std::string_view pattern);

}  // namespace kest
