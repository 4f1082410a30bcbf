/*
 * Feeds small invented tables to the table classes as JSON, bytes and Lua, and checks the rows,
 * their order, the lookups built on them and the errors logged. Rows and cached values are static,
 * so within a test the order of the loads matters: later checks often rely on rows from an earlier
 * load. Two templates invent content from the column types, so that the comparison of the two
 * forms covers each table without a list of its columns.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "base/json.h"
#include "support/allocations.h"
#include "support/engine_test.h"
#include "support/lua_test.h"
#include "tables/all_tables.h"
#include "tables/mat_render_info.h"
#include "tables/settings_extension.h"

namespace kest {
namespace {

using namespace setting;
using engine::DeviceLanguage;
using testing::ElementsAre;
using testing::HasSubstr;

class Tables : public test::EngineTest {};

// A cell of each kind that is not the column's default, and differs from its neighbours.
template <class Cell>
Value invented_cell(int serial) {
  // The text grows by ten letters with each serial and ends in a character of three bytes. Serial
  // 13 gives 133 bytes, which is more than a length prefix of one byte can hold, as that ends at
  // 127.
  const std::string text = std::string(static_cast<std::size_t>(serial) * 10, 'x') + "文";
  if constexpr (std::is_same_v<Cell, bool>) return true;
  if constexpr (std::is_same_v<Cell, std::int32_t>) return -serial;
  if constexpr (std::is_same_v<Cell, float>) return static_cast<float>(serial) + 0.1f;
  if constexpr (std::is_same_v<Cell, std::vector<float>>) return Value(ValueList{0.5f, static_cast<float>(serial)});
  if constexpr (std::is_same_v<Cell, std::vector<std::string>>) return Value(ValueList{text, ""});
  return text;
}

template <class T>
std::string invented_table() {
  ValueMap rows;
  int serial = 0;
  // These keys are in neither numeric nor text order, so a load that sorted its rows would be
  // noticed. They suit tables keyed by number and by text.
  for (const char* key : {"7", "-3", "5"}) {
    ValueMap cells;
    const typename T::DataStruct model;
    for_each_field(model, [&]<class Cell>(std::string_view column, const Cell&) {
      // The serial runs on through all three rows, so that, booleans aside, swapped columns or
      // rows differ.
      cells.emplace_back(column, invented_cell<Cell>(++serial));
    });
    rows.emplace_back(key, Value(std::move(cells)));
  }
  return to_json(Value(std::move(rows)));
}

TEST_F(Tables, BothFormsGiveEqualRowsInEqualOrder) {
  EXPECT_EQ(Table::names().size(), 22U);
  for_each_table([]<class T>(const T&) {
    SCOPED_TRACE(T::table_name());
    const std::string json = invented_table<T>();
    T::LoadTable(json);
    // Moving the rows out leaves the table empty, so the binary load cannot pass on rows left by
    // the JSON load.
    const auto from_json = std::exchange(T::data, {});
    T::LoadBinaryTable(Table::json_to_binary(T::table_name(), json));
    ASSERT_EQ(T::data.size(), 3U);
    auto other = T::data.begin();
    auto source = parse_json(json).entries();
    for (std::size_t i = 0; const auto& [key, row] : from_json) {
      EXPECT_EQ(key, other->first);
      EXPECT_EQ(to_json(to_value(row)), to_json(source[i].second));
      // This moves both other and i on to the next row, so it must stay the last use of them in
      // the loop.
      EXPECT_EQ(to_json(to_value(other++->second)), to_json(source[i++].second));
    }
  });
}

TEST_F(Tables, TheBinaryFormIsTheseBytesAndBadOnesKeepTheEarlierRows) {
  // Fixed bytes catch a change made to the writer and the reader alike, which a round trip would
  // miss.
  const Bytes row = {2, 0, 0, 0, 2, 'i', 'd', 2, 0, 0, 0, 10, 0, 0, 0, 0, 0, 0, 0x3F, 0, 0, 0x80, 0xBF};
  EXPECT_EQ(
      Table::json_to_binary("robot_click", R"({"2": {"desc": "id", "Id": 2, "click": 10, "dcce": 0.5, "acce": -1}})"),
      row);

  const Bytes good = {1, 'a', 1, 0xFF, 0, 0, 1, 0, 0, 0, 1, 's', 0, 0, 0, 0, 0, 0, 0, 0};
  const Bytes bad_endings[] = {
      {1, 'b', 0},                                  // ends inside the record
      {0x80, 0x80, 0x80, 0x80, 0x80, 0},            // a length of six bytes
      {0xFF, 0xFF, 0xFF, 0xFF, 0x0F},               // a negative length
      {1, 'b', 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF},    // a negative count
      {1, 'b', 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 0}  // a count that would take 64 GB
  };
  // Each ending follows a complete record, which has been stored by the time that the load throws
  // and must stay. Clearing the table first makes sure that the row is not left from the round
  // before.
  for (const Bytes& ending : bad_endings) {
    skill_preview::data.clear();
    Bytes bytes = good;
    bytes.insert(bytes.end(), ending.begin(), ending.end());
    EXPECT_THROW(skill_preview::LoadBinaryTable(bytes), FormatError);
    ASSERT_EQ(skill_preview::data.size(), 1U);
    // Text that is not valid UTF-8 does not fail the load; it is read as the replacement
    // character.
    EXPECT_EQ(skill_preview::pkg["a"]->Id, "\uFFFD");
    EXPECT_THAT(skill_preview::pkg["a"]->OwnSkill, ElementsAre("s"));
  }
}

TEST_F(Tables, JsonIsMatchedByNameAndFailsAsAWhole) {
  // The key is read as the number 2 despite its spaces and sign. nextlv finds NextLv whatever its
  // case, while _Desc and other match no column and are passed over.
  style::LoadTable(R"({" +2 ": {"nextlv": 5, "_Desc": "no", "other": 1}, "1": {"Desc": "text"}})");
  const style::Row kept = style::pkg[2];
  EXPECT_EQ(kept->NextLv, 5);
  EXPECT_EQ(kept->Desc.text(), "");

  // The first three begin with a good row 3. Its absence afterwards shows that nothing is stored
  // until the whole text has been read, unlike in the binary form.
  for (const char* bad :
       {R"({"3": {}, "x": {}})", R"({"3": {}, "4": {"Id": 1.5}})", R"({"3": {}, "4": 1})", "[]", "{"}) {
    EXPECT_THROW(style::LoadTable(bad), FormatError) << bad;
  }
  EXPECT_FALSE(style::pkg[3]);

  // A load adds to the table: row 2 is replaced at its place in front, and row 1 from the first
  // load is still there for the checks below. The handle kept from before holds on to the old row
  // with its 5.
  style::LoadTable(R"({"2": {"NextLv": 6}})");
  EXPECT_EQ(kept->NextLv, 5);
  EXPECT_EQ(style::data.begin()->second->NextLv, 6);

  // Desc holds a text id that is looked up when it is read, so a translation loaded only now still
  // shows in row 1.
  TranslateLan::LoadTable(R"({"text": {"ChineseText": "shown"}})");
  EXPECT_THAT(style::GetTableJsonByKey("1"), testing::EndsWith("  \"Attenuatio\": 0,\n  \"Desc\": \"shown\"\n}"));
  EXPECT_EQ(style::GetTableJsonByKey("12"), "null");
  EXPECT_THROW(style::GetTableJsonByKey("12a"), FormatError);
  // LoadTable threw on this same text above, but the call by name lets no exception out.
  Table::LoadTableFromJson("Style", "{");
  EXPECT_EQ(Table::GetTableJson("Style"), "");
}

TEST_F(Tables, TextIdsResolve) {
  // An id is split at its colons into a key and arguments. With k:x:y, x fills <#1> and y fills
  // <#2>, and the stored /n becomes a line break. <#0> is the key itself. An argument that looks
  // like a mark is not filled in again, and a mark without a usable argument stays as it is.
  TranslateLan::LoadTable(R"({"k": {"ChineseText": "A<#1>B/n<#2>"}, "own": {"ChineseText": "<#0> <#3> <#１>"},
                              "both": {"ChineseText": "中", "EnglishText": "en"}})");
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {"no/nkey", "no/nkey"},
      {"no:key", "no:key"},
      {"k", "A<#1>B\n<#2>"},
      {"k:x:y", "AxB\ny"},
      {"k:<#2>:/n", "A<#2>B\n\n"},
      {"k::", "AB\n"},
      {"own:a", "own <#3> <#１>"},
      {"both", "en"},
  };
  for (const auto& [id, text] : cases) EXPECT_EQ(TranslateLan::get_translate_language(id), text);
  // The unknown id without a colon logs nothing; only the one with a colon does, and both come
  // back unchanged.
  EXPECT_EQ(log.take_errors(" get_translate_language_base no no:key not found"), 1);
  EXPECT_EQ(log.take_errors("<#3> failed!!!"), 1);
  EXPECT_EQ(log.take_errors("<#１> to int failed"), 1);

  Messages::LoadTable(R"({"-1": {"showText": "both"}})");
  // The English text is used until the language is set. A row that has only Chinese falls back to
  // it, as k does above. Simplified Chinese takes the Chinese text, and Traditional Chinese the
  // English one.
  EXPECT_EQ(TranslateLan::get_curName_tex("logo"), "logo_English");
  Table::set_current_language_type(DeviceLanguage::ChineseSimplified);
  EXPECT_EQ(Messages::text(Messages::EMessageID::FAIL), "中");
  EXPECT_EQ(TranslateLan::get_curName_tex("logo"), "logo");
  Table::set_current_language_type(DeviceLanguage::ChineseTraditional);
  EXPECT_EQ(MessagesExtension::get_data_text(Messages::pkg, -1), "en");
  // For a missing row this lookup gives an empty text, where Messages::text throws.
  EXPECT_EQ(MessagesExtension::get_data_text(Messages::pkg, 224), "");
  EXPECT_THROW(Messages::text(Messages::EMessageID::BE_INTERRUPT), IndexError);
  EXPECT_EQ(MessagesExtension::get_ukey_int("BATTLE_LOSE_TIP4"), 421);
  // Only names are looked up, so the digits of a valid id count as unknown.
  EXPECT_EQ(MessagesExtension::get_ukey_int("421"), -1000000);
}

TEST_F(Tables, ParametersAreParsedOnceAndFailuresReportedEachTime) {
  using Settings = SettingsExtension;
  // The number may have spaces, a sign and a thousands comma. The list is split at its commas
  // alone, so " b" keeps its space and the last comma leaves an empty item.
  func_para::LoadTable(R"({"one": {"Value": " +1 "}, "real": {"Value": "1,000.5"}, "list": {"Value": "[a, b,]"}})");
  func_para_order::LoadTable(R"({"one": {"Value": "2"}})");
  EXPECT_EQ(Settings::get_func_para_int(func_para::pkg, "one"), 1);
  EXPECT_EQ(Settings::get_func_para_int(func_para_order::pkg, "one"), 2);
  EXPECT_TRUE(Settings::get_func_para_bool(func_para::pkg, "one"));
  EXPECT_FALSE(Settings::get_func_para_bool(func_para_order::pkg, "one"));
  EXPECT_EQ(Settings::get_func_para_float(func_para::pkg, "real"), 1000.5f);
  EXPECT_THAT(*Settings::get_func_para_list_string(func_para::pkg, "list"), ElementsAre("a", " b", ""));

  // 1,000.5 is no integer, so both calls give 0 and log an error; the failure is not remembered.
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Settings::get_func_para_int(func_para::pkg, "real"), 0);
  EXPECT_EQ(log.take_errors("get_func_para error: real, func_para.DataStruct!"), 2);
  EXPECT_FALSE(Settings::get_func_para_list_string(func_para::pkg, "absent"));
  EXPECT_EQ(Settings::get_func_para_string(func_para::pkg, "absent"), "");
  EXPECT_EQ(log.take_errors("get_func_para error: absent, !"), 2);

  // The table now says 9, but the value parsed earlier is still returned, and without an
  // allocation. The count is read right before and after the call, so nothing that allocates may
  // come between.
  func_para::LoadTable(R"({"one": {"Value": "9"}})");
  const std::size_t allocations = test::allocation_count();
  const std::int32_t cached = Settings::get_func_para_int(func_para::pkg, "one");
  EXPECT_EQ(test::allocation_count(), allocations);
  EXPECT_EQ(cached, 1);
}

TEST_F(Tables, LaddersFindTheirLevels) {
  using Settings = SettingsExtension;
  const auto id = [](const auto& row) { return row ? row->Id : 0; };
  // These two need empty tables, so they come before the first load.
  EXPECT_FALSE(Settings::get_style(5, nullptr));
  EXPECT_FALSE(Settings::get_robot_click(5)[0]);

  // The rows are out of order and overlap: 2 covers 100 to 300, and 3 covers 250 to 600.
  style::LoadTable(R"({"3": {"Id": 3, "PreviousLv": 250, "NextLv": 600}, "1": {"Id": 1, "PreviousLv": 1, "NextLv": 100},
                       "2": {"Id": 2, "PreviousLv": 100, "NextLv": 300}})");
  // A range includes its lower end but not its upper one, so 100 belongs to 2. Of two that fit
  // 260, the lower is taken. 1000 is past the end and stays at the last, while 0.5 and NAN find
  // none, which id turns into 0.
  for (const auto& [value, level] :
       {std::pair{0.5f, 0}, {50, 1}, {100, 2}, {260, 2}, {599.5f, 3}, {1000, 3}, {NAN, 0}}) {
    EXPECT_EQ(id(Settings::get_style(value, nullptr)), level) << value;
  }
  // 260 also lies within the row that is passed in, so that one is kept.
  EXPECT_EQ(id(Settings::get_style(260, style::pkg[3])), 3);
  EXPECT_EQ(id(Settings::first_style), 1);
  EXPECT_EQ(id(Settings::get_prev_style(Settings::get_last_style())), 2);

  robot_click::LoadTable(R"({"3": {"Id": 3, "click": 20}, "1": {"Id": 1, "click": 0}, "2": {"Id": 2, "click": 10}})");
  // The steps begin at 0, 10 and 20, so 15 has reached the second and has the third ahead.
  // Anything below the first, and NAN, counts as the first; past the last there is no next row.
  for (const auto& [count, reached, next] :
       {std::tuple{-5.0f, 1, 2}, {NAN, 1, 2}, {10, 2, 3}, {15, 2, 3}, {25, 3, 0}}) {
    const auto rows = Settings::get_robot_click(count);
    EXPECT_EQ(std::pair(id(rows[0]), id(rows[1])), std::pair(reached, next)) << count;
  }
}

TEST_F(Tables, EffectsAndMaterialsAreFoundByName) {
  sfx_info::LoadTable(R"({"1": {"Id": 1, "name": "hit"}, "2": {"Id": 2, "name": "hit"}})");
  // Of two rows with the same name, the later one is found.
  EXPECT_EQ(sfx_info::get_id("hit"), 2);
  EXPECT_EQ(sfx_info::get_id("miss"), 0);
  EXPECT_EQ(log.take_errors("[miss]"), 1);
  EXPECT_EQ(mat_render_info::data().at("Glow_100_03_10").index, -32739);
}

TEST_F(Tables, ScriptsReadRowsWithoutCopyingTheTable) {
  lua::Environment scripts;
  TranslateLan::LoadTable(R"({"id": {"ChineseText": "shown"}})");
  Messages::LoadTable(R"({"694": {"showText": "id"}})");
  unit::LoadTable(R"({"z": {"Name": "id", "SkillList": ["cut"]}, "a": {}})");
  robot_click::LoadTable(R"({"1": {"click": 4}})");
  func_para::LoadTable(R"({"COMMUNITY_REWARDS": {"Value": "2.5"}})");
  // pairs must follow the order of loading: z comes before a, whose name is empty, which gives
  // "zshowna", and the colours give "312". A count of 9 has reached the step at 4 and has none
  // after it, so the second bracket is nil.
  EXPECT_TRUE(test::runs(scripts, R"(
    local row = Kest.unit.pkg["z"]
    assert(row.Name == "shown" and row.SkillList[1] == "cut" and Kest.unit.data["absent"] == nil)
    local keys = ""
    for key, each in pairs(Kest.unit.data) do keys = keys .. key .. each.Name end
    assert(keys == "zshowna", keys)
    Kest.color.LoadTable('{"3": {}, "1": {}, "2": {}}')
    local ids = {}
    for id in pairs(Kest.color.data) do ids[#ids + 1] = id end
    assert(table.concat(ids) == "312")
    assert(Kest.Messages.OUT_OF_RANK == "shown" and Kest.Messages.EMessageID.OUT_OF_RANK == 694)
    assert(Kest.SettingsExtension.get_func_para_float(Kest.func_para.pkg, Kest.func_para.COMMUNITY_REWARDS) == 2.5)
    assert(Kest.func_para.pkg[Kest.func_para.COMMUNITY_REWARDS].Value == "2.5")
    assert(Kest.func_para.data.WAIT_TO_FIGHT == nil and Kest.TranslateLan.pkg["data"] == nil)
    assert(Kest.TranslateLan.pkg:Item("Count") == nil and Kest.TranslateLan.data.Count == 1)
    local brackets = {}
    Kest.SettingsExtension.get_robot_click(9, brackets)
    assert(brackets[1].click == 4 and brackets[2] == nil)
    assert(Kest.SettingsExtension.get_prev_style(nil) == nil)
  )"));
  EXPECT_THAT(test::error_of(scripts, "Kest.unit.pkg['z'].Model = 1"), HasSubstr("read-only"));

  for (int id = 0; id < 5000; ++id) style::data.set(id, std::make_shared<StyleRow>());
  // The count starts after the table has been filled. Copying 5000 rows would take more than 1000
  // allocations, so staying below that shows that the rows are read in place.
  const std::size_t allocations = test::allocation_count();
  EXPECT_TRUE(test::runs(scripts, "assert(Kest.style.data[4999] and Kest.style.pkg[1])"));
  EXPECT_LT(test::allocation_count() - allocations, 1000U);
}

}  // namespace
}  // namespace kest
