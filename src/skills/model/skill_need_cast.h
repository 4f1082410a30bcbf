// A skill with a cast. While its timeline runs the caster is in the `Skill` state, and the cast's phase decides its
// super armour, its speed and whether another skill may cut in. Leaving that state stops the cast early.
//
// That can happen inside the cast's own step (a parry answers its hit), so once the phase is `Done` every phase call
// does nothing. Concrete skills derive from SkillScript, which adds the verbs of a timeline.
#pragma once

#include "skills/model/skill_data.h"

namespace kest {

class WarningZoneController;

// More than any impact's toughness attack.
inline constexpr int kFullSuperArmor = 999;

class SkillNeedCast : public SkillData {
 public:
  KEST_MEMBER_ENUM(SkillCastPhrase, std::int32_t, Ready, Preswing, Channel, BackSwing, AllowedCombo, Done);

  bool isReactionSkill = false;
  bool isSuperArmor = false;  // from the start until the back swing
  Clip animationClip;
  float extraUnwalkableTime = 0;  // the skill time at which most timelines open the combo window
  std::vector<Handle<WarningZoneController>> warningZones;
  bool castTimeLineFinish = false;
  bool offHandTimeLineFinish = true;
  // Factors on the caster's cast speed before and from the back swing. Never null.
  std::shared_ptr<FloatStats> preSwingSpeedRate = std::make_shared<FloatStats>(1, 0, kInfinity);
  std::shared_ptr<FloatStats> backSwingSpeedRate = std::make_shared<FloatStats>(1, 0, kInfinity);
  SkillCastPhrase Phrase = SkillCastPhrase::Ready;
  bool ultraEffectFinish = false;

  bool is_done() const { return Phrase == SkillCastPhrase::Done; }

  void Initial(UnitController& caster) override;

  void SkillCastStart();
  void EnterChanneling();
  void EnterBackSwing();
  // From now on the caster is free for another skill.
  void AllowedCombo();
  // The normal end: the caster goes to `Idle`.
  void SkillCastFinish();
  // The early end. It leaves the caster's state alone. An override undoes its own effects, then calls this.
  virtual void SkillTimeLineEarlyStop();
  // Called by the `Skill` state when the caster leaves it.
  void OnSkillStateStop();
  // Ends a cast that cannot go on: the caster goes to `Idle`, and the early stop runs.
  void abort_cast();

  // A zone that follows `positionFollow` for `countDown` seconds, or until an early stop. A zone of a cast carries no
  // projectile, so `projectileData` is taken and not kept.
  void CreateWarningZone(Vector3 offset, Quaternion zoneCastRotation, Vector3 center, Quaternion colliderRotation,
                         Vector3 size, UnitController& positionFollow, float countDown,
                         std::optional<bool> isProjectileWarningZone = {},
                         const std::shared_ptr<ProjectileData>& projectileData = nullptr);
  void CreateWarningZone(Vector3 offset, Quaternion zoneCastRotation, Vector3 center, Quaternion colliderRotation,
                         float radius, UnitController& positionFollow, float countDown,
                         std::optional<bool> isProjectileWarningZone = {},
                         const std::shared_ptr<ProjectileData>& projectileData = nullptr);

  // Strikes the pose and freezes the whole game for half a real second, then sets `ultraEffectFinish`. Always false.
  bool UltraEffectStart(std::string_view ultraPose = {});

  // A second timeline, which may outlive the cast. Whichever of the two ends last deactivates the skill.
  void OffHandTimeLineStart();
  virtual Routine OffHandTimeLine() { return {}; }
  void OffHandTimeLineFinish();
  void CheckDeactive();

  static void describe(Class<SkillNeedCast>& c);

 protected:
  void on_timeline_failure() override { abort_cast(); }

 private:
  Routine freeze_for_cut_in();
  void end_cast_timeline();
};

}  // namespace kest
