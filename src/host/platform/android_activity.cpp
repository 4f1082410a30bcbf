#include "host/platform/android_activity.h"

#include "base/json.h"
#include "base/text.h"
#include "core/events/event_mng.h"
#include "core/events/events.h"
#include "core/kest_log.h"
#include "engine/console.h"
#include "launch/init_conf.h"

namespace kest {
namespace {

using engine::Console;

constexpr std::string_view kPluginClass = "com.tarvo.plugins.AndroidPlugin";
constexpr std::string_view kInstallerClass = "com.tarvo.plugins.Installer";

engine::JavaRuntime& java() { return require(engine::service<engine::JavaBridge>().runtime); }

// What `query` gives; a failure is logged as information and gives the empty text.
std::string empty_on_failure(auto query) {
  try {
    return query();
  } catch (const std::exception& failure) {
    KestLog::log(failure.what());
    return {};
  }
}

}  // namespace

AndroidActivity::AndroidActivity()
    : obj_main_actrivity_(java().current_activity()),
      tarvo_plugin_obj_(java().create(kPluginClass, to_values(obj_main_actrivity_))) {}

void AndroidActivity::tell(std::string_view method, std::string_view failure_warning, Arguments args) const {
  try {
    CallAndroidMethod<Value>(method, args);
  } catch (const std::exception&) {
    Console::warning(failure_warning);
  }
}

std::string AndroidActivity::ask(std::string_view method, Arguments args) const {
  return empty_on_failure([&] { return CallAndroidMethod<std::string>(method, args); });
}

std::string AndroidActivity::telephony_id() const {
  const auto phone = CallAndroidMethod<std::shared_ptr<engine::JavaObject>>("getSystemService", to_values("phone"));
  for (const int slot : {0, 1}) {
    if (auto imei = require(phone).call("getImei", slot).as<std::string>(); !trim(imei).empty()) return imei;
  }
  return phone->call("getMeid").as<std::string>();
}

std::string AndroidActivity::get_device_id() {
  const std::string id = empty_on_failure([&] { return telephony_id(); });
  return trim(id).empty() ? PlatformImpl::get_device_id() : id;
}

void AndroidActivity::join_qq_group() {
  const bool joined = require(tarvo_plugin_obj_).call("joinQQGroup", InitConf::qq_group_key()).as<bool>();
  if (joined) {
    Console::log("join qq success!");
  } else {
    Console::warning("join qq failed!");
  }
  EventMng::dispatch<HandlerMsgCallBack>(format_text("JoinQQ@{0}", joined));
}

std::string AndroidActivity::get_network_type() {
  const std::string generation = empty_on_failure([&] {
    const auto json = require(tarvo_plugin_obj_).call("GetNetworkType").as<std::string>();
    KestLog::log("[AndroidActivity](get_network_type): " + json);
    return json_member(parse_json(json), "ParseSubType").as<std::string>();
  });
  if (generation == "2G") return "2";
  if (generation == "3G") return "3";
  return PlatformImpl::get_network_type();
}

void AndroidActivity::Login_Init() {
  Console::log("init SDKLogin");
  tell("onLoginInit", "init SDKinit Failed");
}

void AndroidActivity::SetLoginState(bool state) {
  Console::log(format_text("SetLoginState {0}", state));
  tell("setLoginState", "SetLoginState Failed", to_values(state));
}

void AndroidActivity::Login_SDK() {
  Console::log("Login_SDK onLogin");
  tell("onLogin", "Login_SDK Failed");
}

void AndroidActivity::Logout_SDK() {
  Console::log("init SDKLogout onLogout");
  tell("onLogout", "init SDKLogout Failed");
}

// The order carries the player's credentials, so it stays out of the log.
void AndroidActivity::Payment_SDK(const std::string& order) {
  Console::log("Payment_SDK ====>");
  tell("onPayment", "Payment_SDK Failed", to_values(order));
}

void AndroidActivity::OnAccountCenter() {
  Console::log("Account Center====>");
  tell("onAccountCenter", "Open Account Center Failed!");
}

void AndroidActivity::SetReportInfo(const std::string& json) {
  tell("onReportInfo", "Set ReportInfo Failed!", to_values(json));
}

bool AndroidActivity::InstallApp(const std::string& path) {
  const auto activity = java().current_activity();
  return activity && require(java().find_class(kInstallerClass)).call("install", path, activity).as<int>() == 0;
}

}  // namespace kest
