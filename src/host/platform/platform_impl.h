// The one place where the game talks to the phone and to the publisher's SDK. The defaults do nothing, or answer from
// the engine alone. What the SDK answers later arrives at the MessageHandler.
#pragma once

#include <string>

namespace kest {

class PlatformImpl {
 public:
  virtual ~PlatformImpl() = default;

  virtual std::string get_device_id();
  virtual std::string get_mac_address();
  virtual void join_qq_group() {}
  // "0" not reachable, "1" local network, "2" 2G, "3" 3G, "4" mobile data.
  virtual std::string get_network_type();
  virtual void quit_game();

  virtual void Login_Init() {}
  virtual void SetLoginState(bool /*state*/) {}
  virtual void Login_SDK() {}
  virtual void Logout_SDK() {}
  virtual void Payment_SDK(const std::string& /*order*/) {}
  virtual void OnAccountCenter() {}
  virtual void SetReportInfo(const std::string& /*json*/) {}
  virtual std::string GetDeviceInfoSDK(const std::string& /*key*/) { return {}; }
  virtual std::string GetPropertiesValueSDK(const std::string& /*key*/) { return {}; }
  virtual void OnShowWebView(const std::string& /*json*/) {}
  virtual void OnStartFun(const std::string& /*json*/) {}
  virtual void OnHelper() {}
  virtual void SwitchLan(const std::string& /*language_code*/) {}
  virtual void OnLicense() {}
  virtual void OnPrivacy() {}
};

class WinPlatform final : public PlatformImpl {};

class PlatformSystem {
 public:
  // An AndroidActivity on every device, made at first use: the engine's Java bridge knows what lies behind it.
  static PlatformImpl& platform_();
};

}  // namespace kest
