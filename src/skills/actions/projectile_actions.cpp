// Skills that throw projectiles, and skills that answer them.
#include "base/describe.h"
#include "core/kest_log.h"
#include "skills/actions/escapes.h"
#include "skills/factory/create.h"
#include "skills/states/states.h"

namespace kest {
namespace {

// A charge until the first projectile's time, then the volley.
class Throw : public SkillScript {
 public:
  EffectParameter chargeEffect, castEffect;
  Volley projectile;
  KEST_FIELDS(chargeEffect, castEffect, projectile, chargeEffectObj_id, castEffectObj_id);

  Routine SkillTimeLine() final {
    open();
    chargeEffectObj_id = show(chargeEffect);
    begin_charge();
    co_await at_first_shot(projectile);
    hide(chargeEffectObj_id);
    castEffectObj_id = show(castEffect);
    end_charge();
    co_await shoot(projectile);
    hide(castEffectObj_id);
    co_await close_short();
  }

 protected:
  virtual void begin_charge() = 0;
  virtual void end_charge() {}
  void undo() override {
    hide(chargeEffectObj_id);
    hide(castEffectObj_id);
  }
};

// Each throw is announced, except for a defensive projectile's.
class ThrowProjectile : public Throw {
  void begin_charge() override {
    if (projectile.empty()) KestLog::log_error("技能" + name + "的projectile为空");
    for (const ProjectileParameter& shot : projectile) {
      if (shot.projectileData && !shot.projectileData->isDefensive) announce(shot, *shot.projectileData);
    }
  }

  void announce(const ProjectileParameter& shot, const ProjectileData& shape) {
    const auto raise = [&](Vector3 center, auto extent) {
      CreateWarningZone(shot.birthPositionOffset, castRotation, center, Quaternion::euler(shot.birthRotation), extent,
                        caster(), shot.startTime, true);
    };
    shape.sphereCollider.given() ? raise(shape.sphereCollider.center, shape.sphereCollider.radius)
                                 : raise(shape.boxCollider.center, shape.boxCollider.size);
  }
};

// Unannounced, and aimed at where the target is when the charge ends.
class ThrowProjectileWithAim : public Throw {
  void begin_charge() override { lock_aim(); }
  void end_charge() override {
    unlock_aim();
    aim_at_target();
  }
  void undo() override {
    unlock_aim();
    Throw::undo();
  }
};

// Raises projectiles of its own between the caster and one that is coming. What they do is up to their kinds.
class Wall : public Planned<SkillScript> {
 public:
  float wallStartTime = 0;  // for all the pieces, whatever their own times
  Handle<WarningZoneController> warningZoneFound;

  Routine SkillTimeLine() final {
    SkillCastStart();
    if (!has_plan() || !warningZoneFound) co_return abort_cast();
    aim_at(warningZoneFound->position());
    face();
    play();
    co_await at(wallStartTime);
    caster().curVelocity = Vector3::zero;
    for (const ProjectileParameter& piece : Volley(pieces())) {
      if (casting()) Create::ProjectileAccordingToCaster(piece, castRotation, *this);
    }
    co_await close_after_clip();
  }

 protected:
  bool plan() override {
    warningZoneFound = threat_at(CasterPosition(), kProjectileZone);
    return bool(warningZoneFound);
  }

 private:
  virtual const Volley& pieces() const = 0;
};

// Only against a projectile in flight that the first piece would break.
class WallOfProtection : public Wall {
 public:
  Volley projectile;
  KEST_FIELDS(wallStartTime, projectile, warningZoneFound);

 private:
  bool plan() override {
    if (!Wall::plan() || !warningZoneFound->projectileData) return false;
    if (projectile.empty() || !projectile.front().projectileData) {
      KestLog::log_warning("阻挡墙技能没有配置墙 " + name);
      return false;
    }
    return warningZoneFound->projectileData->IsCollideWithStrongerProjectile(*projectile.front().projectileData) ==
           true;
  }
  const Volley& pieces() const override { return projectile; }
};

class WallOfReflection : public Wall {
 public:
  Volley projectileToCreate;
  KEST_FIELDS(wallStartTime, projectileToCreate, warningZoneFound);

  const Volley& pieces() const override { return projectileToCreate; }
};

// Only costs and cools down: the steering itself follows the unit's `isDodgeProjectile`.
class ProjectileAvoidance : public SkillImmediate {
 public:
  float checkDistance = 0;  // not read
  KEST_FIELDS(checkDistance);

  bool SkillCustomCondition() override { return Creater->is_in<Move>(); }
  Routine SkillTimeLine() override {
    ImmediateSkillStart();
    ImmediateSkillStop();
    co_return;
  }
};

}  // namespace

void register_projectile_actions() {
  register_classes<SkillScript, ThrowProjectile, ThrowProjectileWithAim, WallOfProtection, WallOfReflection>();
  register_class<ProjectileAvoidance, SkillImmediate>();
}

}  // namespace kest
