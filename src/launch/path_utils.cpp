#include "launch/path_utils.h"

#include <optional>

#include "base/describe.h"
#include "base/format.h"
#include "base/text.h"
#include "engine/console.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"

namespace kest {
namespace {

using engine::Application;

std::optional<std::string> language_prefix;

}  // namespace

std::string PathUtils::get_res_path(const std::string& path, StoreLocation loc) {
  if (loc == StoreLocation::Package) return Application::data_path() + "!/assets/" + path;
  return Application::persistent_data_path() + "/" + path;
}

std::string PathUtils::get_res_www_path(const std::string& path, StoreLocation loc) {
  return (loc == StoreLocation::Package ? "jar:file://" : "file://") + get_res_path(path, loc);
}

std::string PathUtils::get_bundle_path(const std::string& bundle_name, StoreLocation loc) {
  return loc == StoreLocation::Package ? get_res_www_path(bundle_name, loc) : get_res_path(bundle_name, loc);
}

std::string PathUtils::format_bundle_path(const std::string& bundle_path) {
  std::string path = replace_all(bundle_path, "\\", "/");
  while (path.ends_with('/')) path.pop_back();
  return to_lower(path);
}

std::string PathUtils::data_path_hash() {
  return std::to_string(std::hash<std::string>()(Application::data_path()) & 0x7FFFFFFF);
}

std::string& PathUtils::language_prefix_() {
  init_language_prefix();
  return *language_prefix;
}

void PathUtils::init_language_prefix() {
  if (language_prefix) return;
  language_prefix = "";
  engine::Console::log(
      format_text("[PathUtils]init_language_prefix: {0}, {1}", engine::Device::current().language, *language_prefix));
}

void PathUtils::describe(Class<PathUtils>& c) {
  register_class<StoreLocation>();
  KEST_MEMBERS(c, bundle_root);
  KEST_GETTERS(c, data_path_hash, language_prefix_);
  KEST_OPERATIONS(c, get_res_path, get_res_www_path, get_bundle_path, get_bundle_dir, get_platform_name,
                  format_bundle_path, init_language_prefix);
}

std::string InitConst::PROJECT_DIR() {
  const std::string assets = Application::data_path();
  return assets.substr(0, assets.size() - std::string_view("assets").size());
}

std::string InitConst::PLATFORM_BUNDLE_DIR() { return PROJECT_DIR() + DIR_BUNDLE + "/" + PLATFORM_BUNDLE; }
std::string InitConst::BUNDLE_FILE_FOLDER_DISK_FOR_WRITE() {
  return Application::persistent_data_path() + "/DynamicResBundles";
}
std::string InitConst::BUNDLE_FILE_FOLDER_DISK() { return "file://" + BUNDLE_FILE_FOLDER_DISK_FOR_WRITE(); }
std::string InitConst::BUNDLE_FILE_FOLDER_PACKAGE() {
  return Application::streaming_assets_path() + "/DynamicResBundles";
}

void InitConst::describe(Class<InitConst>& c) {
  KEST_MEMBERS(c, DIR_BUNDLE, DIR_BUNDLE_IOS, DIR_BUNDLE_ANDROID, DIR_BUNDLE_WIN, PLATFORM_BUNDLE, BUNDLE_INFO);
  KEST_GETTERS(c, PROJECT_DIR, PLATFORM_BUNDLE_DIR, BUNDLE_FILE_FOLDER_DISK_FOR_WRITE, BUNDLE_FILE_FOLDER_DISK,
               BUNDLE_FILE_FOLDER_PACKAGE);
}

}  // namespace kest
