#include "host/platform/platform_util.h"

#include "base/describe.h"
#include "base/format.h"
#include "base/json.h"
#include "engine/console.h"
#include "engine/platform/device.h"
#include "engine/platform/network_interfaces.h"
#include "host/tools/calendar.h"
#include "launch/init_conf.h"
#include "resources/quality/lod_manager.h"

namespace kest {
namespace {

using engine::Console;

// An answer that is no JSON object counts as an empty one.
void add_sdk_answer(DeviceDataList& info, const std::string& json) {
  info.deviceinfo_encode_sdk = json;
  Value answer;
  try {
    answer = parse_json(json);
  } catch (const FormatError&) {
    return;
  }
  if (!answer.is<Value::Map>()) return;
  const auto member = [&](std::string_view name) { return json_member(answer, name).to_string(); };
  info.osVer = member("osVer");
  info.terminInfo = member("terminInfo");
  info.ip_sdk = member("ip");
  info.mac_sdk = member("mac");
  info.imei_sdk = member("imei");
  info.androidId_sdk = member("androidId");
  info.oaid_sdk = member("oaid");
  info.caid_sdk = member("new_caid");
}

}  // namespace

void PlatformUtil::Login_SDK() {
  isInitLogin = true;
  if (!isInitSDK) return Login_Init();
  Console::log("Login_SDK===>");
  platform().Login_SDK();
}

void PlatformUtil::SetInitValue() {
  Console::log("SetInitValue===>");
  isInitSDK = true;
  if (isInitLogin) Login_SDK();
}

void PlatformUtil::send_SDK_Event(const std::string& eventStr, const std::string& paraKey,
                                  const std::string& paraValue) {
  Console::log("send Event string ==>" + eventStr + "Key = " + paraKey + " value = " + paraValue);
  const std::string plugin = paraKey.empty() ? "AF" : paraKey;
  const std::string json = to_json(
      Value(ValueMap{{"key", paraKey}, {"plugName", plugin}, {"eventKey", eventStr}, {"eventValue", paraValue}}));
  Console::log("send_SDK_Event string==tempStr==>" + json);
  if (GetSDKType() == "oversea") platform().SetReportInfo(json);
}

void PlatformUtil::OnStartFunSDK(const std::string& Key, const std::string& callBackBool, const std::string& parm) {
  const std::string json = to_json(Value(ValueMap{{"Skey", Key}, {"CallBakeStr", callBackBool}, {"ValueStr", parm}}));
  Console::log("OnStartFunSDK=" + json);
  platform().OnStartFun(json);
}

void PlatformUtil::OnHelperSDK() {
  Console::log("OnHelperSDK===>");
  platform().OnHelper();
}

void PlatformUtil::OnJoinQQGroup() {
  Console::log("OnJoinQQGroup===>");
  platform().join_qq_group();
}

void PlatformUtil::OnSwitchLan(const std::string& lanKey) {
  Console::log("OnSwitchLan===>" + lanKey);
  platform().SwitchLan(lanKey);
}

void PlatformUtil::OpenLicense() {
  Console::log("OpenLicense===>");
  platform().OnLicense();
}

void PlatformUtil::OpenPrivacy() {
  Console::log("OpenPrivacy===>");
  platform().OnPrivacy();
}

std::string PlatformUtil::get_ip(bool is_ipv6) {
  for (const auto& interface : engine::network_interfaces()) {
    const auto& addresses = is_ipv6 ? interface.ipv6_addresses : interface.ipv4_addresses;
    if (!addresses.empty()) return addresses.front();
  }
  return {};
}

int PlatformUtil::get_timezone_offset() { return current_utc_offset(); }

DeviceDataList PlatformUtil::Get_device_info() {
  const engine::Device& device = engine::Device::current();
  DeviceDataList info;
  info.termin_info = device.model;
  info.os_ver = device.operating_system;
  info.mac = platform().get_mac_address();
  info.ip = get_ip(false);
  info.imei = platform().get_device_id();
  info.net_mode = platform().get_network_type();
  info.client_version = InitConf::version();
  info.gpu = device.gpu_name;
  info.channel = channel_id;
  info.cpu =
      format_text("CPU: {0} - {1} threads - {2} MB", device.processor_type, device.processor_count, device.memory_mb);
  info.time_zone = std::to_string(get_timezone_offset() / 3600);
  info.recommend_lod = std::to_string(static_cast<int>(LodManager::Instance()->default_lod));
  info.current_lod = std::to_string(static_cast<int>(LodManager::Instance()->current_lod()));
  info.media = platform().GetPropertiesValueSDK("media");
  info.extend = platform().GetDeviceInfoSDK("5");
  add_sdk_answer(info, platform().GetDeviceInfoSDK("1"));
  info.deviceinfo_decode_sdk = platform().GetDeviceInfoSDK("");
  info.gameTag = gameType;
  return info;
}

void PlatformUtil::describe(Class<PlatformUtil>& c) {
  KEST_MEMBERS(c, isInitSDK, isInitLogin, channel_id, gameType);
  KEST_OPERATIONS(c, GetSDKType, Login_SDK, SetInitValue, Login_Init, SetLoginStateBool, Logout_SDK, Payment_SDK,
                  OpenUserCenter_SDK, OnWebView_SDK, QuitGame, GetDeviceInfo_SDK, GetPropertiesValue_SDK,
                  send_SDK_Event, OnStartFunSDK, OnHelperSDK, OnJoinQQGroup, OnSwitchLan, OpenLicense, OpenPrivacy,
                  GetNetworkType, get_ip, get_timezone_offset, Get_device_info);
}

}  // namespace kest
