/*
 * Turns the tracks of a clip into local positions, rotations and scales of nodes. pose() binds a
 * clip when it differs from the last one; then each bone starts from its rest place, takes the
 * parts that have keys, and is mixed with its held place while a fade runs. Bones stay in the list
 * once a clip has named their node, which is how a later clip without that track brings the node
 * back to rest.
 */
#include "engine/animation/skeleton.h"

#include <limits>

#include "engine/animation/keys.h"
#include "engine/node.h"

namespace kest::engine {
namespace {

Vector3 sample(const std::vector<VectorKey>& keys, float time) {
  return sample_keys(keys, time, [](const VectorKey& a, const VectorKey& b, float part) {
    return lerp(Vector3{a.x, a.y, a.z}, Vector3{b.x, b.y, b.z}, part);
  });
}

Node* find_below(const Node& root, const std::string& path) {
  // The path is tried from this node first and then below each child in turn, depth first; the
  // first match wins.
  Node* found = root.find(path);
  for (auto child = root.children().begin(); !found && child != root.children().end(); ++child) {
    found = find_below(**child, path);
  }
  return found;
}

}  // namespace

void Skeleton::pose(Node& root, bool move_root, const std::shared_ptr<AnimationClip>& clip, float time, float weight) {
  if (clip != bound_) bind(root, clip);
  for (const Bone& bone : bones_) {
    Node* node = bone.node.get();
    if (!node || (node == &root && !move_root)) continue;
    Place place = bone.rest;
    // bind() gives bones without a track the largest index, which fails this test and leaves them
    // at rest.
    if (bone.track < clip->tracks.size()) {
      const AnimationTrack& track = clip->tracks[bone.track];
      if (!track.position.empty()) place.position = sample(track.position, time);
      if (!track.rotation.empty()) place.rotation = Quaternion::euler(sample(track.rotation, time));
      if (!track.scale.empty()) place.scale = sample(track.scale, time);
    }
    if (weight < 1) {
      // At a weight of 0.25, a held x of 0 and a new x of 4 give 1.
      place = {lerp(bone.held.position, place.position, weight), lerp(bone.held.rotation, place.rotation, weight),
               lerp(bone.held.scale, place.scale, weight)};
    }
    if (bone.moves) node->local_position = place.position;
    if (bone.turns) node->local_rotation = place.rotation;
    if (bone.scales) node->local_scale = place.scale;
  }
}

void Skeleton::hold() {
  for (Bone& bone : bones_) {
    if (const Node* node = bone.node.get()) bone.held = {node->local_position, node->local_rotation, node->local_scale};
  }
}

// A track whose node the model lacks is left out, so that models can share clips.
void Skeleton::bind(Node& root, const std::shared_ptr<AnimationClip>& clip) {
  bound_ = clip;
  for (Bone& bone : bones_) bone.track = std::numeric_limits<std::size_t>::max();
  for (std::size_t i = 0; i < clip->tracks.size(); ++i) {
    const AnimationTrack& track = clip->tracks[i];
    Node* node = track.node.empty() ? &root : find_below(root, track.node);
    if (!node) continue;
    // The reference holds until the next call of bone_of(), which may grow the vector.
    Bone& bone = bone_of(*node);
    bone.track = i;
    bone.moves |= !track.position.empty();
    bone.turns |= !track.rotation.empty();
    bone.scales |= !track.scale.empty();
  }
}

Skeleton::Bone& Skeleton::bone_of(Node& node) {
  for (Bone& bone : bones_) {
    if (bone.node == &node) return bone;
  }
  // Rest is whatever the node has when a clip first names it, so this must run before pose()
  // writes to the node.
  const Place found{node.local_position, node.local_rotation, node.local_scale};
  return bones_.emplace_back(Bone{node, found, found});
}

}  // namespace kest::engine
