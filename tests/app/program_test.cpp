/*
 * Runs the kest program as a separate process and judges it by its exit status and the lines it
 * prints. The fixture supplies the package and data folder for each run, and a test that needs its
 * own script writes it into that folder before starting the program. Status 0 stands for an
 * orderly end, 1 for a failed start and 2 for refused arguments.
 */
#include "support/program.h"

#include <gmock/gmock.h>

#include <csignal>

#include "base/files.h"
#include "base/text.h"
#include "support/packed_content.h"

namespace kest::test {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class KestProgram : public testing::Test {
 protected:
  Program run(const std::string& package, std::vector<std::string> more = {}) const {
    more.insert(more.end(), {"--headless", "--package", package, "--data", data.path()});
    return {"kest", more};
  }

  // Whole lines are kept, in their printed order, and the text must be at the very start of a
  // line. An empty result therefore means that no such line was printed.
  static std::vector<std::string> lines_starting(std::string_view text, const std::string& output) {
    std::vector<std::string> lines = split(output, '\n');
    std::erase_if(lines, [&](const std::string& line) { return !line.starts_with(text); });
    return lines;
  }

  // Without a frame limit, so that only the failure can end it.
  void expect_failure(const std::string& package, const std::string& reason) const {
    Program kest = run(package, {"--fixed-step", "0.02"});
    // ElementsAre with one matcher demands exactly one error line, so a second one fails the test
    // even if the first is right.
    EXPECT_THAT(lines_starting("error", kest.output_at_exit(1)),
                ElementsAre(AllOf(testing::StartsWith("error: cannot start: "), HasSubstr(reason))));
  }

  TempFolder data;
};

TEST_F(KestProgram, EndsInOrderAfterItsFramesOrASignal) {
  Program limited = run(sample_package(), {"--fixed-step", "0.02", "--frames", "60"});
  // Exactly these two lines, in this order: a repeated awake or ondestroy would fail.
  EXPECT_THAT(lines_starting("scripts: ", limited.output_at_exit(0)),
              ElementsAre("scripts: awake", "scripts: ondestroy"));
  EXPECT_THAT(lines_starting("error", limited.output()), ElementsAre());

  for (const int signal : {SIGINT, SIGTERM}) {
    Program endless = run(sample_package());
    // Waits until the panel is open, so that the signal meets running scripts, which then have an
    // ondestroy to report.
    ASSERT_TRUE(endless.wait_for_output("ui: opened panel 1"));
    endless.signal(signal);
    EXPECT_THAT(lines_starting("scripts: ondestroy", endless.output_at_exit(0)), testing::SizeIs(1));
  }
}

TEST_F(KestProgram, QuitsCleanlyInAnyFrameOfTheStartUp) {
  // Covers 0 to 13 frames with a new process for each; 0 asks for an end before any frame.
  for (int frames = 0; frames < 14; ++frames) {
    Program kest = run(sample_package(), {"--fixed-step", "0.02", "--frames", std::to_string(frames)});
    EXPECT_THAT(lines_starting("error", kest.output_at_exit(0)), ElementsAre()) << frames;
  }
}

TEST_F(KestProgram, ScriptsCanQuit) {
  // The run has no frame limit, so only this call to Quit can bring it to status 0.
  write_file(data / "Lua/luascript.lua", "return {update = function() Kest.Application.Quit() end}");
  run(sample_package(), {"--fixed-step", "0.02"}).output_at_exit(0);
}

TEST_F(KestProgram, MissingContentEndsItWithOneLine) {
  expect_failure(data / "none", "there is no package");
  const std::pair<const char*, const char*> cases[] = {{"qv_0_.bundle", "manifest"},
                                                       {"qv_batchedbytesgroup_table_binary.bundle", "table"},
                                                       {"qv_batched_lua.bundle", "Batched_Lua"}};
  for (const auto& [file, reason] : cases) {
    // A new copy for each case, so that one bundle is missing at a time and the sample package
    // stays whole.
    const TempFolder package;
    fs::copy(sample_package(), package.path(), fs::copy_options::recursive);
    ASSERT_TRUE(fs::remove(package / "assets/DynamicResBundles" / file));
    expect_failure(package.path(), reason);
  }
}

TEST_F(KestProgram, ErrorInTheMainScriptEndsItWithOneLine) {
  write_file(data / "Lua/main.lua", "\nerror('typo')");
  expect_failure(sample_package(), "main.lua:2: typo");
}

TEST_F(KestProgram, RefusesBadArguments) {
  // "nan" needs its own case because comparisons such as nan <= 0 are false, so a plain range
  // check would let it pass.
  const std::vector<std::string> cases[] = {
      {"--nonsense"}, {"--frames", "-1"}, {"--fixed-step", "0"}, {"--fixed-step", "nan"}, {"--seed", "x"}};
  for (const auto& arguments : cases) run(sample_package(), arguments).output_at_exit(2);
  Program("kest", {"--help"}).output_at_exit(0);
}

}  // namespace
}  // namespace kest::test
