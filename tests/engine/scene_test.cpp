/*
 * Checks the node tree and its frame loop: the order of component callbacks, delayed destruction,
 * positions under parents and what outlasts a scene's unloading. Handles show whether an object
 * still exists, because they turn false once it is gone. Destruction is requested at once but
 * carried out as frames run, so the tests look both before and after a frame.
 */
#include "engine/scene.h"

#include "engine/time.h"
#include "support/engine_test.h"

namespace kest::engine {
namespace {

using test::near;

// Holds a reference to the test's string, which must outlive the component.
struct Probe : Behaviour {
  explicit Probe(std::string& trace) : trace(trace) {}
  void on_create() override { trace += "create "; }
  void on_enable() override { trace += "enable "; }
  void on_start() override { trace += "start "; }
  void on_fixed_update() override { trace += "fixed "; }
  void on_update() override { trace += "update "; }
  void on_late_update() override { trace += "late "; }
  void on_disable() override { trace += "disable "; }
  void on_destroy() override { trace += "destroy "; }
  std::string& trace;
};

struct Failing : Behaviour {
  void on_update() override { throw StateError("broken update"); }
};

using SceneGraph = test::EngineTest;

// Under an inactive parent the probe hears nothing, not even its creation. Activated and destroyed
// in one go, it still lives through a whole frame, and 0.04 s hold two fixed steps of 0.02. The
// failing neighbour's exception is logged and does not keep the probe from its update.
TEST_F(SceneGraph, ComponentsHearTheirLifeInOrder) {
  std::string trace;
  Node& parent = Node::create("parent");
  parent.add<Failing>();
  parent.set_active(false);
  const Handle<Probe> probe = Node::create("child", &parent).add<Probe>(trace);
  run_frames(1);
  EXPECT_EQ(trace, "");

  parent.set_active(true);
  parent.destroy();
  EXPECT_TRUE(probe);
  run_frames(1, 0.04);
  EXPECT_EQ(trace, "create enable start fixed fixed update late disable destroy ");
  EXPECT_FALSE(probe);
  EXPECT_EQ(log.take_errors("broken update"), 1);
}

// At half speed a frame of 0.125 s counts 0.0625, so three make 0.1875 and the fourth reaches
// 0.25. These values are exact in binary, so no rounding blurs the limit.
TEST_F(SceneGraph, DelayedDestructionFollowsGameTime) {
  const Handle<Node> node = Node::create("node");
  node->destroy(0.25f);
  Time::set_scale(0.5f);
  run_frames(3, 0.125);
  EXPECT_TRUE(node);
  run_frames(1, 0.125);
  EXPECT_FALSE(node);
}

// The child's offset of 1 along z is doubled and turned onto x, giving 10 + 2 = 12. Changing the
// parent keeps the place in the world and recomputes the local values. A node cannot be put below
// its own child.
TEST_F(SceneGraph, PlacesFollowTheHierarchy) {
  Node& parent = Node::create("parent");
  parent.local_position = {10, 0, 0};
  parent.local_rotation = Quaternion::euler(0, 90, 0);
  parent.local_scale = {2, 2, 2};
  Node& child = Node::create("child", &parent);
  child.local_position = {0, 0, 1};
  EXPECT_TRUE(near(child.position(), {12, 0, 0}));

  child.set_parent(nullptr);
  EXPECT_TRUE(near(child.local_position, {12, 0, 0}));
  EXPECT_TRUE(near(child.forward(), Vector3::right));
  child.set_parent(&parent);
  EXPECT_TRUE(near(child.local_position, {0, 0, 1}));
  EXPECT_THROW(parent.set_parent(&child), ArgumentError);
}

// The unloaded root vanishes from searches at once, though its handle lasts until a frame has run.
// The kept node's own search reaches into its inactive child, while the scene's search does not
// return that leaf.
TEST_F(SceneGraph, OnlyMarkedRootsSurviveALoad) {
  Node& kept = Node::create("kept");
  kept.survives_scene_load = true;
  Node::create("leaf", &Node::create("hidden", &kept)).parent()->set_active(false);
  const Handle<Node> gone = Node::create("gone");
  Scene::current().unload();
  EXPECT_EQ(Scene::current().find("gone"), nullptr);
  run_frames(1);
  EXPECT_FALSE(gone);
  EXPECT_NE(kept.find("hidden/leaf"), nullptr);
  EXPECT_EQ(Scene::current().find("hidden/leaf"), nullptr);
}

}  // namespace
}  // namespace kest::engine
