// The console log. Any thread may write to it; each entry goes to the terminal whole.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "base/delegate.h"
#include "base/enum.h"

namespace kest::engine {

KEST_ENUM(LogLevel, std::int32_t, Error, Assert, Warning, Log, Exception);

constexpr bool is_failure(LogLevel level) { return level != LogLevel::Warning && level != LogLevel::Log; }

class Console {
 public:
  using Listener = Delegate<void(std::string message, std::string stack_trace, LogLevel level)>;

  static void write(LogLevel level, std::string_view message);
  static void log(std::string_view message) { write(LogLevel::Log, message); }
  static void warning(std::string_view message) { write(LogLevel::Warning, message); }
  static void error(std::string_view message) { write(LogLevel::Error, message); }
  static void exception(const std::exception& failure) { write(LogLevel::Exception, failure.what()); }

  // Listeners hear what the main thread logs, except what they log themselves.
  static void add_listener(const Listener& listener);
  static void remove_listener(const Listener& listener);

  // Whether listeners get the call stack with entries of this level. By default they do for failures.
  static void set_stack_trace(LogLevel level, bool wanted);
  static std::string call_stack();

  static void describe(Class<Console>& c);
};

// Runs `call`. An exception that leaves it is logged and ends that call alone; the result is then false.
template <class Call>
bool guarded(Call&& call) {
  try {
    call();
    return true;
  } catch (const std::exception& failure) {
    Console::exception(failure);
    return false;
  }
}

}  // namespace kest::engine
