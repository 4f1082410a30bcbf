// A script calls a method with one number: through the binding, and through the cheapest hand-written C function.
// The bound class has properties too, as nearly every class has; the hand-written one is spared them.
#include <benchmark/benchmark.h>
#include <lauxlib.h>
#include <lua.h>

#include <thread>

#include "base/describe.h"
#include "lua/environment.h"

namespace kest {
namespace {

constexpr int kCallsPerRun = 1000;
constexpr const char* kScript = "return function(meter, count) for _ = 1, count do meter:add(0.5) end end";

class Meter : public Object {
 public:
  void add(double amount) { total_ += amount; }
  double total() const { return total_; }

  static void describe(Class<Meter>& c) {
    KEST_OPERATIONS(c, add);
    KEST_GETTERS(c, total);
  }

 private:
  double total_ = 0;
};

void bound_call(benchmark::State& state) {
  // The client has threads, which makes every shared_ptr count atomically.
  std::thread([] {}).join();
  register_class<Meter>();
  lua::Environment environment;
  const auto loop = environment.run(kScript).at(0).as<lua::Function>();
  const auto meter = std::make_shared<Meter>();
  while (state.KeepRunningBatch(kCallsPerRun)) loop(meter, kCallsPerRun);
}

int raw_add(lua_State* thread) {
  (*static_cast<Meter**>(luaL_checkudata(thread, 1, "Meter")))->add(luaL_checknumber(thread, 2));
  return 0;
}

void raw_call(benchmark::State& state) {
  const std::unique_ptr<lua_State, decltype(&lua_close)> owner(luaL_newstate(), &lua_close);
  lua_State* thread = owner.get();
  Meter meter;
  if (luaL_dostring(thread, kScript)) return state.SkipWithError(lua_tostring(thread, -1));
  *static_cast<Meter**>(lua_newuserdatauv(thread, sizeof(Meter*), 0)) = &meter;
  luaL_newmetatable(thread, "Meter");
  lua_newtable(thread);
  lua_pushcfunction(thread, &raw_add);
  lua_setfield(thread, -2, "add");
  lua_setfield(thread, -2, "__index");
  lua_setmetatable(thread, -2);
  while (state.KeepRunningBatch(kCallsPerRun)) {
    lua_pushvalue(thread, 1);
    lua_pushvalue(thread, 2);
    lua_pushinteger(thread, kCallsPerRun);
    lua_call(thread, 2, 0);
  }
}

BENCHMARK(bound_call)->Name("lua_call");
BENCHMARK(raw_call)->Name("lua_call_raw");

}  // namespace
}  // namespace kest
