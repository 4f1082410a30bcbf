#include "engine/platform/crash_agent.h"

#include "base/files.h"
#include "base/format.h"
#include "base/json.h"
#include "engine/platform/application.h"
#include "engine/time.h"

namespace kest::engine {
namespace {

void write_report(const CrashReport& report) {
  const auto second = std::chrono::floor<std::chrono::seconds>(Time::wall().time_since_epoch()).count();
  const auto path = [&](int number) {
    return format_text("{0}/crash_reports/{1}-{2}.json", Application::persistent_data_path(), second, number);
  };
  int number = 1;
  while (std::filesystem::exists(path(number))) ++number;
  const ValueMap members = {{"app_id", report.app_id},   {"version", report.version},
                            {"user_id", report.user_id}, {"name", report.name},
                            {"message", report.message}, {"stack_trace", report.stack_trace}};
  write_file(path(number), to_json(Value(members), 2));
}

}  // namespace

CrashAgent::CrashAgent() : send(&write_report) {}

CrashAgent::~CrashAgent() { Console::remove_listener({this, &CrashAgent::on_log}); }

void CrashAgent::start(std::string app_id) {
  app_id_ = std::move(app_id);
  if (!std::exchange(started_, true)) Console::add_listener({this, &CrashAgent::on_log});
}

void CrashAgent::report(const std::string& name, const std::string& message, const std::string& stack_trace) {
  if (!started_ || reported_.size() >= kMostReports || !reported_.insert(message).second) return;
  if (debug_mode) Console::log("crash report: " + name);
  try {
    send({app_id_, version, user_id, name, message, stack_trace});
  } catch (const std::exception& failure) {
    Console::warning(std::string("a crash report was lost: ") + failure.what());
  }
  if (quit_after_report) Application::Quit();
}

void CrashAgent::on_log(std::string message, std::string stack_trace, LogLevel level) {
  const bool unhandled = level == LogLevel::Exception && reports_unhandled_errors;
  if (unhandled || (is_failure(level) && reports_logged_errors)) report(enum_name(level), message, stack_trace);
}

}  // namespace kest::engine
