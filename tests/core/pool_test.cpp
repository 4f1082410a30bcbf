/*
 * Checks three kinds of pool by the order in which they give things back: records kept per
 * run-time type and keyed rings return the oldest first, a stack the newest. The record tests read
 * counters and the text that hooks append, so a hook that runs once too often shows up. A static
 * flag decides whether misuse such as a second release throws or is passed over. The last test
 * covers tuples and a walk over a growing list.
 */
#include <gmock/gmock.h>

#include "base/describe.h"
#include "base/scope_exit.h"
#include "core/pools/multi_cache_pool.h"
#include "core/pools/object_pool.h"
#include "core/pools/reference_pool.h"
#include "core/timers/timer_mng.h"
#include "core/utils/list_extension.h"
#include "core/utils/tuple.h"
#include "support/allocations.h"
#include "support/engine_test.h"

namespace kest::test {
namespace {

using testing::ElementsAre;
using Pools = EngineTest;
using Item = std::shared_ptr<int>;

// Each hook appends its name, so history shows which hooks ran and in what order.
struct Note : Object, IReference {
  std::string history;
  void Clear() override { history += "clear "; }
  void on_out_pool() override { history += "out "; }
};

// Each key gets a ring of three. An item that finds its ring full reaches on_release with kept
// false and is held here for the test to see.
struct Shelf : MultiCachePool<int, Item> {
  Shelf() : MultiCachePool(1, 3) {}
  bool on_release(const Item& item, bool kept) override {
    if (!kept) refused.push_back(item);
    return true;
  }
  std::vector<Item> refused;
};

TEST_F(Pools, RecordsComeBackOldestFirstInANewLife) {
  const auto first = ReferencePool::Acquire<Note>(), second = ReferencePool::Acquire<Note>();
  const Handle<Note> old_life = first;
  ReferencePool::Release(first);
  ReferencePool::Release(second);
  // Without strict checking a second release does nothing. Were first queued twice, the third
  // acquisition below would return it again.
  ReferencePool::Release(first);
  EXPECT_EQ(ReferencePool::Acquire<Note>(), first);
  EXPECT_EQ(ReferencePool::Acquire<Note>(), second);
  EXPECT_NE(ReferencePool::Acquire<Note>(), first);
  EXPECT_EQ(first->history, "clear out ");
  EXPECT_FALSE(old_life);
  EXPECT_TRUE(Handle<Note>(first));

  // Five acquisitions reused two records and made three. The repeated release is not counted, so 5
  // - 2 = 3 are in use.
  const ReferencePoolInfo info = ReferencePool::GetAllReferencePoolInfos().at(0);
  EXPECT_THAT((std::array{info.AcquireReferenceCount, info.ReleaseReferenceCount, info.AddReferenceCount,
                          info.UsingReferenceCount}),
              ElementsAre(5, 2, 3, 3));
}

TEST_F(Pools, DroppedRecordStaysInMemoryUntilTheFrameEnds) {
  auto record = ReferencePool::Acquire<Note>();
  const std::weak_ptr<Note> memory = record;
  // Emptying the local pointer leaves no owner in the test that could keep the record alive.
  ReferencePool::Release(std::exchange(record, {}));
  ReferencePool::ClearAll();
  EXPECT_EQ(ReferencePool::Count(), 0);
  EXPECT_FALSE(memory.expired());
  run_frames(1);
  EXPECT_TRUE(memory.expired());
}

TEST_F(Pools, WarmPoolAllocatesNothing) {
  const auto use = [] {
    const auto record = ReferencePool::Acquire<Note>();
    // Otherwise each round would add ten characters, and the growing string itself would allocate.
    record->history.clear();
    ReferencePool::Release(*Handle<Note>(record));
  };
  for (int i = 0; i < 3; ++i) use();
  const std::size_t before = allocation_count();
  for (int i = 0; i < 100; ++i) use();
  EXPECT_EQ(allocation_count(), before);
}

TEST_F(Pools, WorksByRunTimeTypeAndRefusesMisuse) {
  const TypeInfo* type = &register_class<Note>();
  ReferencePool::Add(type, 3);
  ReferencePool::Remove(type, 2);
  const auto record = ReferencePool::Acquire(type);
  EXPECT_EQ(cast<Note>(*record).history, "");
  EXPECT_EQ(ReferencePool::GetAllReferencePoolInfos().at(0).UnusedReferenceCount, 0);
  EXPECT_THROW(ReferencePool::Acquire(find_type("EventCfg")), ArgumentError);
  const TimerMng running;
  // The refusal must leave the running manager in place as the instance.
  EXPECT_THROW(ReferencePool::Add(find_type("TimerMng"), 1), ArgumentError);
  EXPECT_EQ(TimerMng::Instance(), &running);
  EXPECT_THROW(ReferencePool::Acquire(nullptr), ArgumentError);
  EXPECT_THROW(ReferencePool::Release(nullptr), ArgumentError);
  ReferencePool::EnableStrictCheck = true;
  ReferencePool::Release(record);
  EXPECT_THROW(ReferencePool::Release(record), StateError);
}

struct Plain : Object {};
struct Unfinished : Object, IReference {
  virtual void finish() = 0;
};

TEST_F(Pools, StrictCheckingRefusesAClassBeforeItHasACollection) {
  ReferencePool::EnableStrictCheck = true;
  const ScopeExit relaxed([] { ReferencePool::EnableStrictCheck = false; });
  register_class<Plain>("Plain").name_space = "Tests";
  const struct {
    const TypeInfo* type;
    std::string_view message;
  } refused[] = {
      {nullptr, "Reference type is invalid."},
      {&register_class<Unfinished>(), "Reference type is not a non-abstract class type."},
      {&type_of<Plain>(), "Reference type 'Tests.Plain' is invalid."},
  };
  for (const auto& [type, message] : refused) {
    try {
      ReferencePool::Acquire(type);
      ADD_FAILURE() << message;
    } catch (const ArgumentError& error) {
      EXPECT_EQ(std::string_view(error.what()), message);
    }
    EXPECT_EQ(ReferencePool::Count(), 0) << message;
  }

  const auto record = ReferencePool::Acquire(&register_class<Note>());
  ReferencePool::Release(record);
  EXPECT_THROW(ReferencePool::Release(record), StateError);
  // Under strict checking Clear runs before the repeat is detected, so it leaves a second trace,
  // while the counters stay as the first release left them.
  EXPECT_EQ(cast<Note>(*record).history, "clear clear ");
  const ReferencePoolInfo info = ReferencePool::GetAllReferencePoolInfos().at(0);
  EXPECT_THAT((std::array{info.UnusedReferenceCount, info.UsingReferenceCount, info.ReleaseReferenceCount}),
              ElementsAre(1, 0, 1));
}

TEST_F(Pools, WithoutStrictCheckingARefusedClassIsCountedAndASecondReleaseIsIgnored) {
  // In relaxed mode the use is counted before the class is refused, so the failed call leaves a
  // collection with one use behind.
  EXPECT_THROW(ReferencePool::Acquire(&register_class<Plain>()), ArgumentError);
  ASSERT_EQ(ReferencePool::Count(), 1);
  EXPECT_EQ(ReferencePool::GetAllReferencePoolInfos().at(0).UsingReferenceCount, 1);

  const auto record = ReferencePool::Acquire<Note>();
  ReferencePool::Release(record);
  ReferencePool::Release(record);
  EXPECT_EQ(record->history, "clear ");
}

TEST_F(Pools, RingKeepsOrderAndItsTotalStaysTrue) {
  const Item a = std::make_shared<int>(), b = std::make_shared<int>(), c = std::make_shared<int>(),
             d = std::make_shared<int>();
  Shelf shelf;
  EXPECT_FALSE(shelf.release(1, nullptr));
  EXPECT_FALSE(shelf.get(1));
  for (const Item& item : {a, b, c, d}) shelf.release(1, item);
  EXPECT_THAT(shelf.refused, ElementsAre(d));
  EXPECT_EQ(shelf.get(1), a);
  run_frames(50);
  shelf.release(1, d);
  shelf.release(2, a);
  EXPECT_FLOAT_EQ(shelf[1].latest_time_, 1);
  // Ring 1 now holds b, c and d, ring 2 holds a. Removing c lowers the total once; the failed
  // second removal must not touch it.
  EXPECT_EQ(shelf.size(), 4);
  EXPECT_TRUE(shelf[1].remove(c));
  EXPECT_FALSE(shelf[1].remove(c));
  EXPECT_EQ(shelf.size(), 3);
  // The argument is how many to drop, not how many to keep: asking for five of two gives both, and
  // only the item under key 2 is left.
  EXPECT_THAT(shelf[1].shrink(5), ElementsAre(b, d));
  EXPECT_EQ(shelf.size(), 1);

  CachePool<Item> ring(nullptr, 2);
  ring.release(nullptr);
  ring.release(a);
  EXPECT_EQ(ring.get(), a);
  EXPECT_FALSE(CachePool<Item>(nullptr, 0).release(a));
}

TEST_F(Pools, StackKeepsTheLatestUpToItsCapacity) {
  ObjectPool<int> pool([] { return -1; }, 5);
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(pool.restore_object(i), i <= 5);
  std::vector<int> dropped;
  // Here the argument is the number to keep: of 1 to 5 the top three go, newest first.
  pool.release_object(2, [&](int value) { dropped.push_back(value); });
  EXPECT_THAT(dropped, ElementsAre(5, 4, 3));
  EXPECT_EQ(pool.fetch_object(), 2);
  pool.release_object();
  EXPECT_EQ(pool.fetch_object(), -1);
}

TEST(ValueHelpers, TupleAndGrowingWalk) {
  const Tuple<int, std::string> pair(1, "a");
  EXPECT_EQ(pair.ToString(), "Tuple(1, a)");
  EXPECT_TRUE(pair == decltype(pair)(1, "a") && pair != decltype(pair)(1, "b"));
  // The hash starts at 17 and is multiplied by 23 before each item is added: 391 + 2 = 393, then
  // 9039 + 3 = 9042. Swapped items would give another value.
  EXPECT_EQ(Tuple(2, 3).GetHashCode(), (17 * 23 + 2) * 23 + 3);

  std::vector<int> list{3};
  ListExtension::SmartForEach(list, [&](int item) {
    // Pushing may move the vector's storage, so the walk can hold neither an iterator nor the
    // starting size: 3 adds 2, 2 adds 1, and 1 adds nothing.
    if (item > 1) list.push_back(item - 1);
  });
  EXPECT_THAT(list, ElementsAre(3, 2, 1));
}

}  // namespace
}  // namespace kest::test
