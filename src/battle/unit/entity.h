// The base of everything that acts in a fight: units, projectiles and warning zones. It has a clock factor of its
// own and knows how to turn. It lives on a pooled model, which owns it.
#pragma once

#include <memory>
#include <optional>

#include "base/enum.h"
#include "base/math.h"
#include "core/objects/fight_entity_link.h"
#include "engine/node.h"

namespace kest {

class FightManager;
class FloatStats;
class UnitController;

class Entity : public engine::Behaviour, public IFightEntity {
 public:
  KEST_MEMBER_ENUM(GizmoShape, std::int32_t, empty, Cube, Sphere, Cylinder);

  static constexpr float kMaxTimeScale = 5;

  // Starts with a time scale of 1.
  Entity();

  // Never null. A warning zone shares its creator's.
  std::shared_ptr<FloatStats> timeScale;
  RoutineHandle faceTurningCoroutine;
  Handle<FightManager> fightManager;

  // The volume tested last, kept for inspection; no colour means white.
  GizmoShape gizmoShape = GizmoShape::empty;
  Vector3 gizmoPosition;
  Quaternion gizmoRotation;
  float gizmoRadius = 0;
  Vector3 gizmoScale;
  std::optional<Color> gizmoColor;

  bool isLockAim = false;
  float angularSpeed = 0;  // of the aim lock, in degrees per second
  Handle<engine::Node> aimTransform;

  Vector3 position() const { return node().position(); }
  Quaternion rotation() const { return node().rotation(); }
  // This frame's time on the entity's own clock.
  float delta_time() const;

  // Each replaces the running turn. Speeds are in degrees per second; 0 snaps, and holds that facing until the next
  // turn or `FaceTurningStopPrevious`.
  void FacingUnit(Handle<UnitController> target, float speed);
  void FacingPosition(Vector3 point, float speed);
  void FacingRotation(Quaternion facing, float speed);
  void FaceTurningStopPrevious() const;
  // One step; true once the facing has been reached.
  bool FaceTurning(Quaternion facing, float speed);
  Routine FacingUnitCoroutine(Handle<UnitController> target, float speed);
  Routine FacingPositionCoroutine(Vector3 point, float speed);
  Routine FacingDirectionCoroutine(Quaternion facing, float speed);

  // The aim lock ignores `timeScale`.
  void LockAim(Handle<engine::Node> aim, float speed);
  void UnlockAim();
  void OnUpdateAim();

  void DrawGizmoCube(Vector3 centre, Quaternion castRotation, Vector3 size, std::optional<Color> color = {});
  void DrawGizmoSphere(Vector3 centre, float radius, std::optional<Color> color = {});

  virtual void Clear() {}
  // Called by the scene object when it is deleted, and at the end of the fight.
  void OnRemoveObj() override {}

  static void describe(Class<Entity>& c);

 protected:
  void on_update() override;

 private:
  void start_turn(Routine turn);
  bool turn_towards(Vector3 point, float speed);
};

}  // namespace kest
