/*
 * Bakes one small walkable mesh, registers it at two places and checks the static Navigation
 * queries on it: nearest point, straight ray and path. The fixture hands each test both meshes
 * already added, so tests that need other ground remove one by its id first. Expected numbers come
 * from the floor and block sizes less a margin of about half a metre. Later tests drive an agent
 * by hand, throw random arenas and huge targets at the queries, and feed in data that has to be
 * refused.
 */
#include <functional>
#include <random>

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_baker.h"
#include "engine/node.h"
#include "support/allocations.h"
#include "support/engine_test.h"

namespace kest::engine {
namespace {

using test::near;

// Two floors of 20 by 20 metres, 500 apart, each with a block of 2 by 2 in its middle.
class NavigationTest : public test::EngineTest {
 protected:
  static constexpr Vector3 kSecond{500, 0, 0};

  // The floor box is 1 high and centred at -0.5, so its top lies at height 0. Walkable ground is
  // expected to end half a metre short of each side: at 10 - 0.5 = 9.5 outside and at 1 + 0.5 =
  // 1.5 round the block.
  std::shared_ptr<NavMeshData> data =
      bake_nav_mesh({.floors = {{{0, -0.5f, 0}, {20, 1, 20}}}, .obstacles = {{{0, 1, 0}, {2, 2, 2}}}});
  NavMeshId first = Navigation::add_mesh(*data, {});
  NavMeshId second = Navigation::add_mesh(*data, kSecond);
};

TEST_F(NavigationTest, NearestPointKeepsAnInsidePointAndPullsOthersToTheEdge) {
  for (const Vector3 offset : {Vector3(), kSecond}) {
    // Along this line z runs from about 1.8 to 4.4, which stays clear of the block's margin at
    // 1.5. Points on the mesh have to come back exactly in the ground plane; flat() leaves the
    // returned height out of the comparison.
    for (float x = -9; x < 9; x += 0.37f) {
      const Vector3 inside = offset + Vector3{x, 0, 3.1f + x / 7};
      EXPECT_EQ(Navigation::nearest_point(inside, 30).value().flat(), inside);
    }
    EXPECT_TRUE(
        near(Navigation::nearest_point(offset + Vector3{25, 0, 2}, 30).value(), offset + Vector3{9.5f, 0, 2}, 0.2f));
    // A point inside the block is pushed out by the shortest way: 0.8 is 0.7 from the edge at 1.5.
    EXPECT_TRUE(
        near(Navigation::nearest_point(offset + Vector3{0.8f, 0, 0}, 30).value(), offset + Vector3{1.5f, 0, 0}, 0.3f));
  }
  // From 45 the first mesh ends 35.5 away and the second begins much farther off, so a range of 30
  // finds neither.
  EXPECT_FALSE(Navigation::nearest_point({45, 0, 0}, 30));
  EXPECT_FALSE(Navigation::nearest_point({NAN, 0, kInfinity}, kInfinity));
  Navigation::remove_mesh(second);
  EXPECT_FALSE(Navigation::nearest_point(kSecond, 30));
  EXPECT_TRUE(Navigation::nearest_point({}, 30));
}

TEST_F(NavigationTest, AStraightWalkStopsAtEdges) {
  const Vector3 start = kSecond + Vector3{-5, 0, 0}, open = kSecond + Vector3{-3.3f, 0, 7.7f};
  EXPECT_EQ(Navigation::raycast(start, open).position, open);
  // A purely vertical ray covers no ground. It counts as free over open floor and as blocked over
  // the block, where there is no mesh to start from.
  EXPECT_FALSE(Navigation::raycast(open + Vector3::up, open).blocked);
  EXPECT_TRUE(Navigation::raycast(kSecond + Vector3::up, kSecond).blocked);
  EXPECT_TRUE(
      near(Navigation::raycast(start, kSecond + Vector3{5, 0, 0}).position, kSecond + Vector3{-1.5f, 0, 0}, 0.3f));

  const NavHit edge = Navigation::raycast(start, kSecond + Vector3{-50, 0, 0});
  EXPECT_TRUE(edge.blocked);
  EXPECT_TRUE(near(edge.position, kSecond + Vector3{-9.5f, 0, 0}, 0.2f));
  // A hit position must itself be a usable start: walking back from it is free, and pressing on
  // outwards leaves it where it is.
  EXPECT_FALSE(Navigation::raycast(edge.position, start).blocked);
  EXPECT_TRUE(near(Navigation::raycast(edge.position, edge.position + Vector3::left).position, edge.position, 0.01f));
}

// The agent only proposes a velocity; the loop moves it and snaps it back onto the mesh. The way
// round the corner at (1.5, 1.5) is about 3.8 + 3 + 3.7 = 10.5 metres, and 115 steps of 0.1 s at
// speed 1 allow 11.5. The second pass plans again before each step, which may not allocate either.
TEST_F(NavigationTest, AnAgentLeadsRoundTheBlockWithoutAllocating) {
  auto& agent = Node::create("walker").add<NavAgent>();
  const Vector3 goal = kSecond + Vector3{5, 0, 0.2f};
  for (const bool replans : {false, true}) {
    agent.set_position(kSecond + Vector3{-5, 0, 0});
    ASSERT_TRUE(agent.set_destination(goal));
    const auto before = test::allocation_count();
    for (int step = 0; step < 115 && distance(agent.position(), goal) > 0.1f; ++step) {
      if (replans) agent.set_destination(goal);
      const Vector3 next = agent.position() + agent.velocity() * 0.1f;
      agent.set_position(Navigation::nearest_point(next, 30).value().flat());
    }
    EXPECT_EQ(test::allocation_count(), before);
    EXPECT_TRUE(near(agent.position(), goal, 0.1f));
  }
  // The target lies off the mesh, yet the agent still leads towards it, until stopped is set.
  agent.set_destination(kSecond + Vector3{40, 0, 0});
  EXPECT_TRUE(near(agent.velocity(), Vector3::right, 0.1f));
  agent.stopped = true;
  EXPECT_EQ(agent.velocity(), Vector3());
}

TEST_F(NavigationTest, ClutteredArenasLoadAndSurviveWildQueries) {
  std::mt19937 random(1);
  const auto number = [&](float limit) { return std::uniform_real_distribution(-limit, limit)(random); };
  const auto point = [&](float limit) { return Vector3{number(limit), 0, number(limit)}; };
  Navigation::remove_mesh(first);
  for (int arena = 0; arena < 10; ++arena) {
    NavMeshSource source{.floors = {{{0, -0.5f, 0}, {20, 1, 20}, number(90)}}, .obstacles = {}, .cell_size = 0.25f};
    // Widths are drawn between -4 and 4, so obstacles with negative sizes are baked as well. The
    // fixed seed repeats the same arenas on each run.
    for (int i = 0; i < 8; ++i) source.obstacles.push_back({point(9), point(4).with_y(2), number(90)});
    const NavMeshId id = Navigation::add_mesh(*bake_nav_mesh(source), {});
    std::vector<Vector3> corners;
    // Limits up to 1e38 still fit a float, but their squares overflow to infinity. Corners and ray
    // ends must lie within a centimetre of the mesh even then.
    for (const float limit : {5.0f, 10.0f, 15.0f, 1e6f, 1e18f, 1e38f}) {
      const Vector3 from = Navigation::nearest_point(point(12), 30).value(), to = point(limit);
      Navigation::find_path(from, to, corners);
      for (const Vector3 corner : corners) EXPECT_TRUE(Navigation::nearest_point(corner, 0.01f));
      EXPECT_TRUE(Navigation::nearest_point(Navigation::raycast(from, to).position, 0.01f)) << limit;
      Navigation::raycast(to, from);
    }
    Navigation::remove_mesh(id);
  }
}

TEST_F(NavigationTest, DamagedDataAndHopelessSourcesAreErrors) {
  const std::function<void(NavMeshData&)> damages[] = {
      [](NavMeshData& mesh) { mesh.vertices.resize(6); },
      [](NavMeshData& mesh) { mesh.polygons.clear(); },
      [](NavMeshData& mesh) { mesh.polygons[0] = {0, 1, 2, 3, 4, 5, 6}; },
      [](NavMeshData& mesh) { mesh.polygons.push_back(mesh.polygons[0]); },
      [](NavMeshData& mesh) { std::swap(mesh.polygons[0][0], mesh.polygons[0][1]); },
      [](NavMeshData& mesh) { mesh.cell_size = NAN; },
  };
  // Each damage gets a fresh copy, so one fault at a time is tested. The mesh count afterwards
  // shows that a refused mesh leaves nothing registered.
  for (const auto& damage : damages) {
    NavMeshData copy = *data;
    damage(copy);
    EXPECT_THROW(Navigation::add_mesh(copy, {}), FormatError);
  }
  EXPECT_EQ(Navigation::mesh_count(), 2);
  for (const float side : {0.0f, 0.5f, 1e9f}) {
    EXPECT_THROW(bake_nav_mesh({.floors = {{{}, {side, 1, side}}}, .obstacles = {}}), FormatError);
  }
}

}  // namespace
}  // namespace kest::engine
