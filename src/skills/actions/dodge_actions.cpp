// Rolls, steps and flips that take the caster out of harm's way or across the enemy. None of them strikes.
#include <cmath>

#include "base/describe.h"
#include "battle/controllers/unit_agent_controller.h"
#include "engine/random.h"
#include "skills/actions/escapes.h"
#include "skills/states/states.h"

namespace kest {
namespace {

// Out of a knock-down, to the safe side that has more room. The roll is never shortened to fit that room.
class RollSide : public Planned<SkillScript> {
 public:
  Clip rollLeft, rollRight;
  float rollDistance = 0;
  Quaternion moveRotation;
  KEST_FIELDS(rollLeft, rollRight, rollDistance, moveRotation);

  bool StateCondition() override {
    const auto phrase = Blow::phrase_of(caster());
    return phrase == BlowPhrase::LAY || phrase == BlowPhrase::RISE;
  }
  Routine SkillTimeLine() override {
    if (!has_plan()) co_return abort_cast();
    SkillCastStart();
    play();
    slide(rollDistance, moveRotation);
    co_await at_clip_end();
    co_await close_after_clip();
  }

 private:
  bool plan() override {
    const Vector3 to_right = caster().rotation() * Vector3{rollDistance, 0, 0};
    const auto left = safe_step(caster(), -to_right), right = safe_step(caster(), to_right);
    if (!left && !right) return false;
    const bool goes_left = left && (!right || prefers_left(distance_to(*left), distance_to(*right)));
    animationClip = goes_left ? rollLeft : rollRight;
    moveRotation = Quaternion::look_rotation(goes_left ? -to_right : to_right);
    return true;
  }

  static bool prefers_left(float left_room, float right_room) {
    constexpr float kRounding = 0.001f;
    return std::abs(left_room - right_room) < kRounding ? engine::Random::value() <= 0.5f : left_room > right_room;
  }
};

// Projectiles miss it until `moveStopTime`. Ground friction, not `moveDistance`, decides how far it gets.
class Roll : public SkillScript {
 public:
  float moveStartTime = 0;
  float moveStopTime = 0;
  float moveDistance = 0;
  KEST_FIELDS(moveStartTime, moveStopTime, moveDistance);

  Routine SkillTimeLine() final {
    SkillCastStart();
    const float duration = moveStopTime - moveStartTime;
    if (!need_positive(duration, "time from moveStartTime to moveStopTime")) co_return;
    prepare();
    play();
    set_projectile_proof(true);
    co_await at(moveStartTime);
    lunge(moveDistance, duration, heading());
    co_await at(moveStopTime);
    undo();
    face_target();
    co_await close_after_clip();
  }

 private:
  virtual void prepare() = 0;
  virtual Quaternion heading() const = 0;
  void undo() final {
    set_projectile_proof(false);
    set_no_collision(false);
  }
};

// Towards the safest place within 5 m, through anyone in the way.
class RollAway : public Roll {
 public:
  float backSwing = 0;  // not read
  KEST_FIELDS_AFTER(Roll, backSwing);

 private:
  void prepare() override {
    refuge_ = retreat_point(5);
    face_point(refuge_);
    set_no_collision(true);
  }
  Quaternion heading() const override { return look(CasterPosition(), refuge_); }

  Vector3 refuge_;
};

// Towards where the target was when the skill was chosen.
class RollToWards : public Roll {
  void prepare() override { face(); }
  Quaternion heading() const override { return castRotation; }
};

// Sideways out of an enemy zone, facing its owner.
class EvadeSide : public Planned<SkillScript> {
 public:
  float evadeDistance = 0;
  Handle<WarningZoneController> warningZoneFound;
  Quaternion moveRotation;
  Vector3 facingPosition;
  KEST_FIELDS(evadeDistance, warningZoneFound, moveRotation, facingPosition);

  Routine SkillTimeLine() override {
    if (!has_plan()) co_return abort_cast();
    SkillCastStart();
    play();
    face_point(facingPosition, kSnap);
    slide(evadeDistance, moveRotation);
    co_await close_after_clip();
  }

 private:
  bool plan() override {
    warningZoneFound = threat_at(CasterPosition());
    if (!warningZoneFound) return false;
    facingPosition = source_of(*warningZoneFound);
    const auto end = safe_side_step(caster(), look_level(CasterPosition(), facingPosition), evadeDistance);
    if (end) moveRotation = look(CasterPosition(), *end);
    return end.has_value();
  }
};

// Backwards out of an enemy zone, as far as there is room. Its phases follow the step, not the clip.
class EvadeBack : public Planned<SkillScript> {
 public:
  float maxMoveDistance = 0;
  Handle<WarningZoneController> warningZoneFound;
  float moveDistance = 0;
  std::optional<float> moveTime;
  Quaternion moveRotation;
  KEST_FIELDS(maxMoveDistance, warningZoneFound, moveDistance, moveTime, moveRotation);

  Routine SkillTimeLine() override {
    if (!has_plan()) co_return abort_cast();
    SkillCastStart();
    play();
    face(opposite(moveRotation));
    slide(moveDistance, moveRotation);
    const float stop_time = moveTime.value_or(0);
    co_await at(stop_time);
    co_await close_after(stop_time);
  }

 private:
  bool plan() override {
    warningZoneFound = threat_at(CasterPosition());
    if (!warningZoneFound) return false;
    moveRotation = look(source_of(*warningZoneFound), CasterPosition());
    const auto end = safe_step(caster(), moveRotation * Vector3{0, 0, maxMoveDistance});
    if (!end) return false;
    moveDistance = distance_to(*end);
    moveTime = friction() > 0 ? std::sqrt(2 * moveDistance / friction()) : 0;
    return true;
  }
};

// A somersault over the target. No skill can chain out of it.
class FlipForward : public SkillScript {
 public:
  Clip landAnimation;
  float height = 0;
  float landTime = 0;
  KEST_FIELDS(landAnimation, height, landTime);

  Routine SkillTimeLine() override {
    SkillCastStart();
    if (!need(target)) co_return;
    const float beyond = caster().agentController->radius() + target->agentController->radius() + 0.5f;
    const Quaternion heading = look(CasterPosition(), targetPosition);
    const Vector3 landing = targetPosition + heading * Vector3{0, 0, beyond};
    face_point(landing);
    height = std::max(height, kLowestSomersault);
    somersault(distance_to(landing), height, heading);
    play();
    set_projectile_proof(true);
    set_no_collision(true);
    co_await come_down();
    undo();
    play(landAnimation);
    face_target();
    co_await linger(landTime);
    SkillCastFinish();
  }
  void undo() override {
    stop_moving();
    set_projectile_proof(false);
    set_no_collision(false);
  }
};

}  // namespace

void register_dodge_actions() {
  register_classes<SkillScript, RollSide, RollAway, RollToWards, EvadeSide, EvadeBack, FlipForward>();
}

}  // namespace kest
