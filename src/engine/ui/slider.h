// A bar that shows a value by how far its fill reaches.
#pragma once

#include "engine/component.h"
#include "engine/node.h"

namespace kest::engine {

class Image;

class Slider : public Component {
 public:
  // A node below this one, whose anchors the slider sets.
  Handle<Node> fill;
  float min_value = 0;
  float max_value = 1;
  float stored_value = 0;
  KEST_FIELDS(fill, min_value, max_value, stored_value);

  // Kept between the two limits.
  float value() const { return stored_value; }
  void set_value(float value);
  Image* fill_image() const;
  void stretch_fill() const;

  static void describe(Class<Slider>& c);
};

}  // namespace kest::engine
