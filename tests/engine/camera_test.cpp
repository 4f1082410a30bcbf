/*
 * Checks the camera's projection, the brain that moves it between virtual views, the stages that
 * follow and frame a group, and paths through waypoints. A screen twice as wide as high and simple
 * positions let the expected values be worked out by hand. The brain works in frames, so view
 * changes show only after some have run.
 */
#include "engine/camera/camera.h"

#include "engine/camera/camera_brain.h"
#include "engine/camera/camera_path.h"
#include "engine/camera/target_group.h"
#include "engine/node.h"
#include "engine/platform/screen.h"
#include "support/engine_test.h"

namespace kest::engine {
namespace {

using test::near;

class CameraTest : public test::EngineTest {
 protected:
  CameraTest() { Screen::set_resolution(200, 100); }

  static VirtualCamera& add_view(Vector3 position, int priority, Node* parent) {
    auto& view = Node::create("view", parent).add<VirtualCamera>();
    view.node().local_position = position;
    view.priority = priority;
    return view;
  }

  Node& arena = Node::create("arena");
  Node& eye = Node::create("eye", &arena);
  Camera& camera = eye.add<Camera>();
  CameraBrain& brain = eye.add<CameraBrain>();
};

TEST_F(CameraTest, ProjectsAndCastsRays) {
  camera.field_of_view = 90;
  eye.local_position = {0, 1, 0};
  eye.local_rotation = Quaternion::euler(0, 90, 0);
  const Vector3 point{10, 6, -10};
  // The eye looks along x, so the point is 10 ahead, 5 up and 10 to the right. At that depth 90
  // degrees show 10 upwards and 20 sideways, which puts it half way from the centre to the top and
  // right edges.
  EXPECT_TRUE(near(camera.world_to_screen(point), {150, 75, 10}));
  EXPECT_TRUE(near(camera.screen_to_world({150, 75, 10}), point));
  EXPECT_TRUE(near(camera.screen_point_to_ray({150, 75}).direction, Vector3{2, 1, -2} / 3));
  EXPECT_TRUE(near(camera.frustum_corners({0, 0, 1, 1}, 3)[1], {-6, 3, 3}));
  EXPECT_EQ(Camera::main(), &camera);
  arena.set_active(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, TheBrainBlendsToTheBestViewOfItsOwnArena) {
  brain.blend_time = 1;
  add_view({4, 0, 0}, 10, &arena);
  // Has the highest priority but lies outside the arena, so the brain must pass it over.
  add_view({500, 0, 0}, 99, nullptr);
  run_frames(1);
  // The first view is taken at once, without a blend.
  EXPECT_TRUE(near(eye.position(), {4, 0, 0}));
  auto& close_up = add_view({8, 0, 0}, 20, &arena);
  run_frames(5, 0.1);
  // Half the blend time has passed, so the eye is half way between 4 and 8.
  EXPECT_TRUE(near(eye.position(), {6, 0, 0}));
  run_frames(6, 0.1);

  close_up.node().local_position = {0, 0, 0};
  int calls = 0;
  brain.force_update([&] { ++calls; });
  run_frames(5, 0.1);
  // The forced update blends anew from where the eye stood, at 8, towards the view's new place at
  // 0. Half a second brings it to 4.
  EXPECT_TRUE(near(eye.position(), {4, 0, 0}));
  EXPECT_EQ(calls, 1);

  brain.noise_amplitude = 20;
  run_frames(1);
  EXPECT_GT(angle(eye.forward(), Vector3::forward), 0.1f);
  brain.noise_amplitude = 0;
  run_frames(1);
  // The noise must not build up in the node's own rotation.
  EXPECT_TRUE(near(eye.forward(), Vector3::forward));
}

TEST_F(CameraTest, FollowsWithDampingAndFramesItsGroup) {
  auto& group = Node::create("group", &arena).add<TargetGroup>();
  Node &left = Node::create("left"), &right = Node::create("right");
  right.local_position = {20, 0, 0};
  group.add_member(left, 1, 0);
  group.add_member(right, 1, 0);
  auto& view = add_view({}, 10, &arena);
  view.follow = view.look_at = group.node();
  view.node().add<FollowStage>().damping = Vector3::one * 2;
  auto& framing = view.node().add<GroupFraming>();
  run_frames(1);
  // The two members stand at a tenth and nine tenths of the width, so the group fills 80 percent
  // of it.
  EXPECT_NEAR(camera.world_to_viewport(left.position()).x, 0.1f, 1e-3f);
  EXPECT_NEAR(camera.world_to_viewport(right.position()).x, 0.9f, 1e-3f);
  // Negative radii shrink the group to nothing, so only the lower limit keeps the camera at a
  // distance.
  for (const auto& member : group.members) member->radius = -10;
  run_frames(1);
  EXPECT_TRUE(near(eye.position(), {10, 0, -framing.min_distance}));

  framing.set_enabled(false);
  group.remove_member(left);
  run_frames(10, 0.1);
  // Without the left member the centre jumps from 10 to 20. After 1 second with a damping of 2,
  // nine tenths of the way are done.
  EXPECT_TRUE(near(eye.position(), {19, 0, -10}));
}

TEST_F(CameraTest, APathPassesThroughItsWaypoints) {
  auto& path = arena.add<CameraPath>();
  path.waypoints = {{0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {3, 0, 0}};
  EXPECT_TRUE(near(path.position_at(1), {1, 1, 0}));
  // The curve is smooth and rises above its two neighbours: between them, y is (9 + 9) / 16 =
  // 1.125.
  EXPECT_TRUE(near(path.position_at(1.5f), {1.5f, 1.125f, 0}));
  // A position beyond the last waypoint is held at it.
  EXPECT_TRUE(near(path.position_at(99), {3, 0, 0}));
}

}  // namespace
}  // namespace kest::engine
