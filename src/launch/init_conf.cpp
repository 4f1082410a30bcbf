/*
 * Loads the launch configuration on first use and gives the same object to C++ callers and scripts
 * from then on. An external file takes precedence over the asset. Where the application has no
 * folders neither is read, and the configuration keeps its default values.
 */
#include "launch/init_conf.h"

#include "base/describe.h"
#include "base/json.h"
#include "base/lasting.h"
#include "base/text.h"
#include "engine/platform/application.h"
#include "launch/launch_document.h"
#include "launch/path_utils.h"

namespace kest {
namespace {

InitConf load() {
  InitConf conf;
  if (!engine::Application::has_folders()) return conf;
  const std::string file = InitConf::external_file();
  // With an error code, exists returns false on trouble instead of throwing, so the asset is used
  // then.
  std::error_code counts_as_absent;
  const bool has_file = std::filesystem::exists(file, counts_as_absent);
  // The asset is read if there is no file or if reading the file fails.
  if (!has_file || !read_launch_file(file, conf)) read_launch_asset("initconf", conf);
  return conf;
}

const std::shared_ptr<InitConf>& loaded() {
  // A reference to the lasting slot, so the assignment below is what later calls find.
  auto& conf = lasting<std::shared_ptr<InitConf>>();
  if (!conf) conf = std::make_shared<InitConf>(load());
  return conf;
}

}  // namespace

InitConf& InitConf::inst() { return *loaded(); }

std::string InitConf::external_file() {
  return PathUtils::get_res_path("initconf.json", PathUtils::StoreLocation::External);
}

std::string InitConf::to_document() const { return to_json(borrow(*this), 2) + "\n"; }

// The last part of the version: "1.4.207" gives 207. A part that does not parse as a number gives
// 0.
std::int32_t InitConf::svn_version() { return parse_number<std::int32_t>(split(version(), '.').back()).value_or(0); }

void InitConf::describe(Class<InitConf>& c) {
  register_class<Login_Server_Type>();
  KEST_MEMBERS(c, iChangeLogin, LoginServerHot);
  // Bound to the shared pointer and not to inst(), so scripts share ownership of the one
  // configuration.
  c.property("inst", &loaded);
  KEST_GETTERS(c, patch_on, is_inner_patch, check_external_bundle, patch_addr, patch_port, is_debug, is_crash_report,
               is_crash_report_debug, version, login_server_type, init_entry, qq_group_key, isinner, isguide,
               jump_login_anim, open_gm, open_profiler, open_hotload_asset, output_log, send_error_log,
               net_multi_thread, lua_debug, binary_setting, use_small_screen, is_luac_bytes, is_adjust_type,
               is_runtime_configuration_debug, svn_version, is_cloudserver);
}

}  // namespace kest
