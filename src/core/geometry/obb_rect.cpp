/*
 * Keeps a turned rectangle up to date and tests it against other rectangles and segments. The
 * setters store their input and then refresh what is derived from it: a new angle or area
 * recomputes the axes and then the centre, a new position only the centre. The tests read the
 * derived values alone, so a change to an input must go through one of these refreshes.
 */
#include "core/geometry/obb_rect.h"

#include <algorithm>

#include "base/describe.h"
#include "core/geometry/math_utils.h"

namespace kest {
namespace {

float extent_along(Vector2 vector, Vector2 axis) { return std::abs(dot(vector, axis)); }

}  // namespace

std::array<Vector3, 4> ComponentOBBRect::corners() const {
  const Vector2 a = vectors_[0] * width_ * 0.5f;
  const Vector2 b = vectors_[1] * height_ * 0.5f;
  const auto point = [](Vector2 corner) { return Vector3{corner.x, corner.y, 0}; };
  // Callers rely on this order: 0 and 3 are opposite corners, as are 1 and 2.
  return {point(real_pos_ + a + b), point(real_pos_ + a - b), point(real_pos_ - a + b), point(real_pos_ - a - b)};
}

void ComponentOBBRect::update_from_attack_area(float width, float height, float offset_angle, Vector3 offset_pos) {
  width_ = width;
  height_ = height;
  offset_angle_ = offset_angle;
  offset_pos_ = offset_pos;
  reset_vector();
}

void ComponentOBBRect::update_pos(Vector3 pos) {
  // The z of the position is dropped.
  pos_ = {pos.x, pos.y};
  reset_pos();
}

void ComponentOBBRect::update_angle(float angle) {
  angle_ = angle;
  reset_vector();
}

// The second axis changes sides with the angle, and the y offset with it; attack areas are laid out for that.
void ComponentOBBRect::reset_vector() {
  const float radians = (angle_ + offset_angle_) * kDegToRad;
  const Vector2 u{std::cos(radians), std::sin(radians)};
  const Vector2 v{u.y, -u.x};
  // The second axis is turned round when cos + sin is above 0. At 0 degrees (0, -1) becomes (0,
  // 1); at 180 degrees it is (0, 1) already and stays, so a y offset of 2 moves the centre up in
  // both cases.
  vectors_ = {u, v.y - u.y < 0 ? -v : v};
  // The centre is offset along the axes, so it must follow them.
  reset_pos();
}

void ComponentOBBRect::reset_pos() { real_pos_ = pos_ + vectors_[0] * offset_pos_.x + vectors_[1] * offset_pos_.y; }

float ComponentOBBRect::getProjectionRadius(Vector2 axis) const {
  return height_ * extent_along(vectors_[1], axis) * 0.5f + width_ * extent_along(vectors_[0], axis) * 0.5f;
}

bool ComponentOBBRect::intersects(const ComponentOBBRect& other) const {
  const Vector2 apart = other.real_pos_ - real_pos_;
  // The two half diagonals together never exceed the larger of these sums, so this quick exit
  // loses no overlap.
  if (std::max(width_ + other.width_, height_ + other.height_) < apart.length()) return false;
  const std::array axes{vectors_[0], other.vectors_[0], vectors_[1], other.vectors_[1]};
  return std::ranges::none_of(axes, [&](Vector2 axis) {
    // One axis on which the shadows do not overlap proves the rectangles apart. With widths 4 and
    // 6 in line and centres 5 apart, 5 >= 2 + 3 holds. Axes that are still zero give 0 >= 0, hence
    // no overlap.
    return extent_along(apart, axis) >= getProjectionRadius(axis) + other.getProjectionRadius(axis);
  });
}

bool ComponentOBBRect::intersects_point(Vector3 line_pos1, Vector3 line_pos2) const {
  // A segment that runs right through parts at least one pair of opposite corners and so meets a
  // diagonal; one that ends inside may miss both.
  const auto corner = corners();
  return MathUtils::line_intersection_2D(corner[0], corner[3], line_pos1, line_pos2) ||
         MathUtils::line_intersection_2D(corner[1], corner[2], line_pos1, line_pos2);
}

void ComponentOBBRect::delete_self() {
  // The next area update adds this angle to its own offset, so an old value would turn the new
  // area.
  angle_ = 0;
  Component::delete_self();
}

void ComponentOBBRect::describe(Class<ComponentOBBRect>& c) {
  c.constructor<>();
  KEST_MEMBERS(c, obb_rect_type_, angle_);
  KEST_OPERATIONS(c, get_real_pos, get_width, get_height, update_from_attack_area, update_pos, update_angle, intersects,
                  intersects_point);
  // Scripts get the axes themselves, so what they write there acts on the rectangle.
  c.operation("get_vectors", [](ComponentOBBRect& self) {
    // The pointers to the axes share ownership of the component, so it lives as long as a script
    // holds one. The next angle or area update overwrites what was written.
    const auto owner = share(self);
    auto& [u, v] = self.get_vectors();
    return std::array{std::shared_ptr<Vector2>(owner, &u), std::shared_ptr<Vector2>(owner, &v)};
  });
}

void ComponentOBBRectAttack::describe(Class<ComponentOBBRectAttack>& c) { c.constructor<>(); }

void ComponentOBBRectHurt::describe(Class<ComponentOBBRectHurt>& c) { c.constructor<>(); }

}  // namespace kest
