/*
 * Turns an asset's two clip lists into a lookup from clip name to cross-fade duration and offset,
 * and answers with the asset's defaults for a name it lacks.
 */
#include "battle/controllers/animation_info.h"

#include "base/describe.h"
#include "engine/animation/animation_clip.h"
#include "engine/console.h"

namespace kest {

void AnimationInfoData::Initial() {
  transitions_.clear();
  for (const AnimationClipParameter& entry : overrideParameter) add(entry);
  // An entry made from the clip alone has zero duration and offset. These come second and
  // `try_emplace` keeps what is there, so a clip in both lists keeps its times from
  // `overrideParameter`.
  for (const auto& clip : overrideToZero) add({.clip = clip});
}

void AnimationInfoData::add(const AnimationClipParameter& entry) {
  if (entry.clip) {
    transitions_.try_emplace(entry.clip->name, entry.transitionDuration, entry.transitionOffset);
  } else {
    engine::Console::warning("动作参数列表中有空值");
  }
}

std::tuple<float, float> AnimationInfoData::GetParameter(std::string_view state) const {
  const auto found = transitions_.find(state);
  return found == transitions_.end() ? std::tuple(defaultTransitionDuration, defaultTtransitionOffset) : found->second;
}

void AnimationInfoData::describe(Class<AnimationInfoData>& c) { KEST_OPERATIONS(c, Initial, GetParameter); }

void AnimationInfoController::describe(Class<AnimationInfoController>& c) { KEST_OPERATIONS(c, Initial); }

}  // namespace kest
