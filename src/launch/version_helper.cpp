#include "launch/version_helper.h"

#include <optional>

#include "base/describe.h"
#include "engine/platform/preferences.h"
#include "launch/init_conf.h"

namespace kest {
namespace {

using engine::Preferences;

std::optional<std::string> res_version_;

}  // namespace

std::string VersionHelper::app_version() { return InitConf::version(); }

std::string VersionHelper::res_version() {
  if (!res_version_) res_version_ = Preferences::get_string(res_version_label());
  return *res_version_;
}

void VersionHelper::update_res_version(const std::string& res_ver) {
  res_version_ = res_ver;
  Preferences::set_string(res_version_label(), res_ver);
  Preferences::save();
}

void VersionHelper::describe(Class<VersionHelper>& c) {
  KEST_GETTERS(c, app_version, res_version_label, res_version);
  KEST_OPERATIONS(c, update_res_version);
}

}  // namespace kest
