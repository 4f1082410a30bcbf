// The demo, on this build's programs.
#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <sstream>

#include "support/program.h"

namespace kest::test {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

// Puts the package's folder and --headless ahead of the caller's arguments, so they stay in front
// of a "--" that a test passes. For example, {"--fight", "robot"} becomes folder, --headless,
// --fight, robot.
Program demo(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), {std::filesystem::path(KEST_SAMPLE_PACKAGE).parent_path(), "--headless"});
  return {KEST_SAMPLE_SOURCE "/../tools/demo/run", std::move(arguments)};
}

TEST(Demo, UpdatesLogsInAndFightsToAKnockOut) {
  const std::string output = demo({"--", "--seed", "1"}).output_at_exit(0);
  EXPECT_THAT(output, HasSubstr("news: This table row came with the update. So did the script that shows it."));
  // A single pattern, so order counts: a use, damage, a knock-out, and the result on the very next
  // line. Either outcome passes.
  EXPECT_THAT(output, ContainsRegex("Fight!.* uses .* takes [0-9]+ damage.* is knocked out\nresult: (Victory|Defeat)"));
  for (const char* skill : {"Pummel", "Fireball", "War Cry", "Back Roll", "Parry"}) {
    EXPECT_THAT(output, HasSubstr(std::string("uses ") + skill));
  }
  EXPECT_THAT(output, HasSubstr("is blown off the ground"));
}

class DemoOf : public testing::TestWithParam<const char*> {};

TEST_P(DemoOf, PlaysItselfToItsResult) {
  EXPECT_THAT(demo({"--fight", GetParam()}).output_at_exit(0), HasSubstr("result: "));
}

INSTANTIATE_TEST_SUITE_P(Practice, DemoOf, testing::Values("tutorial", "preview", "robot", "virtual"));

TEST(Demo, TheSameSeedGivesTheSameFightInAnotherProcess) {
  // Keeps each event from " s  " onwards, so "1.20 s  A" becomes " s  A" and the time in front is
  // not compared. Lines without that mark are skipped.
  const auto account = [] {
    std::vector<std::string> events;
    std::istringstream output(demo({"--", "--seed", "3"}).output_at_exit(0));
    for (std::string line; std::getline(output, line);) {
      if (const auto time_end = line.find(" s  "); time_end != line.npos) events.push_back(line.substr(time_end));
    }
    return events;
  };
  const std::vector first = account();
  // Two empty accounts would be equal too, so the first must hold more than 20 events.
  EXPECT_GT(first.size(), 20u);
  EXPECT_EQ(account(), first);
}

TEST(Demo, TakesItsProcessesWithItWhenStopped) {
  Program running = demo({});
  ASSERT_TRUE(running.wait_for_output("enter_game"));
  // SIGTERM is 15 on Linux, so the exit status expected below is 143.
  running.signal(SIGTERM);
  // The output ends only when the servers, which share it, have ended too.
  running.output_at_exit(128 + SIGTERM);
}

TEST(Demo, FailsWithoutAResultAndRefusesAnUnknownFight) {
  // A fight cut short exits with 1, while a refused argument exits with 2.
  EXPECT_THAT(demo({"--", "--frames", "5"}).output_at_exit(1), HasSubstr("demo: the fight had no result"));
  EXPECT_THAT(demo({"--fight", "chess"}).output_at_exit(2), HasSubstr("usage"));
}

}  // namespace
}  // namespace kest::test
