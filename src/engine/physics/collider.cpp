/*
 * Turns a collider's own measures and its node's place into a world-space Solid on each call, so
 * nothing goes stale when a node moves. may_reach is the cheap filter before that, and only
 * enabled colliders stay in the live list.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/live_list.h"
#include "engine/node.h"

namespace kest::engine {
namespace {

float largest(Vector3 v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }

}  // namespace

// Works without rotations, since every query asks it of every collider on its layers.
bool Collider::may_reach(Vector3 point, float within) const {
  // A half span bounds one axis, and a corner lies at most sqrt(3), about 1.73, times that away,
  // hence the 2. Turning leaves lengths alone, so each parent only scales the bound and adds its
  // offset.
  float reach = std::abs(center.x) + std::abs(center.y) + std::abs(center.z) + 2 * half_span();
  const Node* top = &node();
  for (; top->parent(); top = top->parent()) reach = reach * largest(top->local_scale) + top->local_position.length();
  return largest(top->local_position - point) <= reach * largest(top->local_scale) + within;
}

void Collider::on_enable() { LiveList<Collider>::add(*this); }

void Collider::on_disable() { LiveList<Collider>::remove(*this); }

Solid BoxCollider::solid() const {
  return Solid::box(node().transform_point(center), scale(size, node().world_scale()) / 2, node().rotation());
}

float BoxCollider::half_span() const { return largest(size) / 2; }

Solid SphereCollider::solid() const {
  // A sphere stays round under uneven scale: radius 0.5 at scale (1, 3, 2) becomes 1.5.
  return Solid::sphere(node().transform_point(center), radius * largest(node().world_scale()));
}

float SphereCollider::half_span() const { return std::abs(radius); }

Solid CapsuleCollider::solid() const {
  const Vector3 along = axis == Axis::X ? Vector3::right : axis == Axis::Y ? Vector3::up : Vector3::forward;
  const Vector3 world_scale = node().world_scale();
  const float world_radius = std::abs(radius) * largest(scale(world_scale, Vector3::one - along));
  // The height includes both caps: height 2 and radius 0.5, unscaled, leave 2 / 2 - 0.5 = 0.5 on
  // each side.
  const float half_line = std::max(0.0f, height / 2 * std::abs(dot(world_scale, along)) - world_radius);
  const Quaternion rotation = node().rotation() * Quaternion::look_rotation(along);
  return {node().transform_point(center), rotation, {0, 0, half_line}, world_radius};
}

float CapsuleCollider::half_span() const { return std::max(std::abs(radius), height / 2); }

}  // namespace kest::engine
