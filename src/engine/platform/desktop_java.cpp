#include "engine/platform/desktop_java.h"

#include "base/json.h"
#include "engine/platform/device.h"

namespace kest::engine {
namespace {

class AnsweringObject final : public JavaObject {
 public:
  explicit AnsweringObject(std::shared_ptr<DesktopJava::Answers> answers) : answers_(std::move(answers)) {}

  Value invoke(std::string_view method, Arguments arguments) override {
    const auto found = answers_->find(method);
    if (found == answers_->end()) throw NotSupportedError("no Java method " + std::string(method));
    return found->second(arguments);
  }

 private:
  std::shared_ptr<DesktopJava::Answers> answers_;
};

DesktopJava::Answer always(Value answer) {
  return [answer = std::move(answer)](Arguments) { return answer; };
}

std::string json_of(ValueMap members) { return to_json(Value(std::move(members))); }

Value reply(std::string message) {
  service<JavaBridge>().send_message("MessageHandler", "Receive", std::move(message));
  return {};
}

Value log_in(Arguments) {
  const std::string account = "guest-" + Device::current().unique_id.substr(0, 8);
  return reply("loginCallback@" + json_of({{"code", 0}, {"account", account}, {"token", "desktop"}}));
}

Value pay(Arguments arguments) {
  return reply("payCallback@" + json_of({{"code", 0}, {"order", checked_at(arguments, 0)}}));
}

Value device_info(Arguments) {
  const Device& device = Device::current();
  return json_of({{"androidId", device.unique_id},
                  {"new_caid", device.unique_id},
                  {"oaid", device.unique_id},
                  {"imei", device.unique_id},
                  {"osVer", device.operating_system},
                  {"terminInfo", device.model},
                  {"mac", "02:00:00:00:00:00"},
                  {"ip", "127.0.0.1"}});
}

}  // namespace

void DesktopJava::resumed() { reply("onResume"); }

DesktopJava::DesktopJava() : any_object_(std::make_shared<AnsweringObject>(answers_)) {
  answers() = {
      {"onLoginInit", [](Arguments) { return reply("initCallback"); }},
      {"onLogin", &log_in},
      {"onLogout", [](Arguments) { return reply("logoutCallback"); }},
      {"onPayment", &pay},
      {"GetDeviceInfo", &device_info},
      {"GetPropertiesValue", always("desktop")},
      {"GetNetworkType", always(R"({"NetworkType":"WIFI","ParseSubType":""})")},
      {"getSystemService", [service = Handle<JavaObject>(any_object_)](Arguments) { return to_value(service); }},
      {"joinQQGroup", always(false)},
      {"install", always(-1)},
  };
  for (const char* method : {"getImei", "getMeid", "setLoginState", "onAccountCenter", "onReportInfo", "onShowWebView",
                             "onStartFun", "onHelper", "switchLan", "onLicense", "onPrivacy"}) {
    answers()[method] = always({});
  }
}

}  // namespace kest::engine
