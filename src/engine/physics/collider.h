// The shapes that physics queries find. Nothing pushes anything: a collider only says where its node is solid.
// It moves, turns and scales with its node, lies on its node's layer, and is not found while it is not live.
#pragma once

#include "base/enum.h"
#include "base/math.h"
#include "engine/component.h"
#include "engine/physics/solid.h"

namespace kest::engine {

class Collider : public Component {
 public:
  Vector3 center;
  KEST_FIELDS(center);

  // In the world, as the node stands now.
  virtual Solid solid() const = 0;
  // A quick test: false only if no part of it is `within` that distance of the point.
  bool may_reach(Vector3 point, float within) const;

 private:
  // No point of the unscaled shape is further than this from `center` along any of its axes.
  virtual float half_span() const = 0;
  void on_enable() final;
  void on_disable() final;
};

class BoxCollider final : public Collider {
 public:
  Vector3 size = Vector3::one;
  KEST_FIELDS(size);

  Solid solid() const override;

 private:
  float half_span() const override;
};

class SphereCollider final : public Collider {
 public:
  float radius = 0.5f;
  KEST_FIELDS(radius);

  Solid solid() const override;

 private:
  float half_span() const override;
};

KEST_ENUM(Axis, std::int32_t, X, Y, Z);

class CapsuleCollider final : public Collider {
 public:
  float radius = 0.5f;
  float height = 2;  // from tip to tip; below twice the radius the shape is a sphere
  Axis axis = Axis::Y;
  KEST_FIELDS(radius, height, axis);

  Solid solid() const override;

 private:
  float half_span() const override;
};

}  // namespace kest::engine
