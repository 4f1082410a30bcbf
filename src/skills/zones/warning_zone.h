// An invisible volume where an attack is about to land, so that the other side can see it coming. It has a node of
// its own on the layer "WarningZone", made by `Create`, and destroys it when its life runs out.
#pragma once

#include <memory>
#include <optional>

#include "battle/unit/entity.h"

namespace kest::engine {
class BoxCollider;
class CapsuleCollider;
class Collider;
}  // namespace kest::engine

namespace kest {

class FightEntity;
class ProjectileData;

class WarningZoneController : public Entity {
 public:
  Handle<UnitController> createrUnit;
  Handle<FightEntity> fightEntityAttachTo;
  std::optional<bool> isProjectileWarningZone;
  std::shared_ptr<ProjectileData> projectileData;

  // In seconds of the clock of what it follows.
  float impactLifeTime = 0;
  float inRangeImpactDelay = 0;  // until the attack lands on a unit that is inside already

  // Along its forward axis, measured from step to step in frame time.
  float forwardSpeed = 0;
  std::optional<float> acceleration;

  // The volume before it is stretched forward by the next second's travel.
  Vector3 colliderOriginCenter;
  Vector3 colliderOriginSize;
  float colliderOriginRadius = 0;
  Handle<engine::BoxCollider> boxCollider;
  Handle<engine::CapsuleCollider> capsuleCollider;

  // The zone of a collider, or null; also null once the zone has been told to go.
  static WarningZoneController* colliderToWarningZone(const engine::Collider& collider);

  // The creator's camp, or the one it had when it went.
  int Camp() const;
  // Seconds until the attack reaches the unit; below 0 if its front has passed the unit's edge.
  float GetEstimatedTimeOfImpact(const UnitController& unit) const;

  // The kind's own set-up ends with `BaseInitial`; then one of the other two chooses the volume.
  void BaseInitial();
  void InitialBoxCollider(Vector3 center, Vector3 size);
  void InitialCapsuleCollider(Vector3 center, float radius);
  // No query finds it from now on, and its node goes at the end of the frame.
  void dismiss();

  static void describe(Class<WarningZoneController>& c);

 protected:
  void on_update() override;

 private:
  void use_collider(bool box, Vector3 center);
  void RecalculateSpeed();
  void ResizeCollider();

  Vector3 lastFramePosition;
  std::optional<float> lastFrameForwardSpeed;
  int camp_at_start_ = 0;
  bool dismissed_ = false;
};

// Follows a caster while its skill counts down to the hit.
class FollowUnitWarningZone final : public WarningZoneController {
 public:
  Vector3 offset;  // from the caster, in the frame of `castRotation`
  Quaternion castRotation;
  KEST_FIELDS(offset, castRotation);

  void InitialFollowUnitWarningZone(UnitController& creater, Vector3 zoneOffset, Quaternion zoneCastRotation,
                                    Quaternion colliderRotation, float initialDamageDlay,
                                    std::optional<bool> isProjectileZone, std::shared_ptr<ProjectileData> data);

  static void describe(Class<FollowUnitWarningZone>& c);

 protected:
  void on_update() override;

 private:
  void reposition();

  bool clock_is_borrowed_ = true;
};

// Rides on a projectile, and goes with it.
class AttachToProjectileWarningZone final : public WarningZoneController {
 public:
  void InitialAttachToProjectileWarningZone(ProjectileData& data, float projectileLifeTime);

  static void describe(Class<AttachToProjectileWarningZone>& c);
};

}  // namespace kest
