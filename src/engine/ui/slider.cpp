#include "engine/ui/slider.h"

#include "base/describe.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_layout.h"

namespace kest::engine {

void Slider::set_value(float value) {
  stored_value = std::isnan(value) ? min_value : clamp(value, min_value, max_value);
  stretch_fill();
}

Image* Slider::fill_image() const { return fill ? fill->get<Image>() : nullptr; }

void Slider::stretch_fill() const {
  RectLayout* rect = fill ? fill->get<RectLayout>() : nullptr;
  if (!rect) return;
  rect->anchor_min = {0, 0};
  rect->anchor_max = {max_value > min_value ? clamp01((stored_value - min_value) / (max_value - min_value)) : 0, 1};
}

void Slider::describe(Class<Slider>& c) {
  KEST_GETTERS(c, fill_image);
  c.property("value", &Slider::value, &Slider::set_value);
}

}  // namespace kest::engine
