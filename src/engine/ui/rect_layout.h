// The rectangle of an interface node. Interface nodes live below a Canvas; their world is the screen, in pixels from
// its lower left corner. The node's position is where the rectangle's pivot lies; a template gives it as an offset
// from the anchor.
#pragma once

#include "base/math.h"
#include "engine/component.h"

namespace kest::engine {

class RectLayout : public Component {
 public:
  // Corners within the parent's rectangle, as fractions. Apart, they stretch the rectangle with its parent.
  Vector2 anchor_min = {0.5f, 0.5f};
  Vector2 anchor_max = {0.5f, 0.5f};
  Vector2 pivot = {0.5f, 0.5f};
  // Added to what the anchors span.
  Vector2 size;
  // The anchor point that the node's position includes at present.
  Vector2 applied_anchor;
  KEST_FIELDS(anchor_min, anchor_max, pivot, size, applied_anchor);

  // In the node's own space.
  Rect rect() const;
  float width() const { return rect().width; }
  float height() const { return rect().height; }
  Vector2 screen_center() const;
  bool contains_screen_point(Vector2 point) const;

  Vector2 anchored_position() const;
  void set_anchored_position(Vector2 offset);
  // Moves the node with its anchor, after the parent's rectangle or the anchors have changed.
  void follow_anchor();

  static void describe(Class<RectLayout>& c);

 protected:
  void on_enable() override { follow_anchor(); }

 private:
  Rect parent_rect() const;
};

}  // namespace kest::engine
