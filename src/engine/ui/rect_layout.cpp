#include "engine/ui/rect_layout.h"

#include "base/describe.h"
#include "engine/node.h"

namespace kest::engine {

Rect RectLayout::parent_rect() const {
  const RectLayout* parent = node().parent() ? node().parent()->get<RectLayout>() : nullptr;
  return parent ? parent->rect() : Rect();
}

Rect RectLayout::rect() const {
  const Rect parent = anchor_min == anchor_max ? Rect() : parent_rect();
  const Vector2 extent = scale(anchor_max - anchor_min, {parent.width, parent.height}) + size;
  return {-pivot.x * extent.x, -pivot.y * extent.y, extent.x, extent.y};
}

Vector2 RectLayout::screen_center() const {
  const Vector2 local = rect().center();
  const Vector3 world = node().transform_point({local.x, local.y, 0});
  return {world.x, world.y};
}

bool RectLayout::contains_screen_point(Vector2 point) const {
  const Vector3 scale = node().world_scale();
  const Vector3 local = node().inverse_transform_point({point.x, point.y, 0});
  return scale.x != 0 && scale.y != 0 && rect().contains({local.x, local.y});
}

Vector2 RectLayout::anchored_position() const {
  return Vector2{node().local_position.x, node().local_position.y} - applied_anchor;
}

void RectLayout::set_anchored_position(Vector2 offset) {
  node().local_position = {applied_anchor.x + offset.x, applied_anchor.y + offset.y, node().local_position.z};
  follow_anchor();
}

void RectLayout::follow_anchor() {
  const Rect parent = parent_rect();
  const Vector2 fraction = anchor_min + scale(anchor_max - anchor_min, pivot);
  const Vector2 anchor = {parent.x + fraction.x * parent.width, parent.y + fraction.y * parent.height};
  const Vector2 shift = anchor - std::exchange(applied_anchor, anchor);
  node().local_position += {shift.x, shift.y, 0};
}

void RectLayout::describe(Class<RectLayout>& c) {
  KEST_GETTERS(c, rect, width, height, screen_center);
  c.property("anchored_position", &RectLayout::anchored_position, &RectLayout::set_anchored_position);
}

}  // namespace kest::engine
