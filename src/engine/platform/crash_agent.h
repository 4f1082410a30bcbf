// Turns failures into crash reports. It reports nothing before `start`.
#pragma once

#include <functional>
#include <set>
#include <string>

#include "engine/console.h"
#include "engine/engine.h"

namespace kest::engine {

struct CrashReport {
  std::string app_id;
  std::string version;
  std::string user_id;
  std::string name;
  std::string message;
  std::string stack_trace;
};

class CrashAgent final : public Service {
 public:
  // An error that comes back every frame must not fill the disk: each message is reported once, and only so many a run.
  static constexpr std::size_t kMostReports = 100;

  CrashAgent();
  ~CrashAgent() override;

  std::string version;
  std::string user_id;
  bool debug_mode = false;  // logs each report
  bool quit_after_report = true;
  bool reports_logged_errors = false;
  bool reports_unhandled_errors = false;
  // A phone build sends reports to its vendor. By default each is a JSON file in the data folder's "crash_reports".
  std::function<void(const CrashReport&)> send;

  void start(std::string app_id);
  void report(const std::string& name, const std::string& message, const std::string& stack_trace);

 private:
  void on_log(std::string message, std::string stack_trace, LogLevel level);

  std::string app_id_;
  bool started_ = false;
  std::set<std::string> reported_;
};

}  // namespace kest::engine
