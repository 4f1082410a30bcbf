// The version of the application, and that of the resources downloaded for it.
#pragma once

#include <string>

#include "base/object.h"

namespace kest {

class VersionHelper {
 public:
  static std::string app_version();
  // The preference's key. It holds the application's version, so a new program starts without downloaded resources.
  static std::string res_version_label() { return "CLIENT_RES_VERSION-" + app_version(); }
  // Empty until an update has been recorded.
  static std::string res_version();
  // Saves the preferences at once.
  static void update_res_version(const std::string& res_ver);

  static void describe(Class<VersionHelper>& c);
};

}  // namespace kest
