// The classes that the projectile table names.
#include "base/describe.h"
#include "battle/controllers/unit_collider_controller.h"
#include "battle/fight_manager.h"
#include "core/kest_log.h"
#include "engine/console.h"
#include "engine/random.h"
#include "engine/time.h"
#include "skills/factory/create.h"
#include "skills/model/fight_services.h"
#include "skills/projectiles/projectile_controller.h"
#include "skills/projectiles/projectile_data.h"

namespace kest {
namespace {

// A kind says what it does at its launch and in each frame; the base's part comes before the one and after the other.
class ProjectileKind : public ProjectileData {
 public:
  void ProjectileStart(ProjectileController& controller, ISkillImpacter& impacter) final {
    ProjectileData::ProjectileStart(controller, impacter);
    if (!controller.isDestroyed) launch();
  }
  void ProjectileUpdate() final {
    step();
    ProjectileData::ProjectileUpdate();
  }

 protected:
  virtual void launch() {}
  virtual void step() {}

  engine::Node& body() const { return projectile->node(); }
  void mark() const { projectile->DestroyInNextFrame(); }
  void give_warning() { Create::WarningZoneFollowProjectile(*this); }
  void fly(const std::function<void()>& check) {
    MoveForwardAndCheckCollision(moveSpeed * projectile->delta_time(), check);
  }
  void yield_to_stronger() {
    ForEachProjectileCollide([this](ProjectileData& other) {
      if (IsCollideWithStrongerEnemyProjectile(other) == true) mark();
    });
  }
  void stop_at_ground(float camera_shake = 0) {
    IsHitGround([this, camera_shake] {
      mark();
      shake_camera(*projectile, camera_shake);
    });
  }
};

class Striking : public ProjectileKind {
 public:
  ImpactParameter impact;
  KEST_FIELDS(impact);

 protected:
  // True if there was any.
  bool hit_enemies() {
    bool found = false;
    ForEachUnitCollide([this, &found](UnitController& unit) {
      if (!IsValidEnemyUnit(unit)) return;
      found = true;
      if (!impact.given()) return KestLog::err_format("projectile {0} lacks an impact", id);
      engine::guarded([&] { unit.TakeSkillImpact(impact, projectile->rotation(), *this); });
    });
    return found;
  }
  // An enemy, a stronger projectile or the ground ends the flight.
  void check_contact(float ground_shake = 0) {
    if (hit_enemies()) mark();
    yield_to_stronger();
    stop_at_ground(ground_shake);
  }
};

// ---- Flying.

class LinearProjectile : public Striking {
 public:
  void launch() override { give_warning(); }
  void step() override {
    fly([this] { check_contact(); });
  }
};

// Chases the enemy that was nearest at its launch, and flies straight once that one is gone.
class HomingProjectile : public Striking {
 public:
  float angularSpeed = 0;  // degrees per second
  bool verticalHoming = true;
  float hitGroundCameraShake = 0;
  KEST_FIELDS_AFTER(Striking, angularSpeed, verticalHoming, hitGroundCameraShake);

  void launch() override {
    projectile->FindNearestEnemyUnit();
    give_warning();
  }
  void step() override {
    if (angularSpeed != 0 && is_in_fight(projectile->nearestEnemy)) turn_to(*projectile->nearestEnemy);
    fly([this] { check_contact(hitGroundCameraShake); });
  }

 private:
  void turn_to(const UnitController& enemy) const {
    const UnitColliderController& shape = *enemy.colliderController;
    const Vector3 way = enemy.position() + shape.center() + Vector3::up * shape.radius() - body().position();
    const Quaternion heading = Quaternion::look_rotation(verticalHoming ? way : way.flat());
    body().set_rotation(rotate_towards(body().rotation(), heading, angularSpeed * projectile->delta_time()));
  }
};

// Orbits its creator at the distance and the speed of its launch, which sets all four fields.
class CircularProjectile : public Striking {
 public:
  float initialHeight = 0;
  float movementRadius = 0;
  float angularSpeed = 0;  // degrees per second
  Quaternion curCircularRotation;
  KEST_FIELDS_AFTER(Striking, initialHeight, movementRadius, angularSpeed, curCircularRotation);

  void launch() override {
    const Vector3 outwards = body().position() - Creater->position();
    initialHeight = body().position().y;
    movementRadius = outwards.length();
    angularSpeed = movementRadius > kTinyLength ? moveSpeed / (6.2831855f * movementRadius) * 360 : 0;
    curCircularRotation = Quaternion::look_rotation(outwards.flat());
  }
  void step() override {
    if (is_in_fight(Creater)) {
      curCircularRotation = Quaternion::euler(0, angularSpeed * projectile->delta_time(), 0) * curCircularRotation;
      body().set_position(Creater->position() + curCircularRotation * Vector3{0, initialHeight, movementRadius});
      body().set_rotation(curCircularRotation * Quaternion::euler(0, 90, 0));
    } else {
      mark();
    }
    check_contact();
  }
};

// Hunts the nearest enemy projectile that it would break, and passes through units.
class AntimissileProjectile : public ProjectileKind {
 public:
  Handle<ProjectileController> targetProjectile;
  KEST_FIELDS(targetProjectile);

