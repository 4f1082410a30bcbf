/*
 * Runs the desktop side of the platform layer against a temporary data folder: saved preferences,
 * opening an address and mapping a locale to a language. An Engine object stands for one run of
 * the program, and preferences pass between runs through a JSON file. The folders are set before
 * an engine is made.
 */
#include <gtest/gtest.h>

#include <thread>

#include "base/files.h"
#include "engine/engine.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace kest::test {
namespace {

using engine::Application;
using engine::Preferences;

class DesktopPlatform : public testing::Test {
 protected:
  DesktopPlatform() { Application::set_folders("/opt/game/", data.path().string()); }

  LogCapture log;
  TempFolder data;
};

// The inner block ends the first run, because the second must read what the first left on disk.
// Setting a value writes no file until save, and the name set after save still arrives, so the
// engine's end writes too. The volume is a whole number stored as a float and must stay one:
// asking for it as an int gives the fallback 7.
TEST_F(DesktopPlatform, PreferencesOutlastTheRunAndKeepTheirKinds) {
  {
    const engine::Engine first_run;
    Preferences::set_int("level", 3);
    Preferences::set_float("volume", 1);
    EXPECT_EQ(Preferences::get_int("level"), 3);
    EXPECT_FALSE(std::filesystem::exists(data / "preferences.json"));
    EXPECT_TRUE(Preferences::save());
    EXPECT_TRUE(std::filesystem::exists(data / "preferences.json"));
    Preferences::set_string("name", "名\"");
  }
  const engine::Engine second_run;
  EXPECT_EQ(Preferences::get_int("level"), 3);
  EXPECT_EQ(Preferences::get_float("volume"), 1);
  EXPECT_EQ(Preferences::get_string("name"), "名\"");
  EXPECT_EQ(Preferences::get_int("volume", 7), 7);
}

TEST_F(DesktopPlatform, DamagedPreferencesAreNamedAndSetAside) {
  write_file(data / "preferences.json", "{\"level\": ");
  const engine::Engine run;
  EXPECT_EQ(Preferences::get_int("level", 7), 7);
  EXPECT_EQ(log.take_errors("preferences.json is damaged"), 1);
  // Saving new values must not cost the player the unreadable old file, which is kept under
  // another name.
  Preferences::set_int("level", 1);
  Preferences::save();
  EXPECT_EQ(read_file(data / "preferences.json.damaged"), "{\"level\": ");
}

TEST_F(DesktopPlatform, AddressReachesTheOpenerAsOneArgument) {
  // The script prints a bar after each argument and renames its output when complete, so the
  // waiting loop below cannot read half a file. A single bar at the end proves that neither the
  // space nor the shell characters split or changed the address.
  write_file(data / "opener", "#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.part\" && mv \"$0.part\" \"$0.out\"\n");
  std::filesystem::permissions(data / "opener", std::filesystem::perms::owner_all);
  Application::url_opener = data / "opener";
  // Text that an opener could take for an option is refused and logged.
  EXPECT_FALSE(Application::open_url("--help"));
  EXPECT_EQ(log.take_errors("--help"), 1);
  ASSERT_TRUE(Application::open_url("https://localhost/a b;$(c)"));
  while (!std::filesystem::exists(data / "opener.out")) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(read_file(data / "opener.out"), "https://localhost/a b;$(c)|");
}

// The encoding after the dot is ignored, and for Chinese the region decides between the two
// scripts. The plain C locale counts as English.
TEST_F(DesktopPlatform, LanguageFollowsTheLocale) {
  using enum DeviceLanguage;
  const std::pair<const char*, DeviceLanguage> cases[] = {
      {"C.UTF-8", English},          {"de_AT", German}, {"vi_VN", Vietnamese}, {"zh_CN.UTF-8", ChineseSimplified},
      {"zh_TW", ChineseTraditional}, {"tlh", Unknown}};
  for (const auto& [locale, language] : cases) EXPECT_EQ(engine::language_of_locale(locale), language) << locale;
}

}  // namespace
}  // namespace kest::test
