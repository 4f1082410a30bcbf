// What a projectile is and does: its table values, and the moves and queries that the kinds are made of.
// A skill holds one as a template, which is never started; each flight gets a fresh one, owned by its controller.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "skills/model/impacter.h"
#include "skills/model/parameters.h"
#include "tables/presentation_tables.h"

namespace kest::engine {
class Collider;
}

namespace kest {

class ProjectileController;

// Abstract: a row names one of the kinds.
class ProjectileData : public ISkillImpacter {
 public:
  ~ProjectileData() override = 0;

  std::string id;
  std::string name;
  std::shared_ptr<const setting::SfxInfoRow> sfx_info;
  // Speeds and times are on the projectile's own clock.
  float moveSpeed = 0;
  float moveSpeedAcceleration = 0;
  float lifeTime = 0;  // what is left of it
  // One of the two is given.
  BoxColliderParameter boxCollider;
  SphereColliderParameter sphereCollider;
  // Against other projectiles; 0 takes no part in a contest.
  int toughnessAttack = 0;
  int toughnessDefence = 0;
  bool isDefensive = false;
  bool isAvoidWhileMove = false;

  Handle<ProjectileController> projectile;
  float colliderLenth = 0;  // of one sub-step of a move
  bool isContinueMove = false;

  // It was launched with a speed.
  bool isFlying() const;

  // A kind calls the base's start first and the base's update, which accelerates and ages, last.
  virtual void ProjectileStart(ProjectileController& controller, ISkillImpacter& impacter);
  virtual void ProjectileUpdate();
  virtual void ProjectileDestroy() {}

  void ModifyMoveSpeed(float changeValue);
  // In steps no longer than the projectile, with `check` before, between and after them, until it is marked.
  void MoveForwardAndCheckCollision(float moveDistance, const std::function<void()>& check);

  // What the shape overlaps. Its centre offset is not turned with a box, and not used at all with a sphere.
  void ForEachUnitCollide(const std::function<void(UnitController&)>& action);
  void ForEachProjectileCollide(const std::function<void(ProjectileData&)>& action);
  void IsHitGround(const std::function<void()>& action);

  bool IsValidEnemyUnit(const UnitController& unit) const;
  // Whether `other` would break this one; nothing if either takes no part in contests.
  std::optional<bool> IsCollideWithStrongerProjectile(const ProjectileData& other) const;
  std::optional<bool> IsCollideWithStrongerEnemyProjectile(const ProjectileData& other) const;

  static void describe(Class<ProjectileData>& c);

 private:
  template <class Visit>
  void for_each_overlap(std::string_view layer, std::string_view shape_word, Visit visit);
};

}  // namespace kest