  void launch() override {
    const auto candidates = nearest_prey();
    if (candidates.empty()) return mark();
    targetProjectile = checked_at(candidates, engine::Random::range(0, static_cast<int>(candidates.size())));
    face_prey();
  }
  void step() override {
    face_prey();
    fly([this] {
      yield_to_stronger();
      stop_at_ground();
    });
  }

 private:
  std::vector<Handle<ProjectileController>> nearest_prey() const {
    std::vector<Handle<ProjectileController>> nearest;
    float least = kInfinity;
    for (const auto& other : projectile->fightManager->all_projectiles) {
      if (!other || other->projectileData->IsCollideWithStrongerEnemyProjectile(*this) != true) continue;
      const float away = projectile->DistanceToFightingEntity(*other);
      if (away < least) nearest.clear();
      if (away <= least) nearest.push_back(other);
      least = std::min(least, away);
    }
    return nearest;
  }
  void face_prey() const {
    if (targetProjectile && !targetProjectile->isDestroyed) body().look_at(targetProjectile->position());
  }
};

// ---- Standing.

// A mirror, facing along its forward axis, that makes straight and homing enemy projectiles its creator's.
class ReflectProjectile : public ProjectileKind {
 public:
  void step() override {
    ForEachProjectileCollide([this](ProjectileData& other) {
      if (IsCollideWithStrongerEnemyProjectile(other) == true) mark();
      if (!projectile->IsEnemy(*other.projectile)) return;
      const bool homes = dynamic_cast<HomingProjectile*>(&other) != nullptr;
      if (homes || dynamic_cast<LinearProjectile*>(&other)) reflect(other);
      if (homes) other.projectile->FindNearestEnemyUnit();
    });
  }

 private:
  void reflect(ProjectileData& other) const {
    ProjectileController& flight = *other.projectile;
    const Vector3 heading = flight.node().forward();
    const Vector3 normal = body().forward();
    flight.node().set_rotation(Quaternion::look_rotation(heading - 2 * dot(heading, normal) * normal));
    flight.camp = projectile->camp;
    other.lifeTime = flight.originProjectileData->lifeTime;
    other.Creater = Creater;
    // Its damage is that of its new creator's skill in the old slot, if there is one.
    if (!Creater || other.SlotUID >= std::ssize(Creater->skills)) other.SlotUID = SlotUID;
  }
};

// One burst after a delay.
class HellFireProjectile : public Striking {
 public:
  float impactDelayTime = 0;
  float noHitCameraShake = 0;
  std::optional<float> impactDelayTimer;
  KEST_FIELDS_AFTER(Striking, impactDelayTime, noHitCameraShake, impactDelayTimer);

  void launch() override {
    impactDelayTimer = impactDelayTime;
    give_warning();
  }
  void step() override {
    if (!impactDelayTimer) return;
    if (*impactDelayTimer > 0) {
      *impactDelayTimer -= projectile->delta_time();
      return;
    }
    impactDelayTimer.reset();
    hit_enemies();
    shake_camera(*projectile, noHitCameraShake);
  }
};

// Hits once: whoever is in it when it first finds anybody within `impactLastTime`.
class ShockBurstProjectile : public Striking {
 public:
  float impactLastTime = 0;
  std::optional<float> activeTimer;
  bool alreadyHit = false;
  KEST_FIELDS_AFTER(Striking, impactLastTime, activeTimer, alreadyHit);

  void launch() override {
    activeTimer = 0;
    alreadyHit = false;
  }
  void step() override {
    const float age = activeTimer.value_or(kInfinity);
    if (alreadyHit || age > impactLastTime) return;
    alreadyHit = hit_enemies();
    activeTimer = age + projectile->delta_time();
  }
};

// Hits whoever stands in it, again and again. Its interval is in frame time, not on its own clock.
class SwampProjectile : public Striking {
 public:
  float collisionRealTimeInterval = 0;
  float collisionTimer = 0;
  KEST_FIELDS_AFTER(Striking, collisionRealTimeInterval, collisionTimer);

  void step() override {
    if (collisionTimer > 0) {
      collisionTimer -= engine::Time::delta();
      return;
    }
    hit_enemies();
    collisionTimer = collisionRealTimeInterval;
  }
};

// ---- Walls. They test nothing themselves: weaker enemy projectiles break on them.

class StationaryProjectile : public ProjectileKind {};

class FollowCasterProjectile : public ProjectileKind {
 public:
  void launch() override {
    body().set_parent(&Creater->node());
    body().local_position = Vector3::zero;
  }
};

}  // namespace

void register_projectile_kinds() {
  register_classes<ProjectileData, LinearProjectile, HomingProjectile, CircularProjectile, AntimissileProjectile,
                   ReflectProjectile, HellFireProjectile, ShockBurstProjectile, SwampProjectile, StationaryProjectile,
                   FollowCasterProjectile>();
}

}  // namespace kest
