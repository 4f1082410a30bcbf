/*
 * Tests how described C++ types appear in Lua and how calls, values, errors and routines cross
 * between the two languages. The sample types describe their own members; the fixture registers
 * them and publishes one shared object as the global chest, so scripts and tests act on the same
 * instance. A test typically runs a snippet that asserts on the Lua side, then checks the C++ side
 * for what the snippet changed. The later tests cover lifetime: object identity, reference cycles,
 * and references kept after the environment has closed.
 */
#include <gmock/gmock.h>

#include <map>

#include "base/describe.h"
#include "base/json.h"
#include "base/scope_exit.h"
#include "engine/node.h"
#include "support/allocations.h"
#include "support/engine_test.h"
#include "support/lua_test.h"

namespace kest {
namespace {

using namespace test;
using testing::AllOf;
using testing::HasSubstr;

struct Shop {
  // The gap between 0 and 5 makes sure that names are matched by value and not by position.
  KEST_MEMBER_ENUM(Coin, std::int32_t, Copper, Gold = 5);
};

struct Ware {
  std::string name;
  int price = 0;
  // The order counts: Kest.Ware("axe", 3) fills the fields in this sequence, while a Lua table is
  // matched by field name.
  KEST_FIELDS(name, price);
};

class Chest : public Object {
 public:
  // Raised by a finished open_slowly() and by each exit from run_hook, so tests can see that
  // either really ran to its end.
  static inline int opened = 0;
  std::uint64_t id = 0;
  std::vector<Ware> wares;
  std::map<std::string, int> coins;
  Delegate<int(int)> hook;
  KEST_FIELDS(id, wares, coins, hook);

  Routine open_slowly() {
    // The count rises after the routine has been resumed in a later frame, not when it is started.
    co_await next_frame();
    ++opened;
  }

  static void describe(Class<Chest>& c) {
    c.constructor<>();
    KEST_MEMBERS(c, opened);
    KEST_OPERATIONS(c, open_slowly);
    // These four forms share a name and are chosen by argument: 1 takes the int form, 1.5 the
    // float form, "a" the text form, and 5 with a chest the enum form. No form takes a table,
    // which raises an error.
    c.operation("kind", [](int) { return "int"; });
    c.operation("kind", [](float) { return "float"; });
    // The default fills the last parameter, so kind("a") returns 7 and kind("a", 2) returns 2.
    c.operation("kind", [](const std::string&, int count) { return count; }).defaults(7);
    c.operation("kind", [](Shop::Coin, Chest&) { return "coin"; });
    // A tuple becomes several Lua results: 9 gives 4 and 1.
    c.operation("halves", [](int whole) { return std::tuple(whole / 2, whole % 2); });
    c.operation("count", [](Arguments all) { return all.size(); });
    // Reached by chest[i] in a script. The index is passed on unchanged and counts from 0, so
    // chest[1] is the second ware, whereas the list chest.wares counts from 1 as Lua does.
    c.operation("Item", [](Chest& self, int index) { return checked_at(self.wares, index); });
    c.operation("__len", [](Chest& self) { return self.wares.size(); });
    c.operation("run_hook", [](Chest& self, int number) {
      // Counts on every way out, also when the hook throws. ErrorsUnwindThroughBothLanguages uses
      // this to prove that destructors run while a Lua error passes through.
      const ScopeExit count([] { ++opened; });
      return self.hook(number);
    });
  }
};

// Adds no members, so whatever scripts reach through it is inherited, and error messages must
// still name IronChest.
class IronChest : public Chest {};
class Host : public engine::Behaviour {};

class LuaBinding : public EngineTest {
 protected:
  LuaBinding() {
    register_classes<void, Shop::Coin, Ware, Chest>();
    register_class<IronChest, Chest>();
    environment.globals().set("chest", to_value(chest));
  }

