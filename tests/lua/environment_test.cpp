#include <gtest/gtest.h>

#include "support/engine_test.h"
#include "support/lua_test.h"

namespace kest {
namespace {

using namespace test;

using LuaEnvironment = EngineTest;

// A frame's garbage is collected while it is young, also after a whole collection, so the interpreter's memory stays
// near what lives.
TEST_F(LuaEnvironment, GarbageDoesNotPileUpOnWhatLives) {
  lua::Environment environment;
  ASSERT_TRUE(runs(environment, "lasting = {} for i = 1, 20000 do lasting[i] = { i, tostring(i) } end"));
  environment.collect_garbage();
  EXPECT_TRUE(runs(environment, R"(
    local living = collectgarbage("count")
    local most = living
    for i = 1, 300000 do
      local garbage = { i, i + 1 }
      if i % 50 == 0 then most = math.max(most, collectgarbage("count")) end
    end
    assert(most < living * 1.25, string.format("%.0f KB at most over %.0f KB that live", most, living))
  )"));
}

}  // namespace
}  // namespace kest
