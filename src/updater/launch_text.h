// Every text that the patch screen and the update service show. They are read at first use from the built-in asset
// "launch_text"; one that it lacks is the text below.
#pragma once

#include <string>

#include "base/fields.h"
#include "base/object.h"

namespace kest {

struct LaunchText {
  std::string title_ = "Update";
  std::string updata_succ_ = "The update is complete.";
  std::string updata_end_ = "Everything is up to date.";
  std::string start_text_ = "Starting...";
  std::string program_update_content_ = "Version {0} of the game is available. Please install it to go on.";
  std::string program_update_button_ = "Update";
  std::string res_update_content_ = "New content is available ({0}).";
  std::string res_update_button_ = "Download";
  std::string retry_button_text_ = "Retry";
  std::string quit_button_text_ = "Quit";
  std::string check_program_title_ = "Checking the game's version...";
  std::string check_resource_title_ = "Checking the content's version...";
  std::string update_fail_title_ = "Update failed";
  std::string update_fail_content_ = "{0} (error {1})";
  std::string program_update_fail_ = "The game's version could not be checked.";
  std::string res_downloading_text_ = "Downloading";
  std::string res_update_fail_ = "The content could not be updated.";
  std::string res_config_phare_error_ = "The update's settings could not be read.";
  std::string res_get_filelist_error_ = "The list of files could not be fetched.";
  std::string res_compare_filelist_error_ = "The list of files could not be compared.";
  std::string res_download_fail_ = "A file could not be downloaded.";
  std::string res_extract_fail_ = "The downloaded files could not be put in place.";
  std::string enter_game_ = "Entering the game...";
  std::string mother_version_ = "Version: ";
  std::string patch_version_ = "Content: ";
  KEST_FIELDS(title_, updata_succ_, updata_end_, start_text_, program_update_content_, program_update_button_,
              res_update_content_, res_update_button_, retry_button_text_, quit_button_text_, check_program_title_,
              check_resource_title_, update_fail_title_, update_fail_content_, program_update_fail_,
              res_downloading_text_, res_update_fail_, res_config_phare_error_, res_get_filelist_error_,
              res_compare_filelist_error_, res_download_fail_, res_extract_fail_, enter_game_, mother_version_,
              patch_version_);

  static const LaunchText& inst();

  static const std::string& title() { return inst().title_; }
  static const std::string& updata_succ() { return inst().updata_succ_; }
  static const std::string& updata_end() { return inst().updata_end_; }
  static const std::string& start_text() { return inst().start_text_; }
  static const std::string& program_update_content() { return inst().program_update_content_; }
  static const std::string& program_update_button() { return inst().program_update_button_; }
  static const std::string& res_update_content() { return inst().res_update_content_; }
  static const std::string& res_update_button() { return inst().res_update_button_; }
  static const std::string& retry_button_text() { return inst().retry_button_text_; }
  static const std::string& quit_button_text() { return inst().quit_button_text_; }
  static const std::string& check_program_title() { return inst().check_program_title_; }
  static const std::string& check_resource_title() { return inst().check_resource_title_; }
  static const std::string& update_fail_title() { return inst().update_fail_title_; }
  static const std::string& update_fail_content() { return inst().update_fail_content_; }
  static const std::string& program_update_fail() { return inst().program_update_fail_; }
  static const std::string& res_downloading_text() { return inst().res_downloading_text_; }
  static const std::string& res_update_fail() { return inst().res_update_fail_; }
  static const std::string& res_config_phare_error() { return inst().res_config_phare_error_; }
  static const std::string& res_get_filelist_error() { return inst().res_get_filelist_error_; }
  static const std::string& res_compare_filelist_error() { return inst().res_compare_filelist_error_; }
  static const std::string& res_download_fail() { return inst().res_download_fail_; }
  static const std::string& res_extract_fail() { return inst().res_extract_fail_; }
  static const std::string& enter_game() { return inst().enter_game_; }
  static const std::string& mother_version() { return inst().mother_version_; }
  static const std::string& patch_version() { return inst().patch_version_; }

  static void describe(Class<LaunchText>& c);
};

}  // namespace kest
