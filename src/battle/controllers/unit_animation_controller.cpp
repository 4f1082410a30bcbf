/*
 * Drives a fighter's animator: state changes go to the weapon as well, and the fighter's events
 * set the blend and speed parameters. `Initial` finds the unit and animator, wipes what an earlier
 * fighter left, and subscribes to movement, cast and time-scale events. From then on the speeds
 * are recomputed whenever one of these fires. Two parameters carry speed: `playSpeedMove` follows
 * walking, `playSpeed` follows casting, and both include the unit's time scale.
 */
#include "battle/controllers/unit_animation_controller.h"

#include <algorithm>

#include "base/describe.h"
#include "base/read_only.h"
#include "battle/controllers/animation_info.h"
#include "battle/controllers/unit_weapon_controller.h"
#include "battle/required_parts.h"
#include "battle/unit/unit_controller.h"
#include "core/events/x_event_system.h"
#include "engine/animation/animator.h"
#include "engine/console.h"
#include "resources/effects/sfx_effect_manager.h"
#include "skills/model/skill_need_cast.h"
#include "skills/states/states.h"
#include "skills/stats/stats.h"

namespace kest {

void UnitAnimationController::Initial() {
  unit = required_component<UnitController>(node());
  animator = required_in_children<engine::Animator>(node());
  // The previous fighter on this model may have ended paused, stunned or with clips swapped.
  animator->set_enabled(true);
  // From here on the resets write to the animator, so they must stay below the lines that find it.
  animator->overrides.clear();
  SetStun(false);
  SetDash(false);
  OnStopMove();

  using Self = UnitAnimationController;
  XEventSystem& events = unit->event_manager();
  events.Register(XEvent::OnMoveUpdate, {this, &Self::OnMoveUpdate});
  events.Register(XEvent::OnMoveStop, {this, &Self::OnStopMove});
  events.Register(XEvent::OnSkillCastStart, {this, &Self::on_cast_change});
  events.Register(XEvent::OnSkillCastStop, {this, &Self::on_cast_change});
  events.Register(XEvent::OnTimeScaleChange, {this, &Self::RenewPlaySpeed});
  events.Register(XEvent::OnSkillCastSpeedChange, {this, &Self::RenewPlaySpeed});
  InitAnimationClipDict();
}

void UnitAnimationController::InitAnimationClipDict() {
  for (const Clip& clip : require(animator->controller).clips) {
    if (clip) animtion_clip_dict.set(clip->name, clip);
  }
}

UnitAnimationController::Clip UnitAnimationController::GetAnimationClip(std::string_view name) const {
  if (const Clip* clip = animtion_clip_dict.get(name)) return *clip;
  engine::Console::error("[" + unit->unitData.nameID + "]找不到[" + std::string(name) + "]的动画剪辑");
  return nullptr;
}

// Each missing value is filled in on its own: with a duration of 0.2 and no offset, 0.2 is used
// along with the offset from `customAnimationInfo`. An explicit 0 counts as given and overrides
// the asset.
void UnitAnimationController::Play(std::string_view name, std::optional<float> transitionDuration,
                                   std::optional<float> transitionOffset) {
  unit->weaponController->PlayAnim(name);
  const auto [duration, offset] =
      customAnimationInfo ? customAnimationInfo->GetParameter(name) : std::tuple(0.0f, 0.0f);
  animator->cross_fade(name, transitionDuration.value_or(duration), transitionOffset.value_or(offset));
}

void UnitAnimationController::DirectPlay(std::string_view name) {
  unit->weaponController->PlayAnim(name);
  animator->play(name);
  // A zero-length update applies the new pose without moving time on.
  animator->update(0);
}

void UnitAnimationController::OnMoveUpdate() {
  const float base_speed = unit->maxMoveSpeed->baseValue;
  // A base speed of 0 counts as ratio 1, which avoids a division by zero.
  const float ratio = base_speed > 0 ? unit->curMoveSpeed / base_speed : 1;
  animator->set_float("moveAnimBlend", ratio);
  // Playback speeds up above the base speed but does not slow down below it; there only the blend
  // changes. With base 4 and time scale 0.5, speed 6 gives ratio 1.5 and playback 0.75, while
  // speed 2 gives ratio 0.5 and playback 0.5.
  animator->set_float("playSpeedMove", unit->timeScale->value * std::max(1.0f, ratio));
}

void UnitAnimationController::OnStopMove() { animator->set_float("moveAnimBlend", 0); }

void UnitAnimationController::RenewPlaySpeed() {
  // Cast speed counts only in the Skill state: time scale 0.5 and cast speed 1.2 give 0.6 there
  // and 0.5 elsewhere. Cast start and stop both lead here, so the factor is looked at afresh each
  // time.
  const float speed = unit->timeScale->value * (unit->is_in<Skill>() ? unit->skillCastSpeed->value : 1);
  animator->set_float("playSpeed", speed);
  SfxEffectManager::Instance()->play_change_speed(speed);
}

// The cast events pass a skill, which the speed does not depend on; this only adapts the
// signature.
void UnitAnimationController::on_cast_change(SkillNeedCast& /*skill*/) { RenewPlaySpeed(); }

void UnitAnimationController::SetWeapon(float value) { animator->set_float("weapon", value); }
void UnitAnimationController::SetDash(bool flag) { animator->set_bool("isDash", flag); }
void UnitAnimationController::SetStun(bool flag) { animator->set_bool("isStun", flag); }

void UnitAnimationController::ClipSwap(const Clip& origin, const Clip& changeTo) {
  // Dropping the earlier swap first means a second swap of the same clip replaces it instead of
  // leaving two entries for one original.
  ResetClip(origin);
  animator->overrides.push_back({origin, changeTo});
}

void UnitAnimationController::ResetClip(const Clip& origin) {
  // Compares clip pointers, not names, so the caller must pass the same clip object that was
  // swapped. Without a match nothing changes.
  std::erase_if(animator->overrides, [&](const engine::ClipOverride& swap) { return swap.original == origin; });
}

void UnitAnimationController::describe(Class<UnitAnimationController>& c) {
  KEST_READ_ONLY(c, unit, animator, animtion_clip_dict);
  KEST_MEMBERS(c, customAnimationInfo);
  KEST_OPERATIONS(c, Initial, InitAnimationClipDict, GetAnimationClip, Play, DirectPlay, OnMoveUpdate, OnStopMove,
                  RenewPlaySpeed, SetWeapon, SetDash, SetStun, ClipSwap, ResetClip);
}

}  // namespace kest
