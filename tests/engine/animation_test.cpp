/*
 * Checks animation and particles by stepping time by hand and comparing poses, fired events and
 * particle counts with values worked out from the clip keys and rates. The animator tests share a
 * body with a hand below it, an idle clip and a punch that moves the hand; a listener component on
 * the same body records events and can change the state from within one.
 */
#include "base/describe.h"
#include "engine/animation/animator.h"
#include "engine/classes.h"
#include "engine/node.h"
#include "engine/render/particle_system.h"
#include "support/allocations.h"
#include "support/engine_test.h"

namespace kest::engine {
namespace {

using test::near;

struct EventEar : Component {
  std::string heard;

  void ani(const AnimationEvent& event) {
    heard += event.clip_name + ":" + event.text + " ";
    // Changes the state in the middle of an update, while later events of the old clip may still
    // be due.
    if (event.text == "quit") node().get<Animator>()->play("idle");
  }
  // Registers the method under its name, which is how the events of a clip refer to it.
  static void describe(Class<EventEar>& c) { KEST_OPERATIONS(c, ani); }
};

class AnimatorTest : public test::EngineTest {
 protected:
  AnimatorTest() {
    register_engine_classes();
    register_class<EventEar, Component>();
    // The rest pose, to which the hand returns when no clip moves it.
    hand.local_position = {0, 1, 0};
    animator.controller = std::make_shared<AnimatorController>();
    animator.controller->speed_parameter = "playSpeed";
    add_clip("idle", 1)->loop = true;
    punch = add_clip("punch", 2);
    // Each key is a time followed by a position, so the hand goes from z 0 to z 4 in 2 seconds.
    // The track finds it by its name although it hangs below Arm.
    punch->tracks = {{"Hand", {{0, 0, 1, 0}, {2, 0, 1, 4}}, {}, {}}};
  }

  std::shared_ptr<AnimationClip> add_clip(std::string name, float length) {
    auto clip = animator.controller->clips.emplace_back(std::make_shared<AnimationClip>());
    clip->name = std::move(name);
    clip->length = length;
    return clip;
  }

  Node& body = Node::create("body");
  Node& hand = Node::create("Hand", &Node::create("Arm", &body));
  Animator& animator = body.add<Animator>();
  EventEar& ear = body.add<EventEar>();
  std::shared_ptr<AnimationClip> punch;
};

TEST_F(AnimatorTest, PosesAtTheSpeedOfPlayHoldsTheEndAndFadesToRest) {
  animator.play("punch");
  animator.set_float("playSpeed", 0.5f);
  run_frames(10, 0.1);
  // Ten frames of 0.1 at half speed are 0.5 seconds of the clip, a quarter of its way to z 4.
  EXPECT_TRUE(near(hand.local_position, {0, 1, 1}));
  const auto before = test::allocation_count();
  animator.update(10);
  EXPECT_EQ(test::allocation_count(), before);
  EXPECT_TRUE(near(hand.local_position, {0, 1, 4}));

  animator.cross_fade("idle", 0.25f);
  animator.update(0.25f);
  // Idle has no track for the hand, so the fade leads from z 4 to the rest pose, and this update
  // covers half of it.
  EXPECT_TRUE(near(hand.local_position, {0, 1, 2}));
  animator.update(0.25f);
  EXPECT_TRUE(near(hand.local_position, {0, 1, 0}));
}

TEST_F(AnimatorTest, FiresEachEventOncePerRoundUntilAListenerChangesTheState) {
  punch->loop = true;
  punch->events = {{0, "ani", "start", 0, ""}, {1, "other", "", 0, ""}, {2, "ani", "end", 0, ""}};
  animator.play("punch");
  // 2.5 seconds of a loop of 2: the start, the end, and the start of the second round. The event
  // named other has no method here and leaves no trace.
  for (int i = 0; i < 5; ++i) animator.update(0.5f);
  EXPECT_EQ(std::exchange(ear.heard, ""), "punch:start punch:end punch:start ");

  punch->events = {{0.1f, "ani", "quit", 0, ""}, {0.2f, "ani", "late", 0, ""}};
  animator.replay();
  animator.update(1);
  // Both events fall within the one update, but the first leaves the punch, so the second is
  // dropped.
  EXPECT_EQ(ear.heard, "punch:quit ");
}

TEST_F(AnimatorTest, OverridesFollowersAndPooling) {
  // The state jab plays the clip punch and is followed by idle.
  animator.controller->states = {{"jab", "punch", "", "idle"}};
  animator.overrides = {{punch, add_clip("kick", 3)}};
  animator.play("jab");
  animator.play("unknown");
  // The punch would have ended at 2 seconds; the kick that replaces it lasts 3. The unknown state
  // has changed nothing.
  animator.update(2.5f);
  EXPECT_EQ(animator.state(), "jab");
  animator.update(0.5f);
  EXPECT_EQ(animator.state(), "idle");

  animator.play("punch");
  animator.set_enabled(false);
  animator.set_enabled(true);
  EXPECT_EQ(animator.state(), "punch");
  body.set_active(false);
  body.set_active(true);
  // Switching off the component alone keeps the state, whereas switching off its node resets it.
  EXPECT_EQ(animator.state(), "idle");
}

using ParticleTest = test::EngineTest;

TEST_F(ParticleTest, ParticlesFollowDelayDurationLifetimeSpeedAndCap) {
  auto& sparks = Node::create("sparks").add<ParticleSystem>();
  sparks.start_delay = {0.5f};
  sparks.rate_over_time = {10};
  sparks.burst = 3;
  sparks.simulation_speed = 2;
  const auto count_after = [&](int frames) {
    // At double speed a frame of 0.025 counts as 0.05. Nine frames are 0.45, still within the
    // delay of 0.5; twelve more make 1.05, and the 0.55 since the delay give the burst of 3 and 5
    // at a rate of 10.
    run_frames(frames, 0.025);
    return sparks.particle_count();
  };
  EXPECT_EQ(count_after(9), 0);
  EXPECT_EQ(count_after(12), 3 + 5);
  sparks.max_particles = 6;
  // Lowering the cap removes particles at once, without a frame in between.
  EXPECT_EQ(count_after(0), 6);
  EXPECT_EQ(count_after(20), 5);
  EXPECT_FALSE(sparks.is_emitting());
  EXPECT_EQ(count_after(10), 0);

  sparks.play();
  // Playing again also waits for the delay again: 0.65 less 0.5 leaves 0.15, enough for the burst
  // and one particle.
  EXPECT_EQ(count_after(13), 3 + 1);
  sparks.stop();
  // Stopping ends the emission but lets the living particles be; only clearing removes them.
  EXPECT_EQ(count_after(4), 3 + 1);
  sparks.clear();
  EXPECT_EQ(count_after(0), 0);
}

}  // namespace
}  // namespace kest::engine
