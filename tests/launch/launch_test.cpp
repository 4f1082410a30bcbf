/*
 * Tests the start-up layer: configuration and texts read from a data folder or a package, the
 * stored resource version, address formats, log files and access to types by name. Each test runs
 * on a fixture that points the application at a temporary data folder and, after install(), at a
 * package built from in-memory files. Documents are put in place before the first setting or text
 * is read, and the getters then show which source won. Errors a test provokes are claimed from the
 * log by their text.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "engine/scene.h"
#include "launch/assembly_loader.h"
#include "launch/init_conf.h"
#include "launch/init_log.h"
#include "launch/path_utils.h"
#include "launch/version_helper.h"
#include "support/engine_test.h"
#include "support/packed_content.h"
#include "updater/launch_text.h"

namespace kest::test {
namespace {

using engine::Application;
using engine::Console;
using testing::HasSubstr;
using testing::Not;

class Launch : public EngineTest {
 protected:
  // Members are built before this body runs, so the data folder exists although it is declared
  // further down. Tests without install() rely on finding no documents under /opt/game, and the
  // address test compares against that literal path.
  Launch() { Application::set_folders("/opt/game", data.path().string()); }
  // The optional owns the package, so its folder lasts as long as the test. Both folders are set
  // together, which is why the data folder is passed again.
  void install(SourceFiles files) {
    Application::set_folders(package.emplace(std::move(files)).folder(), data.path().string());
  }

  TempFolder data;
  std::optional<PackedContent> package;
};

TEST_F(Launch, WithoutDocumentsTheDefaultsHold) {
  EXPECT_FALSE(InitConf::patch_on());
  EXPECT_TRUE(InitConf::open_gm());
  EXPECT_EQ(InitConf::qq_group_key(), "");
  // The number after the last dot is expected, or the whole text if it has no dot: "1.2.37" gives
  // 37 and "12" gives 12. Where no number follows, as in "1." or the default text, the result is
  // 0.
  for (const auto& [version, number] : {std::pair{"invalid version", 0}, {"1.2.37", 37}, {"1.", 0}, {"12", 12}}) {
    InitConf::inst().version_ = version;
    EXPECT_EQ(InitConf::svn_version(), number) << version;
  }
  EXPECT_THAT(LaunchText::update_fail_content(), HasSubstr("{1}"));
  EXPECT_EQ(log.count("[LaunchText]not find launchtext: launch_text"), 1);
}

TEST_F(Launch, ExternalConfigurationWinsAsAWhole) {
  install({{"builtin/initconf.json", R"({"version_": "packaged", "open_gm_": false})"}});
  write_file(data / "initconf.json", R"({"login_server_type_": 2, "unknown": 1})");
  // Sources are not merged. The external document sets neither open_gm_ nor version_, and both
  // return to their built-in defaults instead of the packaged values. Its unknown key does no
  // harm.
  EXPECT_TRUE(InitConf::is_cloudserver());
  EXPECT_TRUE(InitConf::open_gm());
  EXPECT_EQ(InitConf::version(), "invalid version");
  EXPECT_THAT(InitConf::inst().to_document(), HasSubstr("\"login_server_type_\": 2"));
}

TEST_F(Launch, BadConfigurationIsLoggedAndTheNextSourceUsed) {
  install({{"builtin/initconf.json", R"({"version_": "packaged"})"}});
  write_file(data / "initconf.json", R"({"patch_on_": true, "patch_port_": "eighty"})");
  // patch_on_ is valid and stands before the port of the wrong type, yet it must not stick: a
  // document that fails halfway leaves nothing behind, and the packaged one is used whole.
  EXPECT_EQ(InitConf::version(), "packaged");
  EXPECT_FALSE(InitConf::patch_on());
  EXPECT_EQ(log.take_errors("initconf.json is ignored"), 1);
}

TEST_F(Launch, TextsFollowTheLanguagePrefix) {
  install({{"builtin/launch_text.json", R"({"title_": "plain"})"},
           {"builtin/launch_text_de.json", R"({"title_": "Titel"})"}});
  // The prefix is assigned through the returned reference. With "de" the text comes from
  // launch_text_de.json although launch_text.json has the same key.
  PathUtils::language_prefix_() = "de";
  EXPECT_EQ(LaunchText::title(), "Titel");
}

TEST_F(Launch, ResourceVersionBelongsToOneProgramVersion) {
  engine::Preferences::set_string("CLIENT_RES_VERSION-1.0", "1.0.9");
  // The preference key ends in the program version, so the value stored for 1.0 is not found under
  // 1.1.
  InitConf::inst().version_ = "1.1";
  EXPECT_EQ(VersionHelper::res_version(), "");
  VersionHelper::update_res_version("1.1.2");
  EXPECT_EQ(VersionHelper::res_version(), "1.1.2");
  // The update must reach the file by itself; nothing here asks for a save.
  EXPECT_THAT(read_file(data / "preferences.json"), HasSubstr(R"("CLIENT_RES_VERSION-1.1": "1.1.2")"));
}

TEST_F(Launch, AddressesResolveToFiles) {
  using enum PathUtils::StoreLocation;
  // Packaged files have an archive address that resolve() turns into a plain path. For external
  // files get_bundle_path gives a path usable as it is, while the www form still has to be
  // resolved.
  EXPECT_EQ(PathUtils::get_bundle_path("x", Package), "jar:file:///opt/game/assets!/assets/x");
  EXPECT_EQ(Application::resolve(PathUtils::get_bundle_path("x", Package)), "/opt/game/assets/x");
  EXPECT_EQ(Application::resolve(PathUtils::get_res_path("x", Package)), "/opt/game/assets/x");
  EXPECT_EQ(PathUtils::get_bundle_path("x", External), data / "x");
  EXPECT_EQ(Application::resolve(PathUtils::get_res_www_path("x", External)), data / "x");
  EXPECT_EQ(InitConst::PROJECT_DIR(), "/opt/game/");
  EXPECT_EQ(PathUtils::format_bundle_path("UI\\Main/\\"), "ui/main");
}

TEST_F(Launch, LogFilesTakeFailuresOnly) {
  InitLog::init_launch_log();
  Console::error("fault 1");
  std::vector<std::string> forwarded;
  // From here failures go to runtime.log and no longer to launch.log, so fault 1 and fault 2 must
  // end up in different files.
  InitLog::init_runtime_log([&](const std::string& entry) { forwarded.push_back(entry); });
  Console::warning("harmless");
  Console::write(engine::LogLevel::Assert, "fault 2");
  Console::exception(Error("fault 3"));
  InitLog::destroy();
  Console::error("fault 4");
  // The console's own log receives all four faults, also the one after destroy(), whichever file
  // is open.
  EXPECT_EQ(log.take_errors("fault"), 4);

  EXPECT_THAT(read_file(data / "launch.log"), testing::AllOf(HasSubstr(":Error:fault 1\n"), Not(HasSubstr("fault 2"))));
  EXPECT_THAT(read_file(data / "runtime.log"),
              testing::AllOf(HasSubstr(":Assert:fault 2\n"), Not(HasSubstr("harmless")), Not(HasSubstr("fault 4"))));
  // The callback gets the exception alone: the assertion is written to runtime.log but not
  // forwarded.
  EXPECT_THAT(forwarded, testing::ElementsAre(HasSubstr(":Exception:fault 3\n")));

  // The folder does not exist, so the file cannot be created. That is reported as an error in the
  // log and must not throw.
  Application::set_folders("/opt/game", (data / "none").string());
  InitLog::init_launch_log();
  EXPECT_EQ(log.take_errors("create launch log file failed!"), 1);
}

TEST_F(Launch, GameCodeIsReachedByName) {
  EXPECT_NE(AssemblyLoader::get_type("KestEngine.Main"), nullptr);
  EXPECT_EQ(AssemblyLoader::invoke_static("Utils", "get_filesize_string", {0}), Value("0.000 kb"));
  EXPECT_EQ(AssemblyLoader::get_singleton("SystemManager"), nullptr);

  engine::Component& camera = require(AssemblyLoader::add_component(engine::Node::create("eye"), "Camera"));
  // The integer 5 is converted to the field's own type, hence the comparison with 5.0f.
  AssemblyLoader::set_component_value(camera, "far_plane", 5);
  EXPECT_EQ(find_type("Camera")->find_field("far_plane")->get(to_value(camera)), Value(5.0f));
  AssemblyLoader::invoke(to_value(camera.node()), "set_active", {false});
  EXPECT_FALSE(camera.is_live());

  // An unknown type or field is logged and otherwise ignored. The namespace counts: Other.Main is
  // not found although KestEngine.Main is.
  EXPECT_EQ(AssemblyLoader::add_component(camera.node(), "Other.Main"), nullptr);
  AssemblyLoader::set_component_value(camera, "none", 1);
  EXPECT_EQ(log.take_errors("not found valid  type Other.Main"), 1);
  EXPECT_EQ(log.take_errors("not found field info none for type Camera"), 1);
}

}  // namespace
}  // namespace kest::test
