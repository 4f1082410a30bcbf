/*
 * Sizes a fighter's capsule from its table data, remembers the standing shape, and switches
 * between that and two fixed shapes for the air and the ground. Each change overwrites centre and
 * height outright, so poses may follow one another in any order. The radius stays as `Initial` set
 * it.
 */
#include "battle/controllers/unit_collider_controller.h"

#include "base/describe.h"
#include "base/read_only.h"
#include "battle/required_parts.h"
#include "battle/unit/unit_controller.h"
#include "engine/physics/collider.h"
#include "tables/fight_tables.h"

namespace kest {

void UnitColliderController::Initial(UnitController& owner) {
  // The previous fighter on this model may have ended lying down.
  if (collider) StandUp();
  unit = owner;
  collider = required_component<engine::CapsuleCollider>(node());
  collider->radius = require(owner.unitData.tdata).Radius;
  // Undoes an `Invincible` that was still on.
  collider->set_enabled(true);
  // Read only after the `StandUp` above; otherwise a lying shape left on the model would be stored
  // as the standing one.
  defaultCenter = center();
  defaultHeight = height();
  // A height of 2 gives ends at 1 and -1 on the vertical axis.
  point1 = {0, defaultHeight / 2, 0};
  point0 = -point1;
}

Vector3 UnitColliderController::center() const { return collider->center; }
float UnitColliderController::height() const { return collider->height; }
float UnitColliderController::radius() const { return collider->radius; }

void UnitColliderController::InMidAir() { set_shape(midAirCenter, midAirHeight); }
void UnitColliderController::LayDown() { set_shape(layDownCenter, layDownHeight); }
void UnitColliderController::StandUp() { set_shape(defaultCenter, defaultHeight); }
void UnitColliderController::Invincible(bool turnOn) { collider->set_enabled(!turnOn); }

void UnitColliderController::set_shape(Vector3 centre, float tallness) {
  collider->center = centre;
  collider->height = tallness;
}

void UnitColliderController::describe(Class<UnitColliderController>& c) {
  KEST_READ_ONLY(c, unit, collider, point0, point1, defaultCenter, defaultHeight);
  KEST_MEMBERS(c, midAirCenter, midAirHeight, layDownCenter, layDownHeight);
  KEST_GETTERS(c, center, height, radius);
  KEST_OPERATIONS(c, Initial, InMidAir, LayDown, StandUp, Invincible);
}

}  // namespace kest
