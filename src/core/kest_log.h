// The logging front of the game code: six outputs that any code may replace.
//
//   KestLog::log("ready");
//   KestLog::err_format("no row {0}", id);
//
// Information and warnings are dropped until `init`; errors reach the console from the start.
#pragma once

#include <string_view>

#include "base/delegate.h"
#include "base/format.h"

namespace kest {

// An output that takes one text. An empty one drops it.
class log_func : public AnyDelegate {
 public:
  log_func() = default;
  log_func(AnyDelegate output) : AnyDelegate(std::move(output)) {}

  void operator()(std::string_view text) const {
    if (*this) call(to_values(text));
  }
};

// An output that takes a format text and its arguments. An empty one drops them.
class log_fmt_func : public AnyDelegate {
 public:
  log_fmt_func() = default;
  log_fmt_func(AnyDelegate output) : AnyDelegate(std::move(output)) {}

  template <class... Args>
  void operator()(std::string_view format, const Args&... args) const {
    if (*this) call(std::array<Value, 1 + sizeof...(Args)>{format, format_argument(args)...});
  }
  void write(std::string_view format, Arguments arguments) const;
};

template <>
struct Convert<log_func> : Convert<AnyDelegate> {};
template <>
struct Convert<log_fmt_func> : Convert<AnyDelegate> {};

class KestLog {
 public:
  static log_func log;
  static log_fmt_func log_format;
  static log_func log_warning;
  static log_fmt_func log_warning_format;
  static log_func log_error;
  static log_fmt_func err_format;

  static void init();

  // Straight to the console.
  static void _log(std::string_view text);
  static void _log_format(std::string_view format, Arguments arguments);
  static void _log_warning_(std::string_view text);
  static void _warning_format(std::string_view format, Arguments arguments);
  static void _log_error(std::string_view text);
  static void _err_format(std::string_view format, Arguments arguments);

  static void describe(Class<KestLog>& c);
};

}  // namespace kest
