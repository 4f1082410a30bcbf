/*
 * Builds packages from small source trees held in memory and checks the bundle contents, the
 * manifest and the errors raised for bad sources. A source maps paths to text; build_package turns
 * it into a Package, and entry() reads one file back out of a named bundle. The first and last
 * tests work on folders instead, through PackedContent. The table test loads into the global
 * setting::color data, so one load's rows stay there until they are cleared.
 */
#include "pack/package.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "base/scramble.h"
#include "engine/assets/zip_reader.h"
#include "support/packed_content.h"
#include "tables/presentation_tables.h"

namespace kest::pack {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string entry(const Package& package, const std::string& bundle, const std::string& path) {
  return engine::ZipReader::from_memory(package.bundles.at(bundle))->read(path);
}

TEST(Packer, TheSameSourceGivesTheSameBytes) {
  const test::PackedContent again({}, test::PackedContent::kOverSample);
  EXPECT_TRUE(read_source_tree(again.folder()) == read_source_tree(test::sample_package()));
}

TEST(Packer, BundlesDependOnWhatTheirAssetsReferTo) {
  const Package package = build_package({
      {"Assets/A/one.prefab", R"({"template": "Assets/B/two.prefab"})"},
      {"Assets/B/two.prefab", R"({"template": "Assets/B/three.prefab"})"},
      {"Assets/B/three.prefab", "{}"},
      {"pack.json", R"({"hot_load": ["Assets/B"]})"},
  });
  const auto& items = package.manifest.bundles_;
  ASSERT_EQ(items.size(), 2);
  // The first bundle's prefab refers to one in Assets/B, which makes the second bundle a
  // dependency. The reference from two.prefab to three.prefab stays inside its own bundle and so
  // adds none.
  EXPECT_THAT(items[0].depends_, ElementsAre("qv_assets_b.bundle"));
  EXPECT_THAT(items[1].depends_, ElementsAre());
  EXPECT_THAT(items[1].assets_, ElementsAre("Assets/B/three.prefab", "Assets/B/two.prefab"));
  EXPECT_FALSE(items[0].is_hot_load());
  EXPECT_TRUE(items[1].is_hot_load());
}

TEST(Packer, ScriptsAreScrambledWhenTheLaunchConfigurationSaysSo) {
  Files source = {{"lua/UI/Login.lua", "return 'a script'"}};
  // The source is captured by reference, so each call packs it as it stands then, including the
  // launch configuration added below. The script's path is lowercased on the way in.
  const auto packed = [&] {
    return entry(build_package(source), "qv_batched_lua.bundle", "Assets/lua/ui/login.lua.bytes");
  };
  EXPECT_EQ(packed(), "return 'a script'");
  source["builtin/initconf.json"] = R"({"is_luac_bytes_": true})";
  EXPECT_NE(packed(), "return 'a script'");
  // Scrambling is its own inverse: a second pass gives back the plain text.
  EXPECT_EQ(scramble_script(packed()), "return 'a script'");
}

TEST(Packer, ATablesFilesAreJoinedInBothForms) {
  const Package package = build_package({
      {"tables/color.json", R"({"//": "a comment", "5": {"r": 1}})"},
      {"tables/color/more.json", R"({"2": {"g": 0.5}})"},
  });
  setting::color::LoadBinaryTable(
      as_bytes(entry(package, "qv_batchedbytesgroup_table_binary.bundle", "Assets/Table/color_1_gen.bytes")));
  // Rows 5 and 2 come from different files. The "//" key is a comment and must not count as a
  // third row.
  EXPECT_EQ(setting::color::data.size(), 2);
  EXPECT_EQ(setting::color::pkg[2]->g, 0.5f);
  const std::string from_binary = setting::color::GetTableJson();
  // Without this, rows left by the binary form could make the comparison below pass even if the
  // JSON form loaded nothing.
  setting::color::data.clear();
  setting::color::LoadTable(entry(package, "qv_batchedbytesgroup_table.bundle", "Assets/Table/color_1_gen.json"));
  EXPECT_EQ(setting::color::GetTableJson(), from_binary);
}

TEST(Packer, ABadSourceIsNamed) {
  // Each source is paired with a part of the message it must raise. The two Lua files differ only
  // in case, so their lowercased paths in the bundle would collide.
  const std::vector<std::pair<Files, std::string>> cases = {
      {{{"Assets/a.prefab", R"({"template": "Assets/b.prefab"})"}}, "Assets/a.prefab: there is no asset Assets/b"},
      {{{"Assets/a.prefab", R"({"template": "builtin/b.prefab"})"}, {"builtin/b.prefab", "{}"}}, "another top folder"},
      {{{"tables/colour.json", "{}"}}, "tables/colour.json: "},
      {{{"tables/color/a.json", R"({"1": {"r": "red"}})"}}, "tables/color/a.json: "},
      {{{"tables/color.json", R"({"1": {}})"}, {"tables/color/b.json", R"({"1": {}})"}}, "also in tables/color.json"},
      {{{"lua/A.lua", ""}, {"lua/a.lua", ""}}, "lua/a.lua: "},
      {{{"Assets/ui.bank.json", R"({"event:/a": {"file": "a.wav"}})"}}, "there is no file Assets/a.wav"},
      {{{"pack.json", R"({"offset": 256})"}}, "pack.json: "},
  };
  for (const auto& each : cases) {
    EXPECT_THAT([&] { build_package(each.first); }, testing::ThrowsMessage<FormatError>(HasSubstr(each.second)));
  }
}

TEST(Packer, RepackingRemovesOnlyStaleBundles) {
  const test::PackedContent content(Files{{"Assets/Old/a.txt", "a"}});
  // A file the packer did not write must survive the repacking, while the bundle of the vanished
  // Assets/Old folder must go.
  write_file(content.bundle_file("notes.txt"), "mine");
  write_package(build_package({{"Assets/New/a.txt", "a"}}), content.folder());
  EXPECT_FALSE(std::filesystem::exists(content.bundle_file("qv_assets_old.bundle")));
  EXPECT_TRUE(std::filesystem::exists(content.bundle_file("qv_assets_new.bundle")));
  EXPECT_TRUE(std::filesystem::exists(content.bundle_file("notes.txt")));
}

}  // namespace
}  // namespace kest::pack
