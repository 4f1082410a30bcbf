// How long the cross-fade into each animation state lasts: a data asset that fighters share, and the component of
// the battle scene that prepares it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/component.h"

namespace kest::engine {
class AnimationClip;
}

namespace kest {

struct AnimationClipParameter {
  std::shared_ptr<engine::AnimationClip> clip;
  float transitionDuration = 0;
  float transitionOffset = 0;
  KEST_FIELDS(clip, transitionDuration, transitionOffset);
};

// Durations and offsets are fractions of the state's length.
class AnimationInfoData : public engine::Asset {
 public:
  float defaultTransitionDuration = 0;
  float defaultTtransitionOffset = 0;
  std::vector<AnimationClipParameter> overrideParameter;
  std::vector<std::shared_ptr<engine::AnimationClip>> overrideToZero;
  KEST_FIELDS(defaultTransitionDuration, defaultTtransitionOffset, overrideParameter, overrideToZero);

  // Until this has run every state gets the defaults. Of a clip listed twice the first entry counts.
  void Initial();
  // (duration, offset)
  std::tuple<float, float> GetParameter(std::string_view state) const;

  static void describe(Class<AnimationInfoData>& c);

 private:
  void add(const AnimationClipParameter& entry);

  std::map<std::string, std::tuple<float, float>, std::less<>> transitions_;
};

class AnimationInfoController : public engine::Component {
 public:
  std::shared_ptr<AnimationInfoData> animationInfoData;
  KEST_FIELDS(animationInfoData);

  void Initial() const { require(animationInfoData).Initial(); }

  static void describe(Class<AnimationInfoController>& c);
};

}  // namespace kest
