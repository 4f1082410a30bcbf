// A fighter's body: a capsule on the layer "Unit" that shrinks to a ball in the air and on the ground.
#pragma once

#include "base/math.h"
#include "engine/component.h"

namespace kest::engine {
class CapsuleCollider;
}

namespace kest {

class UnitController;

class UnitColliderController : public engine::Component {
 public:
  static constexpr Vector3 midAirCenter{0, 0.5f, 0};
  static constexpr float midAirHeight = 0;
  static constexpr Vector3 layDownCenter{0, -0.2f, 0};
  static constexpr float layDownHeight = 0;

  Handle<UnitController> unit;
  Handle<engine::CapsuleCollider> collider;
  // The ends of the standing capsule relative to its centre, whatever the present shape.
  Vector3 point0, point1;
  Vector3 defaultCenter;
  float defaultHeight = 0;

  void Initial(UnitController& owner);
  Vector3 center() const;
  float height() const;
  float radius() const;

  void InMidAir();
  void LayDown();
  void StandUp();
  // While on, no query finds the body.
  void Invincible(bool turnOn);

  static void describe(Class<UnitColliderController>& c);

 private:
  void set_shape(Vector3 centre, float tallness);
};

}  // namespace kest