  // Held by its base type although the object is an IronChest; scripts must see the real type. The
  // environment is declared after it and therefore destroyed first.
  std::shared_ptr<Chest> chest = std::make_shared<IronChest>();
  lua::Environment environment;
};

TEST_F(LuaBinding, ReachesEveryKindOfMember) {
  EXPECT_TRUE(runs(environment, R"(
    local Chest, Vector3 = Kest.Chest, Kest.Vector3
    assert(Kest.Shop.Coin.Gold == 5)
    local names = {}
    for name, value in pairs(Kest.Shop.Coin) do names[value] = name end
    assert(names[0] == "Copper" and names[5] == "Gold")

    Kest.IronChest.opened = 3
    assert(Chest.opened == 3 and tostring(chest) == "IronChest" and tostring(Chest()) == "Chest")
    assert(Chest.kind(1) == "int" and Chest.kind(1.5) == "float" and Chest.kind(5, chest) == "coin")
    assert(Chest.kind("a") == 7 and Chest.kind("a", 2) == 2)
    local half, rest = Chest.halves(9)
    assert(half == 4 and rest == 1 and Chest.count(chest, chest, nil, 4, 5, 6, 7, 8) == 8)

    chest.wares = { Kest.Ware("axe", 3), { name = "a\0b", price = 9 } }
    chest.coins = { gold = 2 }
    assert(#chest == 2 and #chest.wares == 2 and chest.wares[1].name == "axe" and chest[1].price == 9)
    assert(chest.coins.gold == 2)

    assert(-(Vector3(1, 2, 3) + 2 * Vector3.one) == Vector3(-3, -4, -5))
    assert(Vector3.one ~= Vector3.zero and Vector3.one ~= chest and chest ~= io.stdout)
    print("sum", 1, nil, Vector3.up.y)
  )"));
  // The length is given because the literal alone would end at the embedded zero; all three
  // characters must survive the crossing.
  EXPECT_EQ(chest->wares.at(1).name, std::string("a\0b", 3));
  EXPECT_EQ(log.count("sum\t1\tnil\t1.0"), 1);
}

TEST_F(LuaBinding, KeepsEveryBitOfAnId) {
  // 2^53 + 1 is the first whole number a double cannot hold. The second id exceeds int64 and shows
  // in Lua as -2; adding 1 gives -1, which is the expected id + 1 again when read as unsigned.
  for (const std::uint64_t id : {(1ULL << 53) + 1, ~0ULL - 1}) {
    chest->id = id;
    EXPECT_TRUE(runs(environment, "assert(math.type(chest.id) == 'integer') chest.id = chest.id + 1"));
    EXPECT_EQ(chest->id, id + 1);
  }
}

TEST_F(LuaBinding, MisuseRaisesAnErrorThatNamesTheMember) {
  // Each case pairs a snippet with a part of its message. The type named is the one the script
  // used, so an inherited member is reported under IronChest. Calling run_hook with a dot makes
  // the first argument the instance, hence "expected Chest, got int64". The hook that calls itself
  // without end must raise an error before the native stack runs out.
  const std::pair<const char*, const char*> cases[] = {
      {"return Kest.Nothing", "test:1: Kest.Nothing: no such class"},
      {"return Kest.Shop.Coin.Tin", "Shop.Coin.Tin: no such member"},
      {"return Kest.Ware().weight", "Ware.weight: no such member"},
      {"Kest.Ware().weight = 1", "Ware.weight: no such member"},
      {"return Kest.Chest.id", "Chest.id: it belongs to an instance"},
      {"chest.halves = 1", "IronChest.halves: it is not a field"},
      {"Kest.Vector3.up = Kest.Vector3.one", "Vector3.up: up is read-only"},
      {"Kest.Chest.halves(2^40)", "Chest.halves: expected int32"},
      {"Kest.Chest.halves()", "Chest.halves: expected 1 arguments"},
      {"Kest.Chest.kind({})", "Chest.kind: no form takes (table)"},
      {"chest.run_hook(1, 1)", "IronChest.run_hook: expected Chest, got int64"},
      {"chest:run_hook(coroutine.create(print))", "a Lua thread cannot leave"},
      {"chest.run_hook(io.stdout, 1)", "a Lua userdata cannot leave"},
      {"return chest[4]", "IronChest.Item: index 4 is outside"},
      {"chest.wares = { { cost = 1 } }", "IronChest.wares: Ware has no field cost"},
      {"Kest.Node()", "Node: Node cannot be constructed"},
      {"chest.hook = function(n) return chest:run_hook(n) end chest:run_hook(1)", "stack overflow"},
      {"error({})", "table: "},
      {"this is no Lua", "test:1: syntax error"},
      {"require 'os.missing'", "module 'os.missing' not found"},
  };
  for (const auto& [code, text] : cases) EXPECT_THAT(error_of(environment, code), HasSubstr(text)) << code;
  // A table that contains itself has no finite JSON form, so the conversion must throw and not
  // recurse forever.
  EXPECT_THROW(to_json(environment.run("local ring = {} ring[1] = ring return ring").at(0)), Error);
}

TEST_F(LuaBinding, ErrorsUnwindThroughBothLanguages) {
  // The second argument names the chunk, which is why the message below reads "hooks:1: deep".
  environment.run("function fail() error('deep') end chest.hook = function() fail() end", "hooks");
  // The error starts in a Lua function, passes the C++ run_hook, then a coroutine, and arrives
  // with the member's name added and the inner function still in its trace.
  EXPECT_THAT(error_of(environment, "coroutine.wrap(function() chest:run_hook(1) end)()"),
              AllOf(HasSubstr("IronChest.run_hook: hooks:1: deep"), HasSubstr("in function 'fail'")));
  EXPECT_EQ(Chest::opened, 1);

  // Now the other way: a C++ exception reaches the script as an ordinary error that pcall can
  // catch. A yield, however, cannot cross run_hook's C++ frame, so the resume has to fail.
  chest->hook = [](int) -> int { throw StateError("jammed"); };
  EXPECT_TRUE(runs(environment, R"(
    local ok, message = pcall(chest.hook, 1)
    assert(not ok and message:find("jammed"))
    chest.hook = function() return coroutine.yield() end
    assert(not coroutine.resume(coroutine.create(chest.run_hook), chest, 1))
  )"));
}

TEST_F(LuaBinding, FunctionsKeepTheirIdentityBothWays) {
  environment.run("function double(n) return 2 * n end chest.hook = double assert(chest.hook == double)");
  EXPECT_EQ(chest->hook(4), 8);
  // The delegate equals the Lua function fetched anew, so comparison goes by the function and not
  // by the wrapper around it.
  EXPECT_TRUE(chest->hook == environment.globals().function("double"));
  EXPECT_FALSE(chest->hook == environment.globals().function("print"));

  const Delegate<int(int)> native = [](int number) { return number + 1; };
  chest->hook = native;
  // The hook is cleared before it is set again, so the comparison below tests the delegate that
  // went through Lua and not one left in place.
  EXPECT_TRUE(runs(environment, "local hook = chest.hook assert(hook(1) == 2) chest.hook = nil chest.hook = hook"));
  EXPECT_TRUE(chest->hook == native);
}

TEST_F(LuaBinding, AnObjectIsOneValueForEachLife) {
  // The object enters Lua a second time by another kind of reference and must still be the same
  // table key. In the loop below, run_hook(2) calls itself for 1 and 0 before it returns the id,
  // so each round nests three calls.
  environment.globals().set("again", to_value(Handle<Chest>(chest)));
  // Enough calls for the object to count as busy, some of them from inside another.
  EXPECT_TRUE(runs(environment, R"(
    assert(({ [chest] = true })[again] and Kest.is_alive(chest))
    chest.hook = function(n) return n > 0 and again:run_hook(n - 1) or again.id end
    for id = 1, 500 do chest.id = id assert(chest:run_hook(2) == id and #chest == 0) end
  )"));
  // The same memory starts a new life and keeps its fields, so id is still 500. The old Lua value
  // must count as dead and not silently reach the new life.
  chest->begin_new_life();
  environment.globals().set("reused", to_value(chest));
  EXPECT_TRUE(runs(environment, "assert(reused ~= chest and reused.id == 500 and not Kest.is_alive(chest))"));
  for (const char* code : {"return chest.id", "chest:run_hook(0)"}) {
    EXPECT_THAT(error_of(environment, code), HasSubstr("got destroyed IronChest"));
  }
}

TEST_F(LuaBinding, ADestroyedObjectIsFreedThoughItsListenerHoldsIt) {
  // The closure holds the chest and the chest's hook holds the closure, a cycle across both
  // languages that garbage collection alone cannot free.
  environment.run("local held = chest chest = nil held.hook = function() return held.id end");
  const std::weak_ptr<Chest> watched = std::exchange(chest, nullptr);
  environment.collect_garbage();
  ASSERT_FALSE(watched.expired());
  watched.lock()->end_life();
  // The lock above ended with its statement, so the references left are those of the cycle, and
  // the tick has to release them once the life has ended.
  environment.tick();
  EXPECT_TRUE(watched.expired());
}

TEST_F(LuaBinding, ScriptsStartRoutines) {
  register_class<Host, engine::Behaviour>();
  environment.globals().set("host", to_value(engine::Node::create("host").add<Host>()));
  EXPECT_TRUE(runs(environment, "routine = chest:open_slowly() host:start_routine(routine)"));
  run_frames(2);
  EXPECT_EQ(Chest::opened, 1);
  // A routine can be started once; a second start is an error that names the call.
  EXPECT_THAT(error_of(environment, "host:start_routine(routine)"), HasSubstr("start_routine"));
}

TEST_F(LuaBinding, ScriptsWriteRoutinesOfTheirOwn) {
  register_class<Host, engine::Behaviour>();
  environment.globals().set("host", to_value(engine::Node::create("host").add<Host>()));
  EXPECT_TRUE(runs(environment, R"(
    steps = {}
    local function step(name) steps[#steps + 1] = name end
    host:start_routine(function()
      step("started")
      coroutine.yield()
      step("a frame later")
      coroutine.yield(0.1)
      step("a tenth of a second later")
      coroutine.yield(chest:open_slowly())
      step("opened")
    end)
    broken = host:start_routine(function() coroutine.yield() error("torn") end)
  )"));
  const int opened = Chest::opened;
  const auto steps = [&] { return environment.run("return table.concat(steps, ', ')").at(0).as<std::string>(); };
  // The script runs up to its first yield within start_routine itself. A bare yield then waits one
  // frame, a number waits that many seconds, and a routine waits until that routine has ended.
  EXPECT_EQ(steps(), "started");
  run_frames(1);
  EXPECT_EQ(steps(), "started, a frame later");
  // The 0.1 seconds are not up after four more frames, but after the fifth.
  run_frames(4);
  EXPECT_EQ(steps(), "started, a frame later");
  run_frames(1);
  EXPECT_EQ(steps(), "started, a frame later, a tenth of a second later");
  // open_slowly() has been started in this frame and waits for the next, so the count must not
  // have moved yet.
  EXPECT_EQ(Chest::opened, opened);
  run_frames(1);
  EXPECT_EQ(Chest::opened, opened + 1);
  EXPECT_EQ(steps(), "started, a frame later, a tenth of a second later, opened");
  // The script's error is logged with where it happened, and ends that routine alone.
  EXPECT_EQ(log.take_errors("torn"), 1);
  EXPECT_EQ(log.count("stack traceback"), 1);
  EXPECT_TRUE(runs(environment, "assert(not broken:running())"));
}

TEST_F(LuaBinding, ReferencesOutliveTheEnvironment) {
  const lua::Table globals = environment.globals();
  // The script closes its own environment while running. The statement after close() must still
  // take effect, as the id below shows.
  globals.set("close", to_value(Action([&] { environment.close(); })));
  EXPECT_TRUE(runs(environment, "chest.hook = print close() chest.id = 1"));
  EXPECT_EQ(chest->id, 1);
  // Closing gave back the environment's references, so the fixture's pointer is the last one. The
  // hook still refers to a Lua function, and calling it throws instead of touching a closed
  // interpreter.
  EXPECT_EQ(chest.use_count(), 1);
  EXPECT_THROW(chest->hook(1), StateError);
  EXPECT_THROW(globals.get("chest"), StateError);
}

TEST_F(LuaBinding, CallsByPathAndWithoutAllocating) {
  environment.run("a = { b = { swap = function(x, y) return y, x end }, n = 1 } map = { z = 1, 5, y = 2 }");
  const lua::Table globals = environment.globals();
  EXPECT_EQ(globals.call("a.b.swap", "x", true), (ValueList{true, "x"}));
  // n is a number, so the path cannot go deeper: find() answers nil, while calling something that
  // is no function throws.
  EXPECT_TRUE(globals.find("a.n.deeper").is_nil());
  EXPECT_THROW(globals.call("a.n"), NullError);
  // y must come second although z is written first; Lua itself promises no order for pairs.
  EXPECT_EQ(globals.get("map").entries().at(1).first, Value("y"));

  const lua::Function swap = globals.function("a.b.swap");
  // This first call is made before counting, so whatever is set up once does not spoil the
  // comparison.
  swap.call(to_values(1, 2.5f));
  const std::size_t before = allocation_count();
  for (int i = 0; i < 100; ++i) swap.call(to_values(i, 2.5f));
  EXPECT_EQ(allocation_count(), before);
}

}  // namespace
}  // namespace kest
