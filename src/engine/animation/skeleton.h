// The nodes that an animator has moved so far, each with the place in which it was found. Owned by the Animator.
#pragma once

#include <memory>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace kest::engine {

class Node;

class Skeleton {
 public:
  // Gives the nodes their places at `time` in `clip`; those that the clip leaves out go to rest.
  // A `weight` below 1 mixes in the pose that was held.
  void pose(Node& root, bool move_root, const std::shared_ptr<AnimationClip>& clip, float time, float weight);
  // Remembers the present pose, to fade from.
  void hold();

 private:
  struct Place {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
  };
  // Only the parts that some clip has keys for are ever written.
  struct Bone {
    Handle<Node> node;
    Place rest, held;
    bool moves = false, turns = false, scales = false;
    std::size_t track = 0;  // in the bound clip; past the end if it has none
  };

  void bind(Node& root, const std::shared_ptr<AnimationClip>& clip);
  Bone& bone_of(Node& node);

  std::vector<Bone> bones_;
  std::shared_ptr<AnimationClip> bound_;
};

}  // namespace kest::engine
