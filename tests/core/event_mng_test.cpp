/*
 * Exercises the static event bus with listeners that append letters or digits to one string, which
 * shows who ran and in what order. Plain callables, bound methods, numbered events, queued events
 * and Lua functions all go through the same bus. A raise walks the listeners in slot order, and
 * changes made meanwhile are held until the outermost walk ends. The last tests are about what
 * reaches a listener: values from C++ or Lua are compared with the event's parameters on the way.
 */
#include "core/events/event_mng.h"

#include "core/events/event_system.h"
#include "engine/node.h"
#include "skills/model/skill_need_cast.h"
#include "support/allocations.h"
#include "support/engine_test.h"
#include "support/lua_test.h"
#include "tables/fight_tables.h"

namespace kest::test {
namespace {

using engine::Node;

class EventBus : public EngineTest {
 protected:
  Action writes(char letter) {
    return [this, letter] { heard += letter; };
  }
  std::string raise() {
    EventMng::dispatch<OnReset>();
    // Not reached when a listener throws, so `heard` then keeps what was written up to the
    // failure.
    return std::exchange(heard, {});
  }

  std::string heard;
  const Action a = writes('a'), b = writes('b'), c = writes('c'), d = writes('d');
};

struct Gauge : Object {
  int calls = 0;
  std::size_t text_length = 0;
  void on_buff(int /*camp*/, const std::string& id) {
    ++calls;
    text_length = id.size();
  }
};

TEST_F(EventBus, NewcomerTakesTheSlotFreedLast) {
  for (const Action& listener : {a, b, c, a}) EventMng::add_listener<OnReset>(listener);
  // The second `a` equals the first and adds no slot.
  EXPECT_EQ(raise(), "abc");
  EventMng::rm_listener<OnReset>(b);
  EventMng::add_listener<OnReset>(d);
  // Removing b frees the middle slot, and d moves into it instead of going to the end.
  EXPECT_EQ(raise(), "adc");
  EXPECT_THROW(EventMng::add_listener<OnReset>(nullptr), ArgumentError);
}

TEST_F(EventBus, ChangesWaitForTheOutermostWalkAndRemovalsComeFirst) {
  bool first = true;
  EventMng::add_listener<OnReset>([&] {
    // The dispatch below enters this listener again; without the flag it would recurse without
    // end.
    if (!std::exchange(first, false)) return;
    // An addition during a walk is only queued, so there is no registration to return yet and the
    // handle is empty.
    EXPECT_FALSE(EventMng::add_listener<OnReset>(c));
    EventMng::add_listener<OnReset>(c);
    EventMng::rm_listener<OnReset>(c);
    EventMng::rm_listener<OnReset>(a);
    EventMng::dispatch<OnReset>();
  });
  EventMng::add_listener<OnReset>(a);
  EventMng::add_listener<OnReset>(b);
  // The inner walk gives "ab" and the outer one then goes on with its own "ab": the removal of a
  // has not happened yet.
  EXPECT_EQ(raise(), "abab");
  // Removals go first: c is not there yet and a frees its slot, which the queued c then takes. In
  // the order of the calls c would have been added and removed again, leaving "b".
  EXPECT_EQ(raise(), "cb");
}

TEST_F(EventBus, FailureReachesTheRaiserAndStillEndsTheWalk) {
  const Action failing = [&] {
    // The delegate captures itself by reference, so the bus is given the very object that was
    // registered.
    EventMng::rm_listener<OnReset>(failing);
    throw StateError("no");
  };
  EventMng::add_listener<OnReset>(failing);
  EventMng::add_listener<OnReset>(a);
  EXPECT_THROW(raise(), StateError);
  EXPECT_EQ(heard, "");
  // A true handle shows that no walk is open any more; after a walk left open by the exception
  // this addition would be queued.
  EXPECT_TRUE(EventMng::add_listener<OnReset>(b));
  // The removal asked for before the throw was carried out, so b took the first slot.
  EXPECT_EQ(raise(), "ba");
}

TEST_F(EventBus, OnceListenerLeavesOnNothingTrueOrZero) {
  const Handle<EventCfg> cfg = EventMng::add_listener<OnReset>(a);
  cfg->once();
  // Adding a known listener gives back its existing registration, still marked once.
  EXPECT_EQ(EventMng::add_listener<OnReset>(a), cfg);
  // The operands may be evaluated in either order; one gives "a" and the other nothing, so the sum
  // is the same.
  EXPECT_EQ(raise() + raise(), "a");
  // The registration of b does not inherit the once mark, and the handle to the old one stays
  // empty.
  EXPECT_FALSE(EventMng::add_listener<OnReset>(b)->isOnce);
  EXPECT_FALSE(cfg);

  struct Asked : Event<Value()> {};
  // A once listener leaves after answering true or 0, so the second raise misses it. After false
  // or 5 it stays and is called twice.
  for (const auto& [answer, expected_calls] : {std::pair<Value, int>{true, 1}, {0, 1}, {false, 2}, {5, 2}}) {
    int calls = 0;
    // Clears the listener of the previous answer, which may still be registered and would count
    // along.
    EventMng::reset();
    EventMng::add_listener<Asked>([&] { return ++calls, answer; })->once();
    EventMng::dispatch<Asked>();
    EventMng::dispatch<Asked>();
    EXPECT_EQ(calls, expected_calls) << answer.to_string();
  }
}

TEST_F(EventBus, ResetFromAListenerKeepsOnlyNumberedEvents) {
  EventMng::add_listener<OnReset>(7, a);
  EventMng::add_listener<OnReset>([] { EventMng::reset(); });
  EventMng::add_listener<OnReset>(b);
  // The reset also cuts short the walk it was called from: b, next in line, is not reached.
  EXPECT_EQ(raise(), "");
  EventMng::dispatch_event(7, {});
  // The letter comes from event 7, raised just before; OnReset itself has no listeners left.
  EXPECT_EQ(raise(), "a");
}

TEST_F(EventBus, MethodIsFoundAgainAndADispatchAllocatesNothing) {
  Gauge gauge;
  // Forty characters are more than the usual small-string buffer holds, so a copy of the id on its
  // way to the method would show up as an allocation.
  const std::string id(40, 'x');
  EventMng::add_listener<OnBuffStart>({&gauge, &Gauge::on_buff});
  const std::size_t before = allocation_count();
  EventMng::dispatch<OnBuffStart>(1, id);
  EXPECT_EQ(allocation_count(), before);
  EXPECT_EQ(gauge.text_length, 40u);
  // A second delegate built from the same object and method equals the first, so no handle has to
  // be kept for removal.
  EventMng::rm_listener<OnBuffStart>({&gauge, &Gauge::on_buff});
  EventMng::dispatch<OnBuffStart>(1, id);
  EXPECT_EQ(gauge.calls, 1);
}

TEST_F(EventBus, QueueDeliversEachEventOnceInOrder) {
  // Lazy events need a queue that has been set up; before `Init` there is nowhere to put them.
  EXPECT_THROW(EventMng::dispatch_lazy<OnReset>(), NullError);
  EventSystem queue;
  queue.Init();
  EventMng::add_listener<OnConnected>([&](int id) {
    heard += std::to_string(id);
    if (id == 1) EventMng::dispatch_lazy<OnConnected>(4);
    if (id == 2) throw StateError("no");
    if (id == 4) EventMng::dispatch_lazy<OnConnected>(5);
  });
  for (const int id : {1, 2, 3}) EventMng::dispatch_lazy<OnConnected>(id);
  // The failure on 2 leaves the update at once. 3 stays queued, and so does 4, which was raised
  // during the delivery of 1.
  EXPECT_THROW(queue.Update(), StateError);
  EXPECT_EQ(heard, "12");
  queue.Update();
  // This update delivers 3 and 4. The 5 raised while 4 is handled waits for the next update, so an
  // event that raises another cannot keep one update busy for ever.
  EXPECT_EQ(heard, "1234");
  queue.Update();
  // Finds the queue empty and must not deliver 5 again.
  queue.Update();
  EXPECT_EQ(heard, "12345");
}

TEST_F(EventBus, ScriptsListenAndRaise) {
  lua::Environment scripts;
  // `table.pack` also stores the argument count in `n`, so a call without arguments can be told
  // from one with nils.
  ASSERT_TRUE(runs(scripts, R"(
    function record(...) got = table.pack(...) end
    Kest.EventMng.add_listener(Kest.OnHPChange, record)
    Kest.EventMng.add_listener(Kest.OnFightLogicEnd, record)
    Kest.EventMng.add_listener(Kest.sfx_effect_callback, record)
    Kest.EventsBridge.OnConnected = record
    assert(Kest.EventsBridge.OnConnected == record))"));
  // 2^60 + 1 has no exact double, so the comparison fails if the id passes through a
  // floating-point number.
  EventMng::dispatch<OnHPChange>((std::uint64_t{1} << 60) + 1, 0.5f, 50, 100);
  EXPECT_TRUE(runs(scripts, "assert(got[1] == (1 << 60) + 1 and got[2] == 0.5 and got[3] == 50 and got[4] == 100)"));
  // An event without parameters drops the surplus argument instead of handing it on.
  EXPECT_TRUE(runs(scripts, "Kest.EventMng.dispatch(Kest.OnFightLogicEnd, {'extra'}) assert(got.n == 0)"));
  // 2.5 has no integer form for the third parameter, and the next raise leaves three parameters
  // without a value; both are errors in the script.
  EXPECT_FALSE(runs(scripts, "Kest.EventMng.dispatch(Kest.OnHPChange, {1, 0.5, 2.5, 3})"));
  EXPECT_FALSE(runs(scripts, "Kest.EventMng.dispatch(Kest.OnHPChange, {1})"));
  // With its one listener gone, the event can be raised without its arguments.
  EXPECT_TRUE(
      runs(scripts, "Kest.EventMng.rm_listener(Kest.OnHPChange, record) Kest.EventMng.dispatch(Kest.OnHPChange)"));

  EventMng::add_listener<OnShowDialog>([&](int id, int type) { heard += std::to_string(id * type); });
  // Arguments may come as one table or one by one: 2 * 3 and 2 * 4 give "68".
  EXPECT_TRUE(runs(
      scripts, "Kest.EventMng.dispatch(Kest.OnShowDialog, {2, 3}) Kest.EventMng.dispatch(Kest.OnShowDialog, 2, 4)"));
  EXPECT_EQ(heard, "68");
}

// A class parameter takes nothing, or its class or one derived from it; a native listener must have the event's
// own parameters. Either refusal ends the walk before any listener runs.
TEST_F(EventBus, AListenerIsNeverCalledWithWhatItsEventDoesNotTake) {
  lua::Environment scripts;
  ASSERT_TRUE(runs(scripts, R"(
    heard = ''
    function record(_, value) heard = heard .. '<' .. tostring(value ~= nil) .. '>' end
    Kest.EventMng.add_listener(Kest.OnCoolDown, record)
    Kest.EventMng.add_listener(Kest.OnChangeStyle, record))"));
  // Registered after the script listener, so in each walk the script has its turn first. This one
  // takes a reference and cannot accept null, while the one below takes pointers and can.
  EventMng::add_listener<OnCoolDown>([&](int, SkillData&) { heard += 'c'; });
  EventMng::add_listener<OnChangeStyle>([&](StyleRowPointer, StyleRowPointer) { heard += 's'; });
  const auto skill = std::make_shared<SkillNeedCast>();
  const auto row = std::make_shared<setting::StyleRow>();
  Node& node = Node::create("stranger");
  // Raised with the second argument given; the first is of its parameter's type.
  struct Case {
    const TypeInfo& event;
    Value argument;
    std::string script_heard;  // empty: the script listener, first in line, did not run
    std::string native_heard;
    std::string failure;  // "cast", "null" or none
  };
  // Each case is raised from C++ and again from Lua, with the same listeners expected to run.
  const Case cases[] = {
      {type_of<OnCoolDown>(), to_value(*skill), "<true>", "c", ""},
      // Nothing passes on to the listeners, but a native one cannot take it for a skill.
      {type_of<OnCoolDown>(), Value(), "<false>", "", "null"},
      {type_of<OnCoolDown>(), to_value(node), "", "", "cast"},
      {type_of<OnCoolDown>(), to_value(row), "", "", "cast"},
      {type_of<OnChangeStyle>(), to_value(row), "<true>", "s", ""},
      {type_of<OnChangeStyle>(), Value(), "<false>", "s", ""},
      {type_of<OnChangeStyle>(), to_value(Vector3(1, 2, 3)), "", "", "cast"},
      {type_of<OnChangeStyle>(), to_value(*skill), "", "", "cast"},
  };
  const auto failure_of = [](const auto& raise) -> std::string {
    try {
      raise();
    } catch (const CastError&) {
      return "cast";
    } catch (const NullError&) {
      return "null";
    }
    return "";
  };
  const auto global = [&](const char* name) { return scripts.globals().get(Value(std::string(name))); };
  const auto set_global = [&](const char* name, Value value) {
    scripts.globals().set(Value(std::string(name)), std::move(value));
  };
  const auto script_heard = [&] { return global("heard").as<std::string>(); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event.name + " with " + c.argument.kind_name());
    // The events differ in their first parameter, a number for one and a style row for the other.
    // It is valid in each case, so a refusal is due to the second argument.
    const Value first = &c.event == &type_of<OnCoolDown>() ? Value(1) : to_value(row);
    set_global("heard", Value(std::string()));
    EXPECT_EQ(failure_of([&] { EventMng::dispatch(&c.event, std::array{first, c.argument}); }), c.failure);
    EXPECT_EQ(script_heard(), c.script_heard);
    EXPECT_EQ(std::exchange(heard, {}), c.native_heard);

    set_global("heard", Value(std::string()));
    set_global("first", first);
    set_global("stranger", c.argument);
    const std::string failure = error_of(scripts, "Kest.EventMng.dispatch(Kest." + c.event.name + ", first, stranger)");
    // Lua reports an error text, not a C++ type, so only whether the raise failed is compared
    // here.
    EXPECT_EQ(failure.empty(), c.failure.empty()) << failure;
    EXPECT_EQ(script_heard(), c.script_heard);
    EXPECT_EQ(std::exchange(heard, {}), c.native_heard);
  }

  int calls = 0;
  // The event passes an int, so this delegate's signature does not match. It is first in line, and
  // its refusal also keeps the matching listener below from running.
  EventMng::add_listener(&type_of<OnFightStateChange>(), Delegate<void(double)>([&](double) { ++calls; }));
  EventMng::add_listener<OnFightStateChange>([&](int) { ++calls; });
  EXPECT_THROW(EventMng::dispatch<OnFightStateChange>(3), NullError);
  EXPECT_THROW(EventMng::dispatch(&type_of<OnFightStateChange>(), std::array{Value(3)}), NullError);
  EXPECT_FALSE(runs(scripts, "Kest.EventMng.dispatch(Kest.OnFightStateChange, {3})"));
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace kest::test
