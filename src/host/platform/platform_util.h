// The phone and the publisher's SDK as the scripts and the game use them. Results that take time, such as those of
// login and payment, come back as the event HandlerMsgCallBack.
#pragma once

#include <string>

#include "base/object.h"
#include "host/platform/device_data_list.h"
#include "host/platform/platform_impl.h"

namespace kest {

class PlatformUtil {
 public:
  // Neither is ever cleared.
  static inline bool isInitSDK = false;
  static inline bool isInitLogin = false;  // a login has been asked for
  static inline std::string channel_id = "0";
  static inline std::string gameType = "0";

  static std::string GetSDKType() { return "brask"; }

  // Initialises the SDK first if need be; the login then follows when it reports back through `SetInitValue`.
  static void Login_SDK();
  static void SetInitValue();
  static void Login_Init() { platform().Login_Init(); }
  static void SetLoginStateBool(bool state) { platform().SetLoginState(state); }
  static void Logout_SDK() { platform().Logout_SDK(); }
  static void Payment_SDK(const std::string& param) { platform().Payment_SDK(param); }
  static void OpenUserCenter_SDK() { platform().OnAccountCenter(); }
  static void OnWebView_SDK(const std::string& infoJson) { platform().OnShowWebView(infoJson); }
  static void QuitGame() { platform().quit_game(); }

  // These two drop the SDK's answer.
  static void GetDeviceInfo_SDK(const std::string& param) { platform().GetDeviceInfoSDK(param); }
  static void GetPropertiesValue_SDK(const std::string& param) { platform().GetPropertiesValueSDK(param); }

  // Only the overseas SDK takes reports; this build logs them.
  static void send_SDK_Event(const std::string& eventStr, const std::string& paraKey, const std::string& paraValue);
  static void OnStartFunSDK(const std::string& Key, const std::string& callBackBool, const std::string& parm);
  static void OnHelperSDK();
  static void OnJoinQQGroup();
  static void OnSwitchLan(const std::string& lanKey);
  static void OpenLicense();
  static void OpenPrivacy();

  static std::string GetNetworkType() { return platform().get_network_type(); }
  // The first address of that family; empty if there is none.
  static std::string get_ip(bool is_ipv6);
  // Seconds east of UTC, now.
  static int get_timezone_offset();
  static DeviceDataList Get_device_info();

  static void describe(Class<PlatformUtil>& c);

 private:
  static PlatformImpl& platform() { return PlatformSystem::platform_(); }
};

}  // namespace kest
