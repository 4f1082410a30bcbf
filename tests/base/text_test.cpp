/*
 * Checks the text and file helpers: formatting, number parsing, UTF-8 repair, patterns, JSON and
 * whole-file writes. Most tests run a table of inputs against expected texts or errors, and those
 * that write do so inside a TempFolder.
 */
#include "base/text.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <set>

#include "base/files.h"
#include "base/format.h"
#include "base/json.h"
#include "base/math.h"
#include "base/pattern.h"
#include "support/temp_folder.h"

namespace kest {
namespace {

TEST(Format, WritesEachForm) {
  // Halves round away from zero, so 2.5 becomes 3. The float nearest 1.005 lies slightly below it,
  // yet 1.01 is expected: rounding starts from the short decimal form. A negative number that
  // rounds to zero loses its sign.
  const std::tuple<const char*, Value, const char*> cases[] = {
      {"{0}", 0.1f, "0.1"},
      {"{0}", 2.0f, "2"},
      {"{0}", true, "True"},
      {"{0}", UINT64_MAX, "18446744073709551615"},
      {"{{{0}}}", "x", "{x}"},
      {"{0:f0}", 2.5f, "3"},
      {"{0:f3}", 1.5f, "1.500"},
      {"{0:f4}", -0.00001f, "0.0000"},
      {"{0:F2}", 1.005f, "1.01"},
      {"{0:N2}", -1234567.891, "-1,234,567.89"},
      {"{0:N2}", 100, "100.00"},
      {"{0:0.00}", 3.14159f, "3.14"},
      {"{0:0.##}", 3.0f, "3"},
      {"{0:00}", 7, "07"},
      {"{0:D3}", -7, "-007"},
      {"{0:X2}", 10, "0A"},
      {"{0,3}|{0,-3}|", 1, "  1|1  |"},
  };
  for (const auto& [text, argument, expected] : cases) EXPECT_EQ(format_text(text, argument), expected) << text;
}

TEST(Format, RefusesMalformedTexts) {
  for (const char* text : {"{1}", "{-1}", "{", "}", "{x}", "{0:Q}", "{0,99999}", "{0:F999999}"}) {
    EXPECT_THROW(format_text(text, 1), FormatError) << text;
  }
}

TEST(Text, ParsesWholeFiniteNumbersOnly) {
  EXPECT_EQ(parse_number<int>(" +12 "), 12);
  EXPECT_EQ(parse_number<float>("-.5e1"), -5.0f);
  // 1e99 is finite as a double but too large for a float.
  for (const char* text : {"", "1x", "1,5", "+-1", "nan", "inf", "1e99"})
    EXPECT_FALSE(parse_number<float>(text)) << text;
  EXPECT_FALSE(parse_number<int>("2147483648"));
}

TEST(Text, RepairsBrokenUtf8) {
  // The literal is split because b is a hex digit and would otherwise extend the escape before it.
  // A sequence cut short becomes one replacement character, while C0 and 80 become one each.
  EXPECT_EQ(repair_utf8("语a\xE8\xAF"
                        "b\xC0\x80"),
            "语a\uFFFDb\uFFFD\uFFFD");
}

TEST(Pattern, FindsNamedGroups) {
  // The blank in the second group is no word character, so two matches remain, and \w has to
  // accept letters beyond ASCII.
  const auto matches = Pattern(R"({(?<a>\w+),(?<b>\w+)})").find_all("{Fire,Chest} {a, b}{烟,Head}");
  ASSERT_EQ(matches.size(), 2);
  EXPECT_EQ(matches[1].group("a"), "烟");
  EXPECT_EQ(matches[1].group(2), "Head");
  EXPECT_THROW(Pattern("("), FormatError);
}

TEST(Json, KeepsOrderAndWideIdsAndRefusesBadDocuments) {
  // The id is the largest unsigned 64-bit number, which a double could not hold exactly.
  const std::string text = R"({"z":[1,2.5,null,true],"a":18446744073709551615})";
  EXPECT_EQ(to_json(parse_json(text)), text);
  EXPECT_EQ(to_json(to_value(Vector2{0.1f, 2})), R"({"x":0.1,"y":2.0})");
  EXPECT_THROW(parse_json("{\"a\":}"), FormatError);
  // Deep nesting has to end in an error, not in an exhausted stack.
  EXPECT_THROW(parse_json(std::string(100000, '[')), FormatError);
}

TEST(Files, AFailedWriteLeavesNothingBehind) {
  const test::TempFolder folder;
  write_file(folder / "a/b", "content");
  EXPECT_THROW(write_file(folder / "a", "over a folder"), IoError);
  EXPECT_EQ(read_file(folder / "a/b"), "content");
  // The one entry is the folder "a" itself, so no draft was left beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

// A draft is named after its writer's process.
TEST(Files, AWriteRemovesTheDraftsThatKilledWritersLeftOfItsFile) {
  const test::TempFolder folder;
  const pid_t ended = fork();
  // _exit leaves the child without running the test program's exit handlers. Waiting for it then
  // makes sure that its process id no longer belongs to a process, not even a zombie.
  if (ended == 0) _exit(0);
  waitpid(ended, nullptr, 0);
  const auto draft = [&](const char* file, pid_t writer) { return format_text("{0}.{1}.tmp", file, writer); };
  const std::string names[] = {draft("prefs.json", ended), draft("prefs.json", getpid()),
                               draft("prefs.json", getppid()), draft("other.json", ended), "prefs.json.x.tmp"};
  for (const std::string& name : names) std::ofstream(folder / name) << "half";

  write_file(folder / "prefs.json", "whole");
  std::set<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) left.insert(entry.path().filename());
  // The running writer's draft, another file's, and a name of another form stay.
  EXPECT_EQ(left, (std::set<std::string>{"prefs.json", names[2], names[3], names[4]}));
  EXPECT_EQ(read_file(folder / "prefs.json"), "whole");
}

TEST(Files, KnowsNamesThatLeaveTheirFolder) {
  EXPECT_TRUE(is_safe_relative_path("a/b..c"));
  for (const char* name : {"", "/a", "a/", "a//b", "../a", "a/./b", "a\\b", "a\n"}) {
    EXPECT_FALSE(is_safe_relative_path(name)) << name;
  }
}

}  // namespace
}  // namespace kest
