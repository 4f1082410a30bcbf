/*
 * Describes the basic mathematical types to the type registry, so that scripts can use their
 * fields and operations by name. Each describe function fills in the Class it is given, with the
 * part common to both vector types in one template, and register_base_classes names the types to
 * register.
 */
#include "base/classes.h"

#include "base/describe.h"
#include "base/math.h"

namespace kest {
namespace {

// Operations named as Lua names its operators become those operators.
template <class Vector>
void describe_vector(Class<Vector>& c) {
  KEST_OPERATIONS(c, length, sqr_length, normalized, to_string);
  // Both vector types have functions of these names, so the parameter list picks the right one.
  c.operation("dot", overload<Vector, Vector>(&dot));
  c.operation("distance", overload<Vector, Vector>(&distance));
  c.operation("lerp", overload<Vector, Vector, float>(&lerp));
  c.operation("__add", &Vector::operator+);
  // The minus operator has two forms: one with a parameter subtracts, one without negates.
  c.operation("__sub", overload<Vector>(&Vector::operator-));
  c.operation("__unm", overload<>(&Vector::operator-));
  c.operation("__mul", &Vector::operator*);
  // Lets the number stand on the left: 2 * v arrives as (2, v) and is computed as v * 2.
  c.operation("__mul", [](float factor, Vector v) { return v * factor; });
  c.operation("__div", &Vector::operator/);
  c.operation("__eq", &Vector::operator==);
}

}  // namespace

void Vector2::describe(Class<Vector2>& c) { describe_vector(c); }

void Vector3::describe(Class<Vector3>& c) {
  describe_vector(c);
  KEST_MEMBERS(c, zero, one, right, left, up, down, forward, back);
  c.operation("cross", &cross);
  c.operation("angle", overload<Vector3, Vector3>(&angle));
}

void Quaternion::describe(Class<Quaternion>& c) {
  KEST_MEMBERS(c, identity);
  KEST_OPERATIONS(c, angle_axis, euler_angles, inverse, to_string);
  c.operation("euler", overload<Vector3>(&euler));
  c.operation("euler", overload<float, float, float>(&euler));
  // The default fills the last parameter, so a script may give the direction alone.
  c.operation("look_rotation", &look_rotation).defaults(Vector3::up);
  c.operation("slerp", &slerp);
  // The right operand selects the form: another quaternion or a vector.
  c.operation("__mul", overload<Quaternion>(&Quaternion::operator*));
  c.operation("__mul", overload<Vector3>(&Quaternion::operator*));
  c.operation("__eq", &Quaternion::operator==);
}

void Color::describe(Class<Color>& c) {
  KEST_MEMBERS(c, white, black, clear);
  KEST_OPERATIONS(c, to_string);
  // The single default belongs to the fourth number, so a colour made from three numbers gets 1
  // there.
  c.constructor<float, float, float, float>().defaults(1.0f);
  c.operation("__eq", &Color::operator==);
}

void register_base_classes() { register_classes<void, Vector2, Vector3, Quaternion, Color, Rect, Ray>(); }

}  // namespace kest
