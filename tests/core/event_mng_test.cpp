#include "core/events/event_mng.h"

#include "core/events/event_system.h"
#include "support/allocations.h"
#include "support/engine_test.h"
#include "support/lua_test.h"

namespace kest::test {
namespace {

class EventBus : public EngineTest {
 protected:
  Action writes(char letter) {
    return [this, letter] { heard += letter; };
  }
  std::string raise() {
    EventMng::dispatch<OnReset>();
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
  EXPECT_EQ(raise(), "abc");
  EventMng::rm_listener<OnReset>(b);
  EventMng::add_listener<OnReset>(d);
  EXPECT_EQ(raise(), "adc");
  EXPECT_THROW(EventMng::add_listener<OnReset>(nullptr), ArgumentError);
}

TEST_F(EventBus, ChangesWaitForTheOutermostWalkAndRemovalsComeFirst) {
  bool first = true;
  EventMng::add_listener<OnReset>([&] {
    if (!std::exchange(first, false)) return;
    EXPECT_FALSE(EventMng::add_listener<OnReset>(c));
    EventMng::add_listener<OnReset>(c);
    EventMng::rm_listener<OnReset>(c);
    EventMng::rm_listener<OnReset>(a);
    EventMng::dispatch<OnReset>();
  });
  EventMng::add_listener<OnReset>(a);
  EventMng::add_listener<OnReset>(b);
  EXPECT_EQ(raise(), "abab");
  EXPECT_EQ(raise(), "cb");
}

TEST_F(EventBus, FailureReachesTheRaiserAndStillEndsTheWalk) {
  const Action failing = [&] {
    EventMng::rm_listener<OnReset>(failing);
    throw StateError("no");
  };
  EventMng::add_listener<OnReset>(failing);
  EventMng::add_listener<OnReset>(a);
  EXPECT_THROW(raise(), StateError);
  EXPECT_EQ(heard, "");
  EXPECT_TRUE(EventMng::add_listener<OnReset>(b));
  EXPECT_EQ(raise(), "ba");
}

TEST_F(EventBus, OnceListenerLeavesOnNothingTrueOrZero) {
  const Handle<EventCfg> cfg = EventMng::add_listener<OnReset>(a);
  cfg->once();
  EXPECT_EQ(EventMng::add_listener<OnReset>(a), cfg);
  EXPECT_EQ(raise() + raise(), "a");
  EXPECT_FALSE(EventMng::add_listener<OnReset>(b)->isOnce);
  EXPECT_FALSE(cfg);

  struct Asked : Event<Value()> {};
  for (const auto& [answer, expected_calls] : {std::pair<Value, int>{true, 1}, {0, 1}, {false, 2}, {5, 2}}) {
    int calls = 0;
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
  EXPECT_EQ(raise(), "");
  EventMng::dispatch_event(7, {});
  EXPECT_EQ(raise(), "a");
}

TEST_F(EventBus, MethodIsFoundAgainAndADispatchAllocatesNothing) {
  Gauge gauge;
  const std::string id(40, 'x');
  EventMng::add_listener<OnBuffStart>({&gauge, &Gauge::on_buff});
  const std::size_t before = allocation_count();
  EventMng::dispatch<OnBuffStart>(1, id);
  EXPECT_EQ(allocation_count(), before);
  EXPECT_EQ(gauge.text_length, 40u);
  EventMng::rm_listener<OnBuffStart>({&gauge, &Gauge::on_buff});
  EventMng::dispatch<OnBuffStart>(1, id);
  EXPECT_EQ(gauge.calls, 1);
}

TEST_F(EventBus, QueueDeliversEachEventOnceInOrder) {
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
  EXPECT_THROW(queue.Update(), StateError);
  EXPECT_EQ(heard, "12");
  queue.Update();
  EXPECT_EQ(heard, "1234");
  queue.Update();
  queue.Update();
  EXPECT_EQ(heard, "12345");
}

TEST_F(EventBus, ScriptsListenAndRaise) {
  lua::Environment scripts;
  ASSERT_TRUE(runs(scripts, R"(
    function record(...) got = table.pack(...) end
    Kest.EventMng.add_listener(Kest.OnHPChange, record)
    Kest.EventMng.add_listener(Kest.OnFightLogicEnd, record)
    Kest.EventMng.add_listener(Kest.sfx_effect_callback, record)
    Kest.EventsBridge.OnConnected = record
    assert(Kest.EventsBridge.OnConnected == record))"));
  EventMng::dispatch<OnHPChange>((std::uint64_t{1} << 60) + 1, 0.5f, 50, 100);
  EXPECT_TRUE(runs(scripts, "assert(got[1] == (1 << 60) + 1 and got[2] == 0.5 and got[3] == 50 and got[4] == 100)"));
  EXPECT_TRUE(runs(scripts, "Kest.EventMng.dispatch(Kest.OnFightLogicEnd, {'extra'}) assert(got.n == 0)"));
  EXPECT_FALSE(runs(scripts, "Kest.EventMng.dispatch(Kest.OnHPChange, {1, 0.5, 2.5, 3})"));
  EXPECT_FALSE(runs(scripts, "Kest.EventMng.dispatch(Kest.OnHPChange, {1})"));
  EXPECT_TRUE(
      runs(scripts, "Kest.EventMng.rm_listener(Kest.OnHPChange, record) Kest.EventMng.dispatch(Kest.OnHPChange)"));

  EventMng::add_listener<OnShowDialog>([&](int id, int type) { heard += std::to_string(id * type); });
  EXPECT_TRUE(runs(
      scripts, "Kest.EventMng.dispatch(Kest.OnShowDialog, {2, 3}) Kest.EventMng.dispatch(Kest.OnShowDialog, 2, 4)"));
  EXPECT_EQ(heard, "68");
}

}  // namespace
}  // namespace kest::test
