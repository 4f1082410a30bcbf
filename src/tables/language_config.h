// The player's language. It is stored and told to the platform, but display texts are Chinese whatever it is.
#pragma once

#include <string>

#include "base/object.h"
#include "engine/device_language.h"

namespace kest {

class LanguageConfig {
 public:
  static inline std::string ambra_default_lg_path = "Chinese";

  // The stored language, or else the device's.
  static engine::DeviceLanguage player_language();
  static engine::DeviceLanguage get_current_language() { return engine::DeviceLanguage::Chinese; }
  static std::string get_language_path() { return "Chinese"; }
  // Does not write the preferences to storage.
  static void set_current_language_type(engine::DeviceLanguage language);
  // Resources have one path in every language.
  static std::string change_language_resource_path(std::string path) { return path; }

  static void describe(Class<LanguageConfig>& c);
};

constexpr bool is_simplified_chinese(engine::DeviceLanguage language) {
  return language == engine::DeviceLanguage::Chinese || language == engine::DeviceLanguage::ChineseSimplified;
}

}  // namespace kest
