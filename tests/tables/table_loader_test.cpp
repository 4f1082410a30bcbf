/*
 * Loads the sample's tables through a started client, once from JSON and once from the binary
 * form, with two broken files among them. The errors must be logged once each, and the loaded rows
 * must equal those read from the source JSON. A separate test follows the player's language into
 * the log and the preferences.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "engine/platform/preferences.h"
#include "pack/table_assets.h"
#include "pack/zip_writer.h"
#include "support/client_test.h"
#include "support/packed_content.h"
#include "tables/all_tables.h"
#include "tables/language_config.h"

namespace kest {
namespace {

using namespace setting;

// The parameter is the launch setting `binary_setting`.
class TableLoader : public test::ClientTest, public testing::WithParamInterface<bool> {
 protected:
  static const char* settings() {
    return GetParam() ? R"({"binary_setting_": true})" : R"({"binary_setting_": false})";
  }
  static pack::TableAssets sample_tables() { return pack::table_assets(pack::read_source_tree(KEST_SAMPLE_SOURCE)); }
};

INSTANTIATE_TEST_SUITE_P(Tables, TableLoader, testing::Bool(),
                         [](const auto& form) { return form.param ? "Binary" : "Json"; });

TEST_P(TableLoader, LoadsAllOfTheSampleAndACorruptTableCostsOneError) {
  const pack::TableAssets source = sample_tables();
  pack::Files assets = GetParam() ? source.binary : source.json;
  ASSERT_EQ(assets.size(), 22U);
  // Two bytes are too few for a binary record, and 0x7F cannot begin a JSON text, so this fails in
  // both forms.
  assets["Assets/Table/buff_0_gen.bytes"] = "\x7f{";
  // Without a number before "gen" the name itself is turned down, which gives a different error.
  assets["Assets/Table/buff_gen.bytes"] = "";
  const test::PackedContent content({}, test::PackedContent::kOverSample);
  // This overwrites the bundle in the test's own package, before start reads it; the shared sample
  // stays as it is.
  write_file(content.bundle_file(GetParam() ? "qv_batchedbytesgroup_table_binary.bundle"
                                            : "qv_batchedbytesgroup_table.bundle"),
             pack::write_zip(assets));
  options.package = content.folder();
  start(settings());

  EXPECT_EQ(log.take_errors("LoadTable Error, path = buff_0_gen"), 1);
  EXPECT_EQ(log.take_errors("match fail, path: buff_gen"), 1);
  for_each_table([&]<class T>(const T&) {
    // The client's rows are kept as text, because the table is then emptied and filled again from
    // JSON.
    const std::string loaded = T::GetTableJson();
    T::data.clear();
    T::LoadTable(source.json.at("Assets/Table/" + T::table_name() + "_1_gen.json"));
    EXPECT_EQ(loaded, T::GetTableJson()) << T::table_name();
  });
  quit();
}

using Language = test::ClientTest;

TEST_F(Language, IsStoredAndToldToThePlatformWhileTextsStayChinese) {
  using engine::DeviceLanguage;
  start();
  EXPECT_EQ(LanguageConfig::player_language(), DeviceLanguage::English);
  EXPECT_EQ(Table::get_current_language_type(), DeviceLanguage::Chinese);
  LanguageConfig::set_current_language_type(DeviceLanguage::ChineseTraditional);
  // count takes in the whole log so far, not just the entries of the last call.
  EXPECT_EQ(log.count("OnSwitchLan===>en"), 2);
  LanguageConfig::set_current_language_type(DeviceLanguage::ChineseSimplified);
  EXPECT_EQ(log.count("OnSwitchLan===>zh-CN"), 1);
  EXPECT_EQ(engine::Preferences::get_int("Player_Language_"), 40);
}

}  // namespace
}  // namespace kest
