/*
 * Checks how an event bus behaves when its listeners change it, throw, or hand it back to its pool
 * while a post is still running. The listeners append letters to one shared string, which the
 * fixture's post returns and empties, so an expected string is the order of the calls.
 */
#include "core/events/x_event_system.h"

#include "engine/node.h"
#include "support/allocations.h"
#include "support/engine_test.h"

namespace kest::test {
namespace {

class ObjectBus : public EngineTest {
 protected:
  std::string post() {
    bus->Post(XEvent::OnStun);
    return std::exchange(heard, {});
  }

  std::shared_ptr<XEventSystem> bus = ReferencePool::Acquire<XEventSystem>();
  std::string heard;
  // Kept as members because Unregister is given the very action that Register was given.
  const Action a = [this] { heard += 'a'; }, b = [this] { heard += 'b'; }, c = [this] { heard += 'c'; };
};

// The changes a listener makes leave the running post alone, so b and c are not heard in it.
// Afterwards removals are applied before additions: c stays although its removal was asked for
// last, and a is gone.
TEST_F(ObjectBus, ChangesWaitForTheOutermostPostAndRemovalsComeFirst) {
  bool first = true;
  bus->Register(XEvent::OnStun, [&] {
    if (!std::exchange(first, false)) return;
    bus->Register(XEvent::OnStun, b);
    bus->Register(XEvent::OnStun, c);
    bus->Unregister(XEvent::OnStun, c);
    bus->Unregister(XEvent::OnStun, a);
    bus->Post(XEvent::OnStun);
  });
  bus->Register(XEvent::OnStun, a);
  bus->Register(XEvent::OnStun, a);
  EXPECT_EQ(post(), "aa");
  EXPECT_EQ(post(), "bc");
}

TEST_F(ObjectBus, FailingOrMisshapenListenerIsSkipped) {
  bus->Register(XEvent::OnStun, [] { throw StateError("broken"); });
  bus->Register(XEvent::OnStun, [&](float) { heard += '?'; });
  bus->Register(XEvent::OnStun, a);
  EXPECT_EQ(post(), "a");
  EXPECT_EQ(log.take_errors("broken"), 1);
  EXPECT_EQ(log.take_errors("parameters"), 1);

  // The opposite mismatch: the event carries a float and the listener takes nothing.
  bus->Register(XEvent::OnMoveDistance, a);
  bus->Post(XEvent::OnMoveDistance, 1.0f);
  EXPECT_EQ(log.take_errors(", method name : void ()"), 1);
  bus->Unregister(XEvent::OnMoveDistance, a);
  EXPECT_EQ(bus->GetEventList(XEvent::OnMoveDistance), nullptr);
}

// Such as the unwinding of a stopped routine: it is no error, and the listener does not catch it.
TEST_F(ObjectBus, AListenerLeftByWhatIsNoErrorStillLetsLaterChangesThrough) {
  const Action leaves = [] { throw 7; };
  bus->Register(XEvent::OnStun, leaves);
  // Were the bus still to count itself as posting after this, the two changes below would stay
  // pending and the next post would throw again.
  EXPECT_THROW(bus->Post(XEvent::OnStun), int);
  bus->Unregister(XEvent::OnStun, leaves);
  bus->Register(XEvent::OnStun, a);
  EXPECT_EQ(post(), "a");
}

TEST_F(ObjectBus, PassesObjectsAndRecordsWithoutAllocating) {
  engine::Node& node = engine::Node::create("attacker");
  float sum = 0;
  bus->Register(XEvent::OnBeforeTakeImpact, [&](float damage, Quaternion turn, Handle<engine::Node> from) {
    // Each post adds 2 + 1, the w of the identity, so a sum of 6 shows that both the pointer and
    // the reference arrived as the handle.
    sum += from == &node ? damage + turn.w : 0;
  });
  bus->Post(XEvent::OnBeforeTakeImpact, 2.0f, Quaternion::identity, &node);
  // Counted only after a first post, which may still allocate.
  const std::size_t before = allocation_count();
  bus->Post(XEvent::OnBeforeTakeImpact, 2.0f, Quaternion::identity, node);
  EXPECT_EQ(allocation_count(), before);
  EXPECT_EQ(sum, 6);
}

TEST_F(ObjectBus, NextOwnerInheritsNothingEvenDuringAPost) {
  const XEventSystem* address = bus.get();
  bus->Register(XEvent::OnStun, [&] {
    bus->Register(XEvent::OnStun, b);
    ReferencePool::Release(bus);
    bus = ReferencePool::Acquire<XEventSystem>();
    bus->Register(XEvent::OnStun, c);
    bus->Register(XEvent::OnStun, [&] { heard += 'd'; });
  });
  bus->Register(XEvent::OnStun, a);
  EXPECT_EQ(post(), "");
  // The rest proves something only if the pool hands out the same object again.
  ASSERT_EQ(bus.get(), address);
  EXPECT_EQ(post(), "cd");
  EXPECT_EQ(post(), "cd");
}

}  // namespace
}  // namespace kest::test
