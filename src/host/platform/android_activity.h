// The platform operations as Java calls on the current activity and on the maker's plug-in. A failing call is logged
// and stays in here, except where stated.
#pragma once

#include <memory>
#include <string_view>

#include "engine/platform/java_bridge.h"
#include "host/platform/platform_impl.h"

namespace kest {

class AndroidActivity final : public PlatformImpl {
 public:
  AndroidActivity();

  // The first of the telephony service's identities that is not blank, else the engine's.
  std::string get_device_id() override;
  // Raises HandlerMsgCallBack with "JoinQQ@True" or "JoinQQ@False". A failure reaches the caller.
  void join_qq_group() override;
  std::string get_network_type() override;

  void Login_Init() override;
  void SetLoginState(bool state) override;
  void Login_SDK() override;
  void Logout_SDK() override;
  void Payment_SDK(const std::string& order) override;
  void OnAccountCenter() override;
  void SetReportInfo(const std::string& json) override;
  std::string GetDeviceInfoSDK(const std::string& key) override { return ask("GetDeviceInfo", to_values(key)); }
  std::string GetPropertiesValueSDK(const std::string& key) override {
    return ask("GetPropertiesValue", to_values(key));
  }
  void OnShowWebView(const std::string& json) override { ask("onShowWebView", to_values(json)); }
  void OnStartFun(const std::string& json) override { ask("onStartFun", to_values(json)); }
  void OnHelper() override { ask("onHelper"); }
  void SwitchLan(const std::string& language_code) override { ask("switchLan", to_values(language_code)); }
  void OnLicense() override { ask("onLicense"); }
  void OnPrivacy() override { ask("onPrivacy"); }

  // A failure of these two reaches the caller.
  static bool InstallApp(const std::string& path);
  template <class T>
  T CallAndroidMethod(std::string_view method, Arguments args) const {
    return require(obj_main_actrivity_).invoke(method, args).as<T>();
  }

 private:
  void tell(std::string_view method, std::string_view failure_warning, Arguments args = {}) const;
  // Empty after a failure.
  std::string ask(std::string_view method, Arguments args = {}) const;
  std::string telephony_id() const;

  std::shared_ptr<engine::JavaObject> obj_main_actrivity_;
  std::shared_ptr<engine::JavaObject> tarvo_plugin_obj_;
};

}  // namespace kest
