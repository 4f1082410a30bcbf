/*
 * Keeps the player's language in the preferences and passes a change on to the tables, the text
 * caches and the platform.
 */
#include "tables/language_config.h"

#include "base/describe.h"
#include "core/kest_log.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "host/platform/platform_util.h"
#include "tables/translate_lan.h"

namespace kest {
namespace {

constexpr std::string_view kPreference = "Player_Language_";

}  // namespace

DeviceLanguage LanguageConfig::player_language() {
  // This is the default for a player with no stored choice.
  const auto device_language = static_cast<std::int32_t>(engine::Device::current().language);
  return static_cast<DeviceLanguage>(engine::Preferences::get_int(kPreference, device_language));
}

void LanguageConfig::set_current_language_type(DeviceLanguage language) {
  KestLog::log("[LanguageConfig](set_current_language_type) language is ---- " + enum_name(language));
  // The enum's number is stored, so renumbering `DeviceLanguage` would change the meaning of
  // choices already saved.
  engine::Preferences::set_int(kPreference, static_cast<std::int32_t>(language));
  // The tables get Chinese whatever was chosen; the chosen language reaches just the preference,
  // the log and the platform.
  setting::Table::set_current_language_type(DeviceLanguage::Chinese);
  setting::TranslateLan::clear_caches();
  PlatformUtil::OnSwitchLan(is_simplified_chinese(language) ? "zh-CN" : "en");
}

void LanguageConfig::describe(Class<LanguageConfig>& c) {
  KEST_GETTERS(c, player_language);
  KEST_MEMBERS(c, ambra_default_lg_path);
  KEST_OPERATIONS(c, get_current_language, get_language_path, set_current_language_type, change_language_resource_path);
}

}  // namespace kest
