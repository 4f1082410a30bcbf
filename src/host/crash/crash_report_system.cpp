/*
 * Takes the crash reporting ids and keys from a settings table at construction, then has Init
 * start the platform's crash agent when the launch configuration allows it. The user id comes
 * separately through set_user_id and goes straight to the agent.
 */
#include "host/crash/crash_report_system.h"

#include "base/describe.h"
#include "base/format.h"
#include "engine/platform/crash_agent.h"
#include "launch/init_conf.h"
#include "launch/path_utils.h"
#include "tables/settings_extension.h"

namespace kest {
namespace {

using engine::Console;

std::string parameter(std::string_view name) {
  return SettingsExtension::get_func_para_string(setting::func_para::pkg, name);
}

void log_platform() { Console::log("platform: " + PathUtils::get_platform_name()); }

}  // namespace

// The members are const and read just once, so the settings table must be available before this
// system is built.
CrashReportSystem::CrashReportSystem()
    : CrashReportAppIDForAndroid(parameter(setting::func_para::CRASH_REPORT_APPID_ANDROID)),
      CrashReportAppKeyForAndroid(parameter(setting::func_para::CRASH_REPORT_APPKEY_ANDROID)),
      CrashReportAppIDForiOS(parameter(setting::func_para::CRASH_REPORT_APPID_IOS)),
      CrashReportAppKeyForiOS(parameter(setting::func_para::CRASH_REPORT_APPKEY_IOS)) {}

void CrashReportSystem::Init() {
  log_platform();
  Console::log(format_text("crash reports: {0}", InitConf::is_crash_report()));
  if (InitConf::is_crash_report()) init_crash_report();
}

void CrashReportSystem::init_crash_report() const {
  log_platform();
  auto& agent = engine::service<engine::CrashAgent>();
  // The agent's details are filled in before start, so that they are in place for the first
  // report.
  agent.version = InitConf::version();
  // Drops any id set earlier, so set_user_id has to come after Init.
  agent.user_id.clear();
  agent.debug_mode = InitConf::is_crash_report_debug();
  agent.quit_after_report = false;
  Console::log(format_text("crash reports for version {0}, debug: {1}", agent.version, agent.debug_mode));
  agent.reports_logged_errors = true;
  agent.start(CrashReportAppIDForAndroid);
  agent.reports_unhandled_errors = true;
}

void CrashReportSystem::set_user_id(const std::string& user_id) {
  engine::service<engine::CrashAgent>().user_id = user_id;
}

void CrashReportSystem::describe(Class<CrashReportSystem>& c) { KEST_OPERATIONS(c, Init, Release, set_user_id); }

}  // namespace kest
