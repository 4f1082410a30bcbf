/*
 * Checks how the text of a table cell becomes maps, lists, pairs and the fields of an object. The
 * first tests call the parsers directly and compare what comes out of well-formed and odd cells.
 * The last one sends a whole cell through field assignment, where a bad entry must log an error
 * and leave the other entries in force.
 */
#include <gmock/gmock.h>

#include "base/describe.h"
#include "battle/unit/stat_keys.h"
#include "skills/factory/create.h"
#include "support/engine_test.h"

namespace kest::test {
namespace {

using CellGrammarTest = EngineTest;
using testing::ElementsAre;
using testing::IsEmpty;

// A repeated key keeps its place and takes the last value. An empty value survives before a comma
// but not at the end, while a trailing comma adds an entry with an empty key. Braces shield a
// comma only when they open the value: {y,z} after x is cut at the comma. The outer characters are
// dropped whatever they are, as [a=1] shows, and unbalanced braces give no entries at all.
TEST_F(CellGrammarTest, MapCells) {
  const std::pair<const char*, const char*> cases[] = {
      {"{a=1,b=2,a=3}", "a:3|b:2|"},
      {"{k={a=1,{b}},z=1}", "k:{a=1,{b}}|z:1|"},
      {"{a=,b=2}", "a:|b:2|"},
      {"{a=1,b=}", "a:1|"},
      {"{a=1,}", "a:1|:|"},
      {"{,k=1,,m=2}", "k:1|m:2|"},
      {"{ a = 1 }", " a : 1 |"},
      {"{a=b=c,d=e={f}}", "a:bc|d:e{f}|"},
      {"{k=x{y,z}}", "k:x{y|"},
      {"[a=1]", "a:1|"},
      {"{a={open}", ""},
      {"{abc}", ""},
      {"{}", ""},
      {"{", ""},
      {"", ""},
  };
  for (const auto& [cell, expected] : cases) {
    std::string entries;
    for (const auto& [key, value] : Create::parse_misc(cell)) entries += key + ":" + value + "|";
    EXPECT_EQ(entries, expected) << cell;
  }
}

// An empty pair of braces still gives one empty string, whereas text without braces gives no list.
// Blends flatten the inner braces and keep a space, but log it.
TEST_F(CellGrammarTest, ListsBlendsAndPairs) {
  EXPECT_THAT(Create::parse_comma_list("{a,,b}"), ElementsAre("a", "", "b"));
  EXPECT_THAT(Create::parse_comma_list("{}"), ElementsAre(""));
  EXPECT_THAT(Create::parse_comma_list("x"), IsEmpty());
  EXPECT_EQ(Create::parse_comma_dict("{A,A,B}").size(), 2u);
  EXPECT_THAT(Create::parse_blend("{{1,2},{3}}"), ElementsAre("1", "2", "3"));
  EXPECT_THAT(Create::parse_blend("{1, 2}"), ElementsAre("1", " 2"));
  EXPECT_EQ(log.take_errors("[Create](parse_blend) have space! @1, 2"), 1);

  // The pair with a space in it is skipped, so Smoke moves up to index 1.
  const auto pairs = Create::regex_two_string_units("{Fire,Chest}{Ice, Head}{Smoke,Head}");
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(pairs[1].str1 + pairs[1].str2, "SmokeHead");
}

// The numbers and switches start at 7 and true, so a field left alone by a failed entry can be
// told from one set to 0 or false.
class Filled : public Object {
 public:
  float speed = 7;
  int count = 7;
  bool on = true, off = true;
  std::string text;
  BoolStatsEnum flag{}, numbered{};
  std::vector<float> times;
  Vector3 place;
  KEST_FIELDS(speed, count, on, off, text, flag, numbered, times, place);
};

TEST_F(CellGrammarTest, ABadEntryIsReportedAndTheOthersStillCount) {
  register_class<Filled>("Filled");
  const auto filled = std::static_pointer_cast<Filled>(Create::create_script("Filled"));
  // The word true is refused for a bool, so `on` merely keeps its default, while 2 is accepted and
  // gives false. Names are matched with their case, so Text is not `text`. An enum takes a name or
  // a number, and a bad list element becomes 0 without shifting the others.
  Create::set_obj_fields(
      *filled, "{speed=fast,count=1.5,on=true,off=2,Text=a,text={x,y},flag=IsStun,numbered=3,times={1.5,x,2},place=1}");
  for (const char* report :
       {"@Filled float error! @speed", "@Filled int error! @count", "@Filled bool error! @on",
        "@Filled no find field @Text", "(parse_float) error! x", "@Vector3 not basic field @place"}) {
    EXPECT_EQ(log.take_errors(report), 1) << report;
  }
  EXPECT_EQ(std::tuple(filled->speed, filled->count, filled->on, filled->off), std::tuple(7.0f, 7, true, false));
  EXPECT_EQ(filled->text, "{x,y}");
  EXPECT_EQ(filled->flag, BoolStatsEnum::IsStun);
  EXPECT_EQ(filled->numbered, BoolStatsEnum::IsInvincible);
  EXPECT_THAT(filled->times, ElementsAre(1.5f, 0, 2));
}

}  // namespace
}  // namespace kest::test
