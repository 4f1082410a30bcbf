// The names of the two places where the client keeps files: the read-only package and the writable data folder.
// `engine::Application::resolve` turns any path or address made here into a file that can be opened.
#pragma once

#include <cstdint>
#include <string>

#include "base/enum.h"
#include "base/object.h"

namespace kest {

class PathUtils {
 public:
  KEST_MEMBER_ENUM(StoreLocation, std::int32_t, Package, External);

  static constexpr const char* bundle_root = "BundlesNew/";

  static std::string get_res_path(const std::string& path, StoreLocation loc);
  static std::string get_res_www_path(const std::string& path, StoreLocation loc);
  // An address for a packaged bundle, a plain path for an external one.
  static std::string get_bundle_path(const std::string& bundle_name, StoreLocation loc);
  static std::string get_bundle_dir() { return bundle_root + get_platform_name(); }
  static std::string get_platform_name() { return "Android"; }
  // In lower case, with forward slashes and none at the end.
  static std::string format_bundle_path(const std::string& bundle_path);
  static std::string data_path_hash();

  // Selects the launcher's resources of one language. It starts empty.
  static std::string& language_prefix_();
  static void init_language_prefix();

  static void describe(Class<PathUtils>& c);
};

// The folders of the bundle build and of the updater.
class InitConst {
 public:
  static constexpr const char* DIR_BUNDLE = "BundlesNew";
  static constexpr const char* DIR_BUNDLE_IOS = "IOS";
  static constexpr const char* DIR_BUNDLE_ANDROID = "Android";
  static constexpr const char* DIR_BUNDLE_WIN = "Win";
  static constexpr const char* PLATFORM_BUNDLE = "Android";
  static constexpr const char* BUNDLE_INFO = "Assets/Config/bundle_info_android.asset";

  static std::string PROJECT_DIR();
  static std::string PLATFORM_BUNDLE_DIR();
  static std::string BUNDLE_FILE_FOLDER_DISK_FOR_WRITE();
  static std::string BUNDLE_FILE_FOLDER_DISK();
  static std::string BUNDLE_FILE_FOLDER_PACKAGE();

  static void describe(Class<InitConst>& c);
};

}  // namespace kest
