// What the packer cannot check in the sample's fighters and arena: names that are only looked up in play.
#include <algorithm>

#include "app/classes.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_data.h"
#include "engine/navigation/navigation.h"
#include "engine/node.h"
#include "pack/asset_library.h"
#include "pack/conversions.h"
#include "support/engine_test.h"

namespace kest::engine {
namespace {

// Class registration and conversions run in the constructor's body, so they are done before a test
// loads its first asset.
class SampleFightContent : public test::EngineTest {
 protected:
  SampleFightContent() {
    register_all_classes();
    pack::apply_conversions(files);
  }

  template <class T>
  T& load(const std::string& path) {
    return cast<T>(*library.load("Assets/Big_art/" + path));
  }

  // Declared before the library, which is built from it.
  pack::Files files = pack::read_source_tree(KEST_SAMPLE_SOURCE);
  pack::AssetLibrary library{files};
};

// A state without a clip or a track without a node would show only when the fight plays it. Each
// track's node name must occur exactly once below the animator: with none there is nothing to
// move, with two the target is ambiguous.
TEST_F(SampleFightContent, EveryStateHasAClipAndEveryTrackABone) {
  for (const std::string fighter : {"blue", "red"}) {
    Node& model = load<Node>("Model/Unit/Humanoid/" + fighter + "_fighter.prefab");
    const Animator& animator = require(model.get_in_children<Animator>());
    const auto nodes = animator.node().subtree();
    for (const auto& state : animator.controller->states) EXPECT_TRUE(animator.has_state(state.name)) << state.name;
    for (const auto& clip : animator.controller->clips) {
      for (const AnimationTrack& track : clip->tracks) {
        EXPECT_EQ(std::ranges::count(nodes, track.node, &Node::name), 1) << clip->name << ": " << track.node;
      }
    }
  }
}

// The open point and the clear walk from -8 to 8 prove that the mesh is there at height 0, so the
// missing ground near the obstacle cannot come from an empty mesh. The obstacle's own height is
// dropped before the query.
TEST_F(SampleFightContent, TheArenasMeshLiesAtHeightZeroAndLeavesOutTheObstacle) {
  Navigation::add_mesh(load<NavMeshData>("Scene/Arena/arena.navmesh"), {});
  EXPECT_TRUE(test::near(Navigation::nearest_point({-3, 0, 0}, 1).value(), {-3, 0, 0}));
  EXPECT_FALSE(Navigation::raycast({-8, 0, 0}, {8, 0, 0}).blocked);
  const Node& obstacle = require(load<Node>("Scene/Arena/arena.prefab").find("GameObject/Obstacle"));
  EXPECT_FALSE(Navigation::nearest_point(obstacle.position().flat(), 1));
}

}  // namespace
}  // namespace kest::engine
