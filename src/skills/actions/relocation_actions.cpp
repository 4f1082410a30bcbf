// Teleports, and the immediate skills that set the caster walking or speed its walk.
#include "base/describe.h"
#include "core/geometry/utility.h"
#include "skills/actions/escapes.h"
#include "skills/factory/create.h"
#include "skills/model/fight_services.h"
#include "skills/states/states.h"

namespace kest {
namespace {

void teleport(UnitController& unit, Vector3 place, std::string_view leaving_effect, std::string_view arrival_effect) {
  show_effect_at(leaving_effect, unit, unit.position() + Vector3::up, Quaternion::identity);
  unit.WarpPosition(place);
  show_effect_at(arrival_effect, unit, place + Vector3::up, Quaternion::identity);
}

// To the place within `moveDistance` that is farthest from the target.
class TeleportAway : public SkillScript {
 public:
  float moveStartTime = 0;
  std::string startPointEffect;
  float moveDistance = 0;
  std::string endPointEffect;
  KEST_FIELDS(moveStartTime, startPointEffect, moveDistance, endPointEffect);

  Routine SkillTimeLine() override {
    // A smaller search has no direction to try, and would give the target's own place.
    constexpr float kSmallestSearch = 1.0f / 12;
    SkillCastStart();
    const Vector3 refuge = moveDistance > kSmallestSearch ? retreat_point(moveDistance) : CasterPosition();
    face_point(refuge);
    play();
    co_await at(moveStartTime);
    if (!casting()) co_return;
    teleport(caster(), refuge, startPointEffect, endPointEffect);
    caster().FacingUnit(caster().nearestEnemy, kSnap);
    co_await close_after_clip();
  }
};

// At once out of an enemy zone, to a place that no zone threatens.
class Blink : public Planned<SkillImmediate> {
 public:
  std::string startPointEffect;
  float teleportDistance = 0;
  std::string endPointEffect;
  Vector3 destination;
  Handle<WarningZoneController> warningZoneFound;
  KEST_FIELDS(startPointEffect, teleportDistance, endPointEffect, destination, warningZoneFound);

  Routine SkillTimeLine() final {
    ImmediateSkillStart();
    if (has_plan()) teleport(*Creater, destination, startPointEffect, endPointEffect);
    ImmediateSkillStop();
    co_return;
  }

 private:
  virtual WarningZoneParameter zones() const = 0;
  virtual std::optional<Vector3> way_out(Quaternion to_source) const = 0;

  bool plan() final {
    const WarningZoneParameter kinds = zones();
    warningZoneFound = Creater->IsInEnemyWarningZone(CasterPosition(), &kinds);
    if (!warningZoneFound) return false;
    const auto end = way_out(Quaternion::look_rotation(source_of(*warningZoneFound) - CasterPosition()));
    if (end) destination = *end;
    return end.has_value();
  }
};

class TeleportBack : public Blink {
  WarningZoneParameter zones() const override { return {.checkUnit = true}; }
  std::optional<Vector3> way_out(Quaternion to_source) const override {
    return safe_step(*Creater, to_source * Vector3{0, 0, -teleportDistance});
  }
};

class TeleportSide : public Blink {
 public:
  KEST_FIELDS(startPointEffect, teleportDistance, endPointEffect, warningZoneFound, destination);

 private:
  WarningZoneParameter zones() const override { return {.checkProjectile = true}; }
  std::optional<Vector3> way_out(Quaternion to_source) const override {
    return safe_side_step(*Creater, to_source, teleportDistance);
  }
};

// Walks off when the enemy is too close; otherwise an idle caster only watches it.
class RunAway : public SkillImmediate {
 public:
  float stayOutOfRange = 0;  // between the two bodies
  KEST_FIELDS(stayOutOfRange);

  Routine SkillTimeLine() override {
    ImmediateSkillStart();
    if (target) keep_away(*Creater);
    ImmediateSkillStop();
    co_return;
  }

 private:
  void keep_away(UnitController& unit) const {
    if (unit.nearestEnemyDistance < stayOutOfRange) {
      unit.MoveToPosition(Utility::FindFarestPointFromEnemy(unit, *target, unit.nearestEnemyDistance + 2));
    } else if (unit.is_in<Idle>()) {
      unit.FacingUnit(target, unit.angularSpeed->value);
    }
  }
};

class Dash : public SkillImmediate {
 public:
  Buff dashBuff;
  KEST_FIELDS(dashBuff);

  Routine SkillTimeLine() override {
    ImmediateSkillStart();
    Creater->AddBuff(dashBuff, this);
    ImmediateSkillStop();
    co_return;
  }
};

// Walks up to the nearest enemy under the buff of a fixed row.
class SuperArmorMove : public SkillImmediate {
 public:
  Routine SkillTimeLine() override {
    Creater->AddBuff(Create::create_buff("superArmorMoveBuff"), this);
    if (is_in_fight(Creater) && Creater->nearestEnemy) Creater->MoveToUnit(Creater->nearestEnemy);
    Deactive();
    co_return;
  }
};

}  // namespace

void register_relocation_actions() {
  register_class<TeleportAway, SkillScript>();
  register_classes<SkillImmediate, TeleportBack, TeleportSide, RunAway, Dash, SuperArmorMove>();
}

}  // namespace kest
