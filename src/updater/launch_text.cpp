#include "updater/launch_text.h"

#include "base/describe.h"
#include "engine/console.h"
#include "launch/launch_document.h"
#include "launch/path_utils.h"

namespace kest {
namespace {

LaunchText load() {
  const std::string& language = PathUtils::language_prefix_();
  const std::string name = language.empty() ? "launch_text" : "launch_text_" + language;
  LaunchText texts;
  if (!read_launch_asset(name, texts)) engine::Console::log("[LaunchText]not find launchtext: " + name);
  return texts;
}

}  // namespace

const LaunchText& LaunchText::inst() {
  static const LaunchText _inst = load();
  return _inst;
}

void LaunchText::describe(Class<LaunchText>& c) {
  KEST_GETTERS(c, title, updata_succ, updata_end, start_text, program_update_content, program_update_button,
               res_update_content, res_update_button, retry_button_text, quit_button_text, check_program_title,
               check_resource_title, update_fail_title, update_fail_content, program_update_fail, res_downloading_text,
               res_update_fail, res_config_phare_error, res_get_filelist_error, res_compare_filelist_error,
               res_download_fail, res_extract_fail, enter_game, mother_version, patch_version);
}

}  // namespace kest
