// The launch configuration. It is loaded at first use from "initconf.json" in the data folder, else from the built-in
// asset "initconf", else it has the defaults below. The documents are never merged; an absent key takes its default.
#pragma once

#include <cstdint>
#include <string>

#include "base/enum.h"
#include "base/fields.h"
#include "base/object.h"

namespace kest {

struct InitConf {
  KEST_MEMBER_ENUM(Login_Server_Type, std::int32_t, InnerServer, ReleaseServer, CloudServer, CloudTestServer);

  bool patch_on_ = false;  // run the updater first
  bool is_inner_patch_ = false;
  bool check_external_bundle_ = false;  // downloaded bundles replace packaged ones
  std::string patch_addr_;              // the update server, and the CDN until another is named
  std::int32_t patch_port_ = 0;         // the update service's channel
  bool is_debug_ = false;
  bool is_crash_report_ = false;
  bool is_crash_report_debug_ = false;
  std::string version_ = "invalid version";
  Login_Server_Type login_server_type_ = Login_Server_Type::InnerServer;
  std::string init_entry_ = "init_all_coroutine";
  std::string qq_group_key_;
  bool isinner_ = true;  // loose scripts in the data folder replace packaged ones
  bool isguide_ = true;
  bool jump_login_anim_ = false;
  bool open_gm_ = true;  // show the developer console
  bool open_profiler_ = false;
  bool open_hotload_asset_ = true;
  bool output_log_ = true;
  bool send_error_log_ = true;
  bool net_multi_thread_ = false;  // encode and decode messages on the socket threads
  bool lua_debug_ = true;
  bool binary_setting_ = false;  // load the binary form of the tables
  bool use_small_screen_ = false;
  bool is_luac_bytes_ = false;  // packaged scripts are scrambled
  bool is_adjust_type_ = false;
  bool is_runtime_configuration_debug_ = false;
  KEST_FIELDS(patch_on_, is_inner_patch_, check_external_bundle_, patch_addr_, patch_port_, is_debug_, is_crash_report_,
              is_crash_report_debug_, version_, login_server_type_, init_entry_, qq_group_key_, isinner_, isguide_,
              jump_login_anim_, open_gm_, open_profiler_, open_hotload_asset_, output_log_, send_error_log_,
              net_multi_thread_, lua_debug_, binary_setting_, use_small_screen_, is_luac_bytes_, is_adjust_type_,
              is_runtime_configuration_debug_);

  // The login server ("host:port") that the updater was told to use in place of the configured one.
  static inline bool iChangeLogin = false;
  static inline std::string LoginServerHot;

  // Only the developer console changes it.
  static InitConf& inst();
  // Where the external document lies, and this record in its form.
  static std::string external_file();
  std::string to_document() const;

  static bool patch_on() { return inst().patch_on_; }
  static bool is_inner_patch() { return inst().is_inner_patch_; }
  static bool check_external_bundle() { return inst().check_external_bundle_; }
  static std::string patch_addr() { return inst().patch_addr_; }
  static std::int32_t patch_port() { return inst().patch_port_; }
  static bool is_debug() { return inst().is_debug_; }
  static bool is_crash_report() { return inst().is_crash_report_; }
  static bool is_crash_report_debug() { return inst().is_crash_report_debug_; }
  static std::string version() { return inst().version_; }
  static Login_Server_Type login_server_type() { return inst().login_server_type_; }
  static std::string init_entry() { return inst().init_entry_; }
  static std::string qq_group_key() { return inst().qq_group_key_; }
  static bool isinner() { return inst().isinner_; }
  static bool isguide() { return inst().isguide_; }
  static bool jump_login_anim() { return inst().jump_login_anim_; }
  static bool open_gm() { return inst().open_gm_; }
  static bool open_profiler() { return inst().open_profiler_; }
  static bool open_hotload_asset() { return inst().open_hotload_asset_; }
  static bool output_log() { return inst().output_log_; }
  static bool send_error_log() { return inst().send_error_log_; }
  static bool net_multi_thread() { return inst().net_multi_thread_; }
  static bool lua_debug() { return inst().lua_debug_; }
  static bool binary_setting() { return inst().binary_setting_; }
  static bool use_small_screen() { return inst().use_small_screen_; }
  static bool is_luac_bytes() { return inst().is_luac_bytes_; }
  static bool is_adjust_type() { return inst().is_adjust_type_; }
  static bool is_runtime_configuration_debug() { return inst().is_runtime_configuration_debug_; }

  // The number after the version's last dot, or 0.
  static std::int32_t svn_version();
  static bool is_cloudserver() { return login_server_type() == Login_Server_Type::CloudServer; }

  static void describe(Class<InitConf>& c);
};

}  // namespace kest
