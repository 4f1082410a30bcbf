/*
 * Checks the pairwise overlap test on bare solids first, then the scene queries built on
 * colliders: sphere, capsule and box overlaps, rays and the 2D pick. Scene tests place default
 * colliders through one helper, then compare the returned pointers with those they placed.
 * Distances are worked out from geometry, and probes sit just inside and just outside them.
 */
#include "engine/physics/physics.h"

#include "engine/node.h"
#include "support/allocations.h"
#include "support/engine_test.h"

namespace kest::engine {
namespace {

using PhysicsTest = test::EngineTest;
using Found = std::vector<Collider*>;

// Position and layer are set before the collider is added. The shape keeps its default size unless
// the caller changes it.
template <class Shape>
Shape& place(Vector3 position, std::string_view layer = "Unit", Node* parent = nullptr) {
  Node& node = Node::create("body", parent);
  node.local_position = position;
  node.layer = Layers::index(layer);
  return node.add<Shape>();
}

Found list(const Overlaps& found) { return {found.begin(), found.end()}; }

// Boxes take half extents here, so the cube reaches 1 from its centre. Its edge at (1, 1) is (0.3,
// 0.4) from the ball at (1.3, 1.4), which is exactly the radius 0.5. Turned by 45 degrees, the
// cube reaches the square root of 2.
TEST(Solids, MeetAtTheDistanceThatGeometryGives) {
  const float root2 = std::sqrt(2.0f);
  const Solid cube = Solid::box({}, Vector3::one, {});
  const Solid diamond = Solid::box({}, Vector3::one, Quaternion::euler(0, 45, 0));
  const Solid ridge = Solid::box({}, Vector3::one, Quaternion::euler(0, 0, 45));
  const Solid ball = Solid::sphere({}, 0.5f);
  const Solid post = Solid::capsule({0, -2, 0}, {0, 2, 0}, 0.5f);
  const Solid rail = Solid::capsule({0, 0, -2}, {0, 0, 2}, 0.25f);
  const struct {
    const char* name;
    Solid fixed, moved;
    Vector3 touching;
  } cases[] = {
      {"ball, ball", ball, ball, {0.6f, 0.8f, 0}},
      {"ball at a cube's edge", cube, ball, {1.3f, 1.4f, 0}},
      {"ball on a capsule's tip", post, ball, {0, 3, 0}},
      {"crossed capsules", post, rail, {0.75f, 1, 1}},
      {"capsule at a turned cube", diamond, post, {root2 + 0.5f, 0, 0}},
      {"edge on face", cube, diamond, {1 + root2, 0, 0}},
      {"edge across edge", diamond, ridge, {2 * root2, 0, 0}},
  };
  for (auto [name, fixed, moved, touching] : cases) {
    // Zero puts both centres together; 0.99 and 1.01 lie on either side of contact. Both argument
    // orders must agree.
    for (const float part : {0.0f, 0.99f, 1.01f}) {
      moved.center = touching * part;
      EXPECT_EQ(overlaps(fixed, moved), part < 1) << name << " at " << part;
      EXPECT_EQ(overlaps(moved, fixed), part < 1) << name << " at " << part;
    }
  }
}

// Moving or disabling a collider shows in the next query with no frame in between, while
// destruction is checked after a frame has run. The projectile at the origin stays out because of
// the layer mask.
TEST_F(PhysicsTest, FindsLiveCollidersOnTheLayerWhereTheyStandNow) {
  auto& first = place<CapsuleCollider>({1, 0, 0});
  auto& second = place<BoxCollider>({50, 0, 0});
  place<SphereCollider>({}, "Projectile");
  const auto query = [] { return list(Physics::overlap_sphere({}, 1, Layers::mask({"Unit"}))); };
  EXPECT_EQ(query(), Found{&first});
  second.node().local_position = {};
  EXPECT_EQ(query(), (Found{&first, &second}));
  first.set_enabled(false);
  EXPECT_EQ(query(), Found{&second});
  second.node().destroy();
  run_frames(1);
  EXPECT_EQ(query(), Found{});
}

// The parent's turn maps z to x and its scale doubles lengths: the capsule's centre lies at (5 +
// 1) * 2 = 12, and half its height of 4 becomes 4, so the tip is at 16. With height 0 only the
// radius of 0.5 is left, and the tip moves to 13. A sphere of radius 0 tests a single point.
TEST_F(PhysicsTest, CollidersTurnAndScaleWithTheirParents) {
  Node& parent = Node::create("parent");
  parent.local_rotation = Quaternion::euler(0, 90, 0);
  parent.local_scale = Vector3::one * 2;
  auto& capsule = place<CapsuleCollider>({0, 0, 5}, "Unit", &parent);
  capsule.axis = Axis::Z;
  capsule.center = {0, 0, 1};
  capsule.height = 4;
  EXPECT_FALSE(Physics::overlap_sphere({15.9f, 0, 0}, 0).empty());
  EXPECT_TRUE(Physics::overlap_sphere({16.1f, 0, 0}, 0).empty());
  capsule.height = 0;
  EXPECT_FALSE(Physics::overlap_sphere({12.9f, 0, 0}, 0).empty());
  EXPECT_TRUE(Physics::overlap_sphere({13.1f, 0, 0}, 0).empty());
}

TEST_F(PhysicsTest, AFewOverlapsAllocateNothingAndManyAreAllFound) {
  Found all;
  for (int i = 0; i < 40; ++i) all.push_back(&place<SphereCollider>({static_cast<float>(i), 0, 0}));
  const auto before = test::allocation_count();
  // The capsule ends at 3.1 and the fifth sphere begins at 3.5, so four are found.
  const auto few = Physics::overlap_capsule({}, {3, 0, 0}, 0.1f);
  EXPECT_EQ(test::allocation_count(), before);
  EXPECT_EQ(few.size(), 4u);
  EXPECT_EQ(list(Physics::overlap_box({}, {50, 1, 1}, {})), all);
}

// The sphere round the ray's start, the one behind it and the box beginning at x = 0.1 are not
// hit. The ray passes 0.3 beside the close sphere's centre, so it enters 0.4 before it, at 2.6.
// The far box would be a third hit, but the array has room for two.
TEST_F(PhysicsTest, RaysGiveTheNearestHitsFirst) {
  auto& far = place<BoxCollider>({0, 0, 9});
  auto& close = place<SphereCollider>({0.3f, 0, 3});
  auto& middle = place<CapsuleCollider>({0, 0, 6});
  place<SphereCollider>({});
  place<SphereCollider>({0, 0, -3});
  place<BoxCollider>({0.6f, 0, 2});
  const Ray ray{{}, Vector3::forward};
  std::array<RayHit, 2> hits;
  ASSERT_EQ(Physics::raycast_all(ray, hits, 100), 2);
  EXPECT_EQ(hits[0].collider, &close);
  EXPECT_TRUE(test::near(hits[0].point, {0, 0, 2.6f}));
  EXPECT_EQ(hits[1].collider, &middle);
  EXPECT_FALSE(Physics::raycast(ray, 2.5f));
  far.center = {5, 5, 0};
  EXPECT_EQ(Physics::pick_2d({5.4f, 4.6f}).value().collider, &far);
  far.center = {};
  far.node().layer = Layers::index("RobotBox");
  EXPECT_NEAR(Physics::raycast(ray, 100, Layers::mask({"RobotBox"})).value().distance, 8.5f, 1e-3f);
}

}  // namespace
}  // namespace kest::engine
