/*
 * Leads a skill through its cast: preswing, channel, back swing, a phase open to combos, and done.
 * A timeline calls the phase methods in that order, and most of them do nothing once the cast is
 * done. `SkillCastFinish` is the regular end and `OnSkillStateStop` the early one; both go through
 * `end_cast_timeline` and `CheckDeactive`. The skill as a whole ends when both the cast and the
 * off-hand timeline have finished, so the off hand can outlast the cast.
 */
#include "skills/model/skill_need_cast.h"

#include "base/describe.h"
#include "base/read_only.h"
#include "base/scope_exit.h"
#include "battle/controllers/unit_animation_controller.h"
#include "engine/animation/animation_clip.h"
#include "engine/console.h"
#include "engine/time.h"
#include "skills/factory/create.h"
#include "skills/model/fight_services.h"
#include "skills/projectiles/projectile_data.h"
#include "skills/states/states.h"
#include "skills/zones/warning_zone.h"

namespace kest {
namespace {

constexpr std::string_view kDefaultUltraPose = "unarmed_combo01_ultra_pose";
constexpr float kCutInRealSeconds = 0.5f;

}  // namespace

// The two rates enter the map before the base call, because that call ends by applying the
// modifiers, which may look them up there.
void SkillNeedCast::Initial(UnitController& caster) {
  enumToFloatStats[SkillFloatStats::PreswingSpeedRate] = preSwingSpeedRate;
  enumToFloatStats[SkillFloatStats::BackSwingSpeedRate] = backSwingSpeedRate;
  SkillData::Initial(caster);
}

void SkillNeedCast::SkillCastStart() {
  if (is_done()) return;
  Creater->SetToSkillState(*this);
  // The change of state can end this cast or remove the caster, so both are tested again before
  // any modifier is added.
  if (is_done() || !Creater) return;
  Phrase = SkillCastPhrase::Preswing;
  // Cast speed drives skill time, so with nothing else acting on it a rate of 2 plays the preswing
  // in half the time.
  Creater->skillCastSpeed->Multiply(preSwingSpeedRate->value, *this);
  if (isSuperArmor) Creater->SuperArmorLevel->Add(kFullSuperArmor, *this);
  warningZones.clear();
}

void SkillNeedCast::EnterChanneling() {
  if (!is_done()) Phrase = SkillCastPhrase::Channel;
}

void SkillNeedCast::EnterBackSwing() {
  if (is_done()) return;
  Phrase = SkillCastPhrase::BackSwing;
  // The row's toughness defence has the same source, and so goes too.
  if (isSuperArmor) Creater->SuperArmorLevel->RemoveModify(*this);
  // The preswing's rate must go before the next one comes, or the two would multiply: 2 and 1.5
  // would give 3.
  Creater->skillCastSpeed->RemoveModify(*this);
  // Tested again, since a rate added after the cast has ended would miss the removal in
  // `end_cast_timeline`.
  if (!is_done()) Creater->skillCastSpeed->Multiply(backSwingSpeedRate->value, *this);
}

void SkillNeedCast::AllowedCombo() {
  if (!is_done()) Phrase = SkillCastPhrase::AllowedCombo;
}

// Both marks are set before the stat changes, so whatever reacts to that change finds the cast
// already over.
void SkillNeedCast::end_cast_timeline() {
  Phrase = SkillCastPhrase::Done;
  castTimeLineFinish = true;
  if (Creater) Creater->skillCastSpeed->RemoveModify(*this);
}

void SkillNeedCast::SkillCastFinish() {
  if (is_done()) return;
  const auto self = share(*this);
  // Ending comes before `Idle`: should leaving the state call `OnSkillStateStop`, it finds the
  // cast done and does not stop it a second time.
  end_cast_timeline();
  if (is_in_fight(Creater)) Creater->Idle();
  CheckDeactive();
}

// Unlike the regular finish, this dismisses the warning zones, as their strikes will not come. It
// leaves an off-hand timeline running, and the skill then stays active until that finishes too.
void SkillNeedCast::SkillTimeLineEarlyStop() {
  for (const auto& zone : warningZones) {
    if (zone) zone->dismiss();
  }
  end_cast_timeline();
  skillCoroutine.stop();
  CheckDeactive();
}

void SkillNeedCast::OnSkillStateStop() {
  // Keeps the skill alive to the end of this call, as the event or `Deactive` may drop the last
  // other reference.
  const auto self = share(*this);
  // Leaving before the back swing counts as an interruption and is announced; from the back swing
  // on it is not.
  if (Phrase < SkillCastPhrase::BackSwing && Creater) {
    if (isSuperArmor) Creater->SuperArmorLevel->RemoveModify(*this);
    post_to(*Creater, XEvent::OnSkillInterrupt, *this);
  }
  // A listener to the event may have ended the cast already.
  if (is_done()) return;
  // A cast whose own undoing fails must end all the same.
  if (!engine::guarded([this] { SkillTimeLineEarlyStop(); })) SkillNeedCast::SkillTimeLineEarlyStop();
}

// Going idle may itself stop the cast through the change of state. The second test covers a caster
// that is gone or busy with another skill, and a change that did not stop it.
void SkillNeedCast::abort_cast() {
  const auto self = share(*this);
  if (Creater && Skill::cast_of(*Creater) == this) Creater->Idle();
  if (!is_done()) OnSkillStateStop();
}

void SkillNeedCast::CreateWarningZone(Vector3 offset, Quaternion zoneCastRotation, Vector3 center,
                                      Quaternion colliderRotation, Vector3 size, UnitController& positionFollow,
                                      float countDown, std::optional<bool> isProjectileWarningZone,
                                      const std::shared_ptr<ProjectileData>& /*projectileData*/) {
  // No zone is made after the end, when the early stop that would dismiss it has passed. The other
  // overload differs in taking a radius instead of a size.
  if (is_done()) return;
  warningZones.emplace_back(Create::WarningZoneFollowUnit(offset, zoneCastRotation, center, colliderRotation, size,
                                                          positionFollow, countDown, isProjectileWarningZone));
}

void SkillNeedCast::CreateWarningZone(Vector3 offset, Quaternion zoneCastRotation, Vector3 center,
                                      Quaternion colliderRotation, float radius, UnitController& positionFollow,
                                      float countDown, std::optional<bool> isProjectileWarningZone,
                                      const std::shared_ptr<ProjectileData>& /*projectileData*/) {
  if (is_done()) return;
  warningZones.emplace_back(Create::WarningZoneFollowUnit(offset, zoneCastRotation, center, colliderRotation, radius,
                                                          positionFollow, countDown, isProjectileWarningZone));
}

bool SkillNeedCast::UltraEffectStart(std::string_view ultraPose) {
  if (is_done()) return false;
  Creater->animationController->DirectPlay(ultraPose.empty() ? kDefaultUltraPose : ultraPose);
  // Playing the pose may have ended the fight, so the caster is tested again before it gets a
  // routine.
  if (is_in_fight(Creater)) Creater->start_routine(freeze_for_cut_in());
  return false;
}

Routine SkillNeedCast::freeze_for_cut_in() {
  show_effect({"Ultra", AttachPointEnum::Chest, {}}, *Creater);
  // The game also thaws if the caster is removed meanwhile.
  const ScopeExit thaw([] { engine::Time::set_scale(1); });
  engine::Time::set_scale(0);
  // Waits in real time, because game time stands still at a scale of 0 and a wait measured in it
  // would not end.
  co_await real_seconds(kCutInRealSeconds);
  ultraEffectFinish = true;
}

void SkillNeedCast::OffHandTimeLineStart() {
  if (!is_in_fight(Creater)) return;
  // Cleared before the start: an off-hand timeline that finishes in its first step sets the flag
  // inside `start_routine`, and clearing it afterwards would keep the skill from ending.
  offHandTimeLineFinish = false;
  Creater->start_routine(OffHandTimeLine());
}

void SkillNeedCast::OffHandTimeLineFinish() {
  offHandTimeLineFinish = true;
  CheckDeactive();
}

// Called at the end of either timeline. The first to finish finds the other flag still false and
// changes nothing; the second ends the skill.
void SkillNeedCast::CheckDeactive() {
  if (castTimeLineFinish && offHandTimeLineFinish) Deactive();
}

void SkillNeedCast::describe(Class<SkillNeedCast>& c) {
  using Flag = std::optional<bool>;
  KEST_MEMBERS(c, isReactionSkill, isSuperArmor, animationClip, extraUnwalkableTime, castTimeLineFinish,
               offHandTimeLineFinish, ultraEffectFinish);
  KEST_READ_WRITE(c, Phrase);
  KEST_READ_ONLY(c, warningZones, preSwingSpeedRate, backSwingSpeedRate);
  KEST_OPERATIONS(c, SkillCastStart, EnterChanneling, EnterBackSwing, AllowedCombo, SkillCastFinish,
                  SkillTimeLineEarlyStop, OnSkillStateStop, OffHandTimeLineStart, OffHandTimeLineFinish, CheckDeactive);
  using Data = const std::shared_ptr<ProjectileData>&;
  c.operation("UltraEffectStart", &SkillNeedCast::UltraEffectStart).defaults("");
  // The two registrations share a name and differ in the fifth argument, a `Vector3` size here and
  // a `float` radius below. The last two arguments may be left out.
  c.operation("CreateWarningZone",
              overload<Vector3, Quaternion, Vector3, Quaternion, Vector3, UnitController&, float, Flag, Data>(
                  &SkillNeedCast::CreateWarningZone))
      .defaults(nullptr, nullptr);
  c.operation("CreateWarningZone",
              overload<Vector3, Quaternion, Vector3, Quaternion, float, UnitController&, float, Flag, Data>(
                  &SkillNeedCast::CreateWarningZone))
      .defaults(nullptr, nullptr);
}

}  // namespace kest
