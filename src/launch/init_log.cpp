#include "launch/init_log.h"

#include <fstream>
#include <iomanip>
#include <sstream>

#include "base/describe.h"
#include "base/format.h"
#include "base/lasting.h"
#include "engine/console.h"
#include "engine/platform/application.h"
#include "engine/time.h"
#include "launch/path_utils.h"

namespace kest {
namespace {

using engine::Console;
using engine::LogLevel;

std::string local_time() {
  const std::time_t now = std::chrono::system_clock::to_time_t(engine::Time::wall());
  std::tm local{};
  return (std::ostringstream() << std::put_time(localtime_r(&now, &local), "%F %T")).str();
}

class LogFile : public Object {
 public:
  InitLog::Forward send_log_;

  LogFile() {
    Console::set_stack_trace(LogLevel::Error, true);
    Console::set_stack_trace(LogLevel::Exception, true);
    Console::add_listener({this, &LogFile::log_handler});
  }

  void close() { file_stream_ = {}; }
  void open(const std::string& kind) {
    file_stream_ = std::ofstream(PathUtils::get_res_path(kind + ".log", PathUtils::StoreLocation::External));
    if (!file_stream_.is_open()) Console::error("create " + kind + " log file failed!");
  }
  void stop_listening() { Console::remove_listener({this, &LogFile::log_handler}); }

 private:
  void log_handler(std::string message, std::string stack_trace, LogLevel level) {
    if (!file_stream_.is_open() || !engine::is_failure(level)) return;
    if (!engine::Application::is_development_build) stack_trace = Console::call_stack();
    const std::string entry = format_text("{0}:{1}:{2}\n{3}\n", local_time(), level, message, stack_trace);
    file_stream_ << entry << std::flush;
    if (level != LogLevel::Assert && send_log_) send_log_(entry);
  }

  std::ofstream file_stream_;
};

}  // namespace

void InitLog::init_launch_log() { lasting<LogFile>().open("launch"); }

void InitLog::init_runtime_log(Forward send_log) {
  LogFile& file = lasting<LogFile>();
  file.close();
  Console::log("runtime.log");
  file.open("runtime");
  file.send_log_ = std::move(send_log);
}

void InitLog::destroy() { lasting<LogFile>().stop_listening(); }

void InitLog::describe(Class<InitLog>& c) {
  KEST_OPERATIONS(c, init_launch_log, destroy);
  c.operation("init_runtime_log", &init_runtime_log).defaults(nullptr);
}

}  // namespace kest
