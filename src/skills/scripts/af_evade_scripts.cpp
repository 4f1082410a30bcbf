// Ways out of an enemy's warning zone. The condition plans the way and refuses one that ends in another zone; the
// timeline follows the plan even if the zone has gone since. A cast that has no way to go ends at once.
#include "base/describe.h"
#include "skills/model/skill_script.h"
#include "skills/projectiles/projectile_controller.h"

namespace kest {
namespace {

class PlannedEvasion : public SkillScript {
 public:
  Handle<WarningZoneController> warningZoneFound;
  Quaternion moveRotation;

  bool SkillCustomCondition() final { return planned_ = plan(); }
  Routine SkillTimeLine() final {
    // Started by slot or by id, it has not looked for a way yet.
    if (planned_ || plan()) {
      co_await evade();
    } else {
      abort_cast();
    }
  }

 protected:
  virtual bool plan() = 0;
  virtual Routine evade() = 0;

  // Where the unit stands whose attack is about to land on the caster.
  std::optional<Vector3> find_attacker() {
    warningZoneFound = threat_at(CasterPosition(), kUnitZone);
    if (!warningZoneFound || !warningZoneFound->createrUnit) return std::nullopt;
    return warningZoneFound->createrUnit->position();
  }

 private:
  bool planned_ = false;
};

// Slides backwards, straight away from the attacker.
class AF01 : public PlannedEvasion {
 public:
  float maxMoveDistance = 0;
  float moveDistance = 0;  // as far as there is room
  std::optional<float> moveTime;
  KEST_FIELDS(maxMoveDistance, warningZoneFound, moveDistance, moveTime, moveRotation);

 private:
  bool plan() override {
    const auto attacker = find_attacker();
    if (!attacker) return false;
    moveRotation = look(*attacker, CasterPosition());
    const Vector3 refuge = walkable(from_caster({0, 0, maxMoveDistance}, moveRotation));
    moveDistance = distance_to(refuge);
    moveTime = friction() > 0 ? std::sqrt(2 * moveDistance / friction()) : 0;
    return !threat_at(refuge);
  }
  Routine evade() override {
    SkillCastStart();
    play();
    face(opposite(moveRotation));
    slide(moveDistance, moveRotation);
    co_await at(moveTime.value_or(0));
    EnterBackSwing();
    co_await at_unwalkable();
    SkillCastFinish();
  }
};

// Steps aside, facing where the danger was.
class SideStep : public PlannedEvasion {
 public:
  float evadeDistance = 0;
  Vector3 facingPosition;
  KEST_FIELDS(evadeDistance, warningZoneFound, moveRotation, facingPosition);

 protected:
  bool plan_step(std::optional<Vector3> danger, float to_the_right) {
    if (!danger) return false;
    facingPosition = *danger;
    const Vector3 refuge = walkable(from_caster({to_the_right, 0, 0}, look_level(CasterPosition(), facingPosition)));
    if (threat_at(refuge)) return false;
    moveRotation = look(CasterPosition(), refuge);
    return true;
  }
  // The whole distance, even where a wall is nearer.
  void step() {
    SkillCastStart();
    play();
    face_point(facingPosition, kSnap);
    slide(evadeDistance, moveRotation);
  }
  Routine evade() override {
    step();
    co_await close_standard();
  }
};

// To the right of an attacker.
class AF02 : public SideStep {
  bool plan() override { return plan_step(find_attacker(), evadeDistance); }
};

// To the left of an attacker.
class AF03 : public SideStep {
  bool plan() override { return plan_step(find_attacker(), -evadeDistance); }
};

// To the right of a projectile. Its back swing comes only with the combo window.
class AF05 : public SideStep {
  bool plan() override { return plan_step(find_projectile(), evadeDistance); }
  Routine evade() override {
    step();
    co_await at_unwalkable();
    co_await close_standard();
  }

  std::optional<Vector3> find_projectile() {
    warningZoneFound = threat_at(CasterPosition());
    const ProjectileData* data = warningZoneFound ? warningZoneFound->projectileData.get() : nullptr;
    if (!data || !data->projectile) return std::nullopt;
    return data->projectile->position();
  }
};

// Forward through a projectile, which cannot hurt it meanwhile. It needs no plan.
class AF06 : public SkillScript {
 public:
  float moveStartTime = 0, moveStopTime = 0, moveDistance = 0;
  KEST_FIELDS(moveStartTime, moveStopTime, moveDistance);

  bool SkillCustomCondition() override {
    return threat_at(CasterPosition(), kProjectileZone) && !threat_at(from_caster({0, 0, moveDistance}));
  }
  Routine SkillTimeLine() override {
    open();
    set_projectile_proof(true);
    co_await at(moveStartTime);
    lunge(moveDistance, moveStopTime - moveStartTime);
    co_await at(moveStopTime);
    set_projectile_proof(false);
    face_target();
    co_await close_at_unwalkable();
  }
  void undo() override { set_projectile_proof(false); }
};

}  // namespace

void register_af_evade_scripts() { register_classes<SkillScript, AF01, AF02, AF03, AF05, AF06>(); }

}  // namespace kest
