// An oriented rectangle in the x-y plane, which scripts put on a scene object as its attack or hurt area.
#pragma once

#include <array>
#include <cstdint>

#include "base/math.h"
#include "core/objects/component.h"

namespace kest {

class ComponentOBBRect : public Component {
 public:
  ComponentOBBRect() = default;

  // The centre: the anchor moved by the offset along the axes.
  Vector2 get_real_pos() const { return real_pos_; }
  float get_width() const { return width_; }
  float get_height() const { return height_; }
  // The axes of the width and of the height; zero until the rectangle has been given an angle or an area.
  std::array<Vector2, 2>& get_vectors() { return vectors_; }
  // With a along the width and b along the height: +a+b, +a-b, -a+b, -a-b.
  std::array<Vector3, 4> corners() const;

  void update_from_attack_area(float width, float height, float offset_angle, Vector3 offset_pos);
  void update_pos(Vector3 pos);
  void update_angle(float angle);

  // Rectangles that only touch are apart.
  bool intersects(const ComponentOBBRect& other) const;
  // Whether the segment crosses one of the diagonals.
  bool intersects_point(Vector3 line_pos1, Vector3 line_pos2) const;

  void delete_self() override;

  static void describe(Class<ComponentOBBRect>& c);

 protected:
  explicit ComponentOBBRect(std::int32_t type) : obb_rect_type_(type) {}

 private:
  void reset_vector();
  void reset_pos();
  float getProjectionRadius(Vector2 axis) const;

  std::int32_t obb_rect_type_ = 0;
  Vector2 pos_;
  Vector2 real_pos_;
  float width_ = 0;
  float height_ = 0;
  float angle_ = 0;
  float offset_angle_ = 0;
  Vector3 offset_pos_;
  std::array<Vector2, 2> vectors_;
};

class ComponentOBBRectAttack final : public ComponentOBBRect {
 public:
  ComponentOBBRectAttack() : ComponentOBBRect(1) {}

  static void describe(Class<ComponentOBBRectAttack>& c);
};

class ComponentOBBRectHurt final : public ComponentOBBRect {
 public:
  ComponentOBBRectHurt() : ComponentOBBRect(2) {}

  static void describe(Class<ComponentOBBRectHurt>& c);
};

}  // namespace kest
