// The game keeps its systems and tables in statics, as they last for a whole run. So each test gets a process of its
// own: ctest starts this program once for each, and this main refuses to run several in one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

#include "app/classes.h"

namespace {

class OneTestOnly : public testing::EmptyTestEventListener {
  void OnTestProgramStart(const testing::UnitTest& tests) override {
    if (tests.test_to_run_count() <= 1) return;
    std::cerr << "Each test needs its own process: use ./dev test PATTERN, or pick one with --gtest_filter.\n";
    std::exit(2);
  }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new OneTestOnly);
  kest::register_all_classes();
  return RUN_ALL_TESTS();
}
