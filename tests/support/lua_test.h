// Running a piece of Lua inside a test. A script's `assert` fails the test with its line.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "lua/environment.h"

namespace kest::test {

inline testing::AssertionResult runs(lua::Environment& environment, std::string_view code) {
  try {
    environment.run(code, "test");
    return testing::AssertionSuccess();
  } catch (const ScriptError& failure) {
    return testing::AssertionFailure() << failure.what();
  }
}

// Empty if the code raises none.
inline std::string error_of(lua::Environment& environment, std::string_view code) {
  return runs(environment, code).message();
}

}  // namespace kest::test
