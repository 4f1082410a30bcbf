/*
 * Writes each log entry to the terminal as one line and then, on the main thread, passes it to the
 * listeners. The listeners and the per-level choice of a stack trace sit in one shared state. An
 * exception that leaves a listener comes back as a further entry, which reaches the terminal
 * alone.
 */
#include "engine/console.h"

#include <execinfo.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "base/describe.h"
#include "base/scope_exit.h"

namespace kest::engine {
namespace {

struct Listening {
  std::vector<Console::Listener> listeners;
  // Indexed by the number of a LogLevel, so it follows the enum's order: true for Error, Assert
  // and Exception, false for Warning and Log.
  std::array<bool, 5> stack_trace = {true, true, false, false, true};
  bool notifying = false;
};

// Never destroyed: destructors of other statics may still log.
Listening& listening() {
  static auto* state = new Listening;
  return *state;
}

std::string_view prefix(LogLevel level) {
  if (level == LogLevel::Log) return "";
  return level == LogLevel::Warning ? "warning: " : "error: ";
}

void notify(LogLevel level, std::string_view message) {
  Listening& state = listening();
  if (state.listeners.empty() || state.notifying) return;
  state.notifying = true;
  const ScopeExit done([&] { state.notifying = false; });
  const std::string trace = state.stack_trace[static_cast<std::size_t>(level)] ? Console::call_stack() : "";
  // Walks a copy, so that a listener may add or remove listeners while it runs.
  for (const auto& listener : std::vector(state.listeners)) {
    guarded([&] { listener(std::string(message), trace, level); });
  }
}

}  // namespace

void Console::write(LogLevel level, std::string_view message) {
  const std::string line = std::string(prefix(level)).append(message).append("\n");
  std::FILE* terminal = level == LogLevel::Log ? stdout : stderr;
  std::fwrite(line.data(), 1, line.size(), terminal);
  std::fflush(terminal);
  // On Linux the main thread is the one whose thread id equals the process id.
  if (gettid() == getpid()) notify(level, message);
}

void Console::add_listener(const Listener& listener) {
  if (!listener) throw ArgumentError("the log listener is missing");
  if (std::ranges::count(listening().listeners, listener) == 0) listening().listeners.push_back(listener);
}

void Console::remove_listener(const Listener& listener) { std::erase(listening().listeners, listener); }

void Console::set_stack_trace(LogLevel level, bool wanted) {
  listening().stack_trace[static_cast<std::size_t>(level)] = wanted;
}

std::string Console::call_stack() {
  std::array<void*, 32> frames{};
  const int count = backtrace(frames.data(), frames.size());
  char** lines = backtrace_symbols(frames.data(), count);
  // The strings lie in the same block as the array, so one free releases both.
  const ScopeExit release([&] { std::free(static_cast<void*>(lines)); });
  std::string text;
  // Starts at 1 to leave out the frame of call_stack itself. If backtrace_symbols fails, lines is
  // null and the text stays empty.
  for (int i = 1; lines && i < count; ++i) text.append(lines[i]).append("\n");
  return text;
}

void Console::describe(Class<Console>& c) { KEST_OPERATIONS(c, log, warning, error); }

}  // namespace kest::engine
