// The assets of animation: a clip, and the controller that arranges clips into an animator's states.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/math.h"
#include "engine/assets/asset.h"

namespace kest::engine {

// When play passes `time`, each component on the animator's node that describes an operation named `function` is
// called with the event.
struct AnimationEvent {
  float time = 0;
  std::string function;
  std::string text;
  int number = 0;
  std::string clip_name;  // filled in when the event fires
  KEST_FIELDS(time, function, text, number, clip_name);
};

struct VectorKey {
  float time = 0, x = 0, y = 0, z = 0;
  KEST_FIELDS(time, x, y, z);
};

// The local place of one node over time. Keys are in rising time; a part without keys keeps its rest value.
struct AnimationTrack {
  std::string node;  // a path below the animator, or the name of any node below it; empty for the animator's own
  std::vector<VectorKey> position;
  std::vector<VectorKey> rotation;  // Euler angles
  std::vector<VectorKey> scale;
  KEST_FIELDS(node, position, rotation, scale);
};

class AnimationClip final : public Asset {
 public:
  float length = 0;  // seconds
  float frame_rate = 30;
  bool loop = false;  // otherwise the last pose is held
  std::vector<AnimationEvent> events;
  std::vector<AnimationTrack> tracks;
  KEST_FIELDS(length, frame_rate, loop, events, tracks);

  // The length rounded to whole frames (halves to even); the raw length without a frame rate.
  double whole_frames_length() const;
};

struct AnimatorState {
  std::string name;
  std::string clip;             // empty: the clip of the state's name
  std::string speed_parameter;  // empty: the controller's
  std::string next;             // the state that follows when the clip is over, if any
  KEST_FIELDS(name, clip, speed_parameter, next);
};

// Each clip is a state of its own name; `states` refines these and adds further ones.
class AnimatorController final : public Asset {
 public:
  std::vector<std::shared_ptr<AnimationClip>> clips;
  std::vector<AnimatorState> states;
  std::string default_state;    // empty: the first clip
  std::string speed_parameter;  // once it is set, this parameter multiplies the speed of play
  KEST_FIELDS(clips, states, default_state, speed_parameter);

  // The last of that name, or null.
  std::shared_ptr<AnimationClip> find_clip(std::string_view clip_name) const;
  const AnimatorState* find_state(std::string_view state_name) const;

  static void describe(Class<AnimatorController>& c);
};

}  // namespace kest::engine
