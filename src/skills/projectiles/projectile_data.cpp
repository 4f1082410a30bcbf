/*
 * Holds the behaviour that the kinds of projectile share: starting, ageing, moving in sub-steps
 * and asking what the shape overlaps. The controller calls ProjectileStart once and
 * ProjectileUpdate on each running update; a kind adds its moves and queries around them. The data
 * never tears the flight down itself but marks the controller, and isContinueMove carries that
 * mark into a move under way. The queries need a started projectile, since they take position,
 * rotation and fight from its controller.
 */
#include "skills/projectiles/projectile_data.h"

#include <algorithm>

#include "base/describe.h"
#include "base/read_only.h"
#include "battle/fight_manager.h"
#include "core/kest_log.h"
#include "engine/physics/physics.h"
#include "skills/model/fight_services.h"
#include "skills/projectiles/projectile_controller.h"
#include "skills/stats/stats.h"

namespace kest {
namespace {

// More sub-steps in a frame than this are worth a warning.
constexpr int kManySteps = 8;
// No row can stall a frame: beyond this many, the rest of the move is made in one piece.
constexpr int kMostSteps = 1000;

}  // namespace

// A pure virtual destructor still needs a body, because the destructor of each derived kind calls
// it.
ProjectileData::~ProjectileData() = default;

// The launch speed is read from the template, so a projectile that has slowed to 0 still counts as
// flying. After the teardown the template is gone and the answer is false.
bool ProjectileData::isFlying() const {
  return projectile && projectile->originProjectileData && projectile->originProjectileData->moveSpeed > 0;
}

void ProjectileData::ProjectileStart(ProjectileController& controller, ISkillImpacter& impacter) {
  projectile = controller;
  isContinueMove = true;
  Creater = impacter.Creater;
  SlotUID = impacter.SlotUID;
  // The depth along the flight: a sphere of radius 0.25 gives 0.5, a box its z size. The sphere
  // wins if both are given.
  colliderLenth = sphereCollider.given() ? 2 * sphereCollider.radius : boxCollider.size.z;
  if (sfx_info) controller.leave_effect(sfx_info->birthEffectName);
  if (Creater) post_to(*Creater, XEvent::OnCreateProjectile, *this);
}

// With 0.05 of life left and a delta of 0.02, the third update goes below 0 and marks the
// projectile; the controller tears it down in the fourth.
void ProjectileData::ProjectileUpdate() {
  const float delta = projectile->delta_time();
  ModifyMoveSpeed(moveSpeedAcceleration * delta);
  lifeTime -= delta;
  if (lifeTime <= 0) projectile->DestroyInNextFrame();
}

// Braking ends at a standstill and never turns into flying backwards.
void ProjectileData::ModifyMoveSpeed(float changeValue) { moveSpeed = std::max(0.0f, moveSpeed + changeValue); }

// Moving 1.2 with a length of 0.5 gives 2 full steps and a remainder of 0.2, so three moves and
// four checks. A fast projectile thus cannot jump over a thin target between two frames. A
// distance of 0 still checks twice.
void ProjectileData::MoveForwardAndCheckCollision(float moveDistance, const std::function<void()>& check) {
  // A shape without depth has no sub-steps.
  const int steps = colliderLenth > 0 ? clamp(floor_to_int(moveDistance / colliderLenth), 0, kMostSteps) : 0;
  if (steps > kManySteps) {
    const auto& origin = projectile->originProjectileData;
    KestLog::log_warning(format_text("弹道{0}移动的速度很大，每帧要检查{1}次 ", name, steps + 1) +
                         (origin ? origin->name : ""));
  }
  // Whatever the whole steps leave over goes into the last move, including all the distance beyond
  // kMostSteps, so the total stays right.
  const float remainder = moveDistance - static_cast<float>(steps) * colliderLenth;
  check();
  // The flag is tested before each move, so a check that ends the flight leaves the projectile
  // where it hit. If the first check does so, it does not move at all.
  for (int i = 0; i <= steps && isContinueMove; ++i) {
    engine::Node& node = projectile->node();
    node.set_position(node.position() + node.forward() * (i < steps ? colliderLenth : remainder));
    check();
  }
}

// Collects the colliders on one layer and passes them to `visit` one at a time, stopping as soon
// as a visit has ended the flight. If both shapes are given, only the box is used.
template <class Visit>
void ProjectileData::for_each_overlap(std::string_view layer, std::string_view shape_word, Visit visit) {
  ProjectileController& body = *projectile;
  if (body.isDestroyed) return;
  const engine::LayerMask mask = engine::Layers::mask({layer});
  engine::Overlaps found;
  if (boxCollider.given()) {
    const Vector3 centre = body.position() + boxCollider.center;
    body.DrawGizmoCube(centre, body.rotation(), boxCollider.size);
    // overlap_box takes half extents, hence the division: a size of 2 reaches 1 to each side.
    found = engine::Physics::overlap_box(centre, boxCollider.size / 2, body.rotation(), mask);
  } else if (sphereCollider.given()) {
    body.DrawGizmoSphere(body.position(), sphereCollider.radius);
    found = engine::Physics::overlap_sphere(body.position(), sphereCollider.radius, mask);
  } else {
    const std::string owner = Creater ? Creater->node().name : "";
    KestLog::err_format("[{0}]的弹道{1}正在用一种未知的{2}做碰撞判断", owner, name, shape_word);
  }
  for (const engine::Collider* collider : found) {
    // A hit may have ended the fight.
    if (body.isDestroyed || !body.fightManager) return;
    visit(*body.fightManager, *collider);
  }
}

// The action runs once for each collider found, and nothing here merges several that belong to one
// unit. Colliders without a unit are passed over.
void ProjectileData::ForEachUnitCollide(const std::function<void(UnitController&)>& action) {
  for_each_overlap("Unit", "碰撞体", [&](const FightManager& fight, const engine::Collider& collider) {
    if (UnitController* unit = fight.unit_of(collider)) action(*unit);
  });
}

void ProjectileData::ForEachProjectileCollide(const std::function<void(ProjectileData&)>& action) {
  for_each_overlap("Projectile", "collider", [&](const FightManager& fight, const engine::Collider& collider) {
    const ProjectileController* other = fight.projectile_of(collider);
    if (!other) {
      KestLog::log_error("弹道" + name + "的碰撞体碰撞到了一个未知的物体[" + collider.node().name + "]");
    } else if (const auto data = other->projectileData; data && projectile != other) {
      action(*data);
    }
  });
}

// The touch is only noted during the walk, so the action runs at most once, however many pieces of
// ground overlap.
void ProjectileData::IsHitGround(const std::function<void()>& action) {
  bool touches = false;
  for_each_overlap("Ground", "碰撞体", [&](const FightManager&, const engine::Collider&) { touches = true; });
  if (touches) action();
}

bool ProjectileData::IsValidEnemyUnit(const UnitController& unit) const {
  return projectile->IsEnemy(unit) && !unit.isInvincibleToProjectile->value;
}

// Only the other's attack is weighed against this one's defence, so the answer may differ when the
// two are swapped. With a defence of 3, an attack of 3 breaks it and one of 2 does not.
std::optional<bool> ProjectileData::IsCollideWithStrongerProjectile(const ProjectileData& other) const {
  if (toughnessDefence == 0 || other.toughnessAttack == 0) return std::nullopt;
  return other.toughnessAttack >= toughnessDefence;
}

// A stronger projectile that is no enemy gives false, while no contest stays nothing. `other` must
// be in flight, as its controller is asked for the side.
std::optional<bool> ProjectileData::IsCollideWithStrongerEnemyProjectile(const ProjectileData& other) const {
  const auto stronger = IsCollideWithStrongerProjectile(other);
  return stronger == true ? projectile->IsEnemy(*other.projectile) : stronger;
}

void ProjectileData::describe(Class<ProjectileData>& c) {
  KEST_MEMBERS(c, id, name, sfx_info, moveSpeed, moveSpeedAcceleration, lifeTime, boxCollider, sphereCollider,
               toughnessAttack, toughnessDefence, isDefensive, isAvoidWhileMove, colliderLenth, isContinueMove);
  KEST_READ_ONLY(c, projectile);
  KEST_GETTERS(c, isFlying);
  KEST_OPERATIONS(c, ModifyMoveSpeed, IsValidEnemyUnit, IsCollideWithStrongerProjectile,
                  IsCollideWithStrongerEnemyProjectile);
  // The calls that take a callback go through lambdas, which turn an Action or Delegate into the
  // std::function that the methods expect.
  c.operation("MoveForwardAndCheckCollision", [](ProjectileData& self, float length, Action check) {
    self.MoveForwardAndCheckCollision(length, check);
  });
  c.operation("ForEachUnitCollide",
              [](ProjectileData& self, Delegate<void(UnitController&)> action) { self.ForEachUnitCollide(action); });
  c.operation("ForEachProjectileCollide", [](ProjectileData& self, Delegate<void(ProjectileData&)> action) {
    self.ForEachProjectileCollide(action);
  });
  c.operation("IsHitGround", [](ProjectileData& self, Action action) { self.IsHitGround(action); });
}

}  // namespace kest
