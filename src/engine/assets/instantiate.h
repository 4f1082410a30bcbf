// Copies of node trees. A copy has new nodes and components, whose data fields (those the type registry knows) are
// copied; references into the tree then point into the copy, also inside lists, maps and records. Assets are shared,
// and callbacks stay behind.
#pragma once

#include <memory>

#include "engine/node.h"

namespace kest::engine {

class SceneAsset;

// A copy outside the scene, under the same name.
std::shared_ptr<Node> clone_tree(const Node& original);

// A copy in the scene, named "...(Clone)", with the original's local place.
Node& instantiate(const Node& original, Node* parent = nullptr);
// The same at a place in the world, which it has before its components first hear anything.
Node& instantiate(const Node& original, Vector3 position, Quaternion rotation, Node* parent = nullptr);

// Replaces every root that does not survive scene loads.
void load_scene(const SceneAsset& scene);

}  // namespace kest::engine
