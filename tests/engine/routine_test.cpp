/*
 * Checks coroutine routines run by behaviours: how many frames each wait costs, and what stopping,
 * destruction and exceptions do to them. The actor's routines write words tagged with the frame
 * number into a trace, and the tests compare the whole string. Scope guards show when a
 * coroutine's frame is let go.
 */
#include "base/scope_exit.h"
#include "engine/node.h"
#include "engine/time.h"
#include "support/allocations.h"
#include "support/engine_test.h"

namespace kest::engine {
namespace {

struct Actor : Behaviour {
  std::string trace;
  RoutineHandle handle;

  void note(const std::string& word) { trace += word + std::to_string(Time::frame()) + " "; }

  Routine inner() {
    note("in");
    co_await next_frame();
    note("out");
  }

  Routine timeline() {
    co_await until([] { return true; });
    co_await inner();
    co_await seconds(0);
    note("zero");
    co_await end_of_frame();
    note("end");
    co_await end_of_frame();
    note("end");
    co_await seconds(0.1f);
    note("later");
  }

  // The interruption runs inside the routine's own step. The last wait has its condition met
  // already and would cost no frame, so only the stop keeps the final word out.
  Routine interrupted(Action interruption) {
    const ScopeExit guard([this] { note("guard"); });
    interruption();
    note("rest");
    co_await until([] { return true; });
    note("never");
  }

  Routine failing() {
    co_await next_frame();
    throw StateError("broken step");
  }

  Routine calling_failing() {
    const ScopeExit guard([this] { note("guard"); });
    co_await failing();
    note("never");
  }

  Routine idle() {
    while (true) {
      co_await seconds(0.05f);
      co_await until([] { return Time::frame() % 2 == 0; });
      co_await end_of_frame();
    }
  }
};

class Routines : public test::EngineTest {
 protected:
  // Shared ownership lets a test watch how long the actor's memory lasts after its node is
  // destroyed.
  std::shared_ptr<Actor> actor = share(Node::create("actor").add<Actor>());
};

// A met condition costs nothing, a next frame or zero seconds costs one, and the first end of
// frame comes in the same frame. With steps of 0.02 s, waiting 0.1 s from frame 3 ends in frame 8.
TEST_F(Routines, WaitsCostTheFramesTheyPromise) {
  actor->start_routine(actor->timeline());
  run_frames(10);
  EXPECT_EQ(actor->trace, "in0 out1 zero2 end2 end3 later8 ");
}

TEST_F(Routines, AStepThatStopsItsOwnRoutineFinishesAndNeverResumes) {
  const Action ways[] = {
      [&] { actor->handle.stop(); },
      [&] { actor->stop_all_routines(); },
      [&] { actor->node().set_active(false); },
  };
  for (const Action& way : ways) {
    const std::string frame = std::to_string(Time::frame());
    actor->trace.clear();
    // The handle is passed in because the first step runs before start_routine returns, and that
    // step may already use it to stop. The guard carries the frame number after the run: the
    // coroutine is released then, not while its step is still on the stack.
    actor->start_routine(actor->interrupted(way), actor->handle);
    EXPECT_FALSE(actor->handle.running());
    run_frames(1);
    EXPECT_EQ(actor->trace, "rest" + frame + " guard" + std::to_string(Time::frame()) + " ");
  }
}

// Routines of the actor run on another host too. Destroying the actor's node ends the one on
// itself, while the other goes on and keeps the object in memory until it finishes. The test gives
// up its own pointer so as not to hold it.
TEST_F(Routines, AFrameKeepsItsObjectWhenThatIsDestroyedDuringAStep) {
  Behaviour& host = Node::create("host").add<Behaviour>();
  const RoutineHandle on_other_host = host.start_routine(actor->timeline());
  const RoutineHandle on_itself = actor->start_routine(actor->idle());
  host.start_routine(actor->interrupted([&] { actor->node().destroy(); }));
  const std::weak_ptr<Actor> memory = std::exchange(actor, nullptr);
  run_frames(2);
  EXPECT_FALSE(on_itself.running());
  EXPECT_TRUE(on_other_host.running());
  EXPECT_FALSE(memory.expired());
  run_frames(10);
  EXPECT_TRUE(memory.expired());
}

// The exception passes through the waiting caller, whose guard runs, and is logged once. The
// routine started after it still resumes in the same frame.
TEST_F(Routines, AnExceptionUnwindsItsCallersAndNoOtherRoutine) {
  actor->start_routine(actor->calling_failing());
  actor->start_routine(actor->inner());
  run_frames(2);
  EXPECT_EQ(actor->trace, "in0 guard1 out1 ");
  EXPECT_EQ(log.take_errors("broken step"), 1);
}

TEST_F(Routines, WaitingAllocatesNothing) {
  actor->start_routine(actor->idle());
  const std::size_t before = test::allocation_count();
  run_frames(50);
  EXPECT_EQ(test::allocation_count(), before);
  // Starting a routine does allocate, which shows that the counter would have noticed.
  actor->start_routine(actor->idle());
  EXPECT_GT(test::allocation_count(), before);
}

}  // namespace
}  // namespace kest::engine
