// The only way to a fighter's animator: plays states on it and on the weapon in hand, keeps its speeds in step with
// the fighter, and substitutes clips.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/ordered_map.h"
#include "engine/component.h"

namespace kest::engine {
class AnimationClip;
class Animator;
}  // namespace kest::engine

namespace kest {

class AnimationInfoData;
class SkillNeedCast;
class UnitController;

class UnitAnimationController : public engine::Component {
 public:
  using Clip = std::shared_ptr<engine::AnimationClip>;

  Handle<UnitController> unit;
  Handle<engine::Animator> animator;
  std::shared_ptr<AnimationInfoData> customAnimationInfo;  // without one, states switch at once
  OrderedMap<std::string, Clip> animtion_clip_dict;

  void Initial();
  void InitAnimationClipDict();
  // Null, with an error logged, if the model has no such clip.
  Clip GetAnimationClip(std::string_view name) const;

  // Cross-fades. A value that is not given comes from `customAnimationInfo`.
  void Play(std::string_view name, std::optional<float> transitionDuration = {},
            std::optional<float> transitionOffset = {});
  // From the start of the state, with the pose visible at once.
  void DirectPlay(std::string_view name);

  void OnMoveUpdate();
  void OnStopMove();
  void RenewPlaySpeed();
  void SetWeapon(float value);
  void SetDash(bool flag);
  void SetStun(bool flag);

  void ClipSwap(const Clip& origin, const Clip& changeTo);
  void ResetClip(const Clip& origin);

  static void describe(Class<UnitAnimationController>& c);

 private:
  void on_cast_change(SkillNeedCast& skill);
};

}  // namespace kest
