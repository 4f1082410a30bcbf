// A label. Lines break at "\n" and, with `wrap`, at the rectangle's edge. <color=#rrggbb>...</color> tints a stretch;
// <b>, <i> and <size=n> are accepted and change nothing.
#pragma once

#include <string>

#include "base/delegate.h"
#include "engine/engine.h"
#include "engine/ui/graphic.h"

namespace kest::engine {

// How wide characters are. A display puts its font's measure here; without one, widths are estimated.
class FontMetrics : public Service {
 public:
  // The height of a line and of a glyph's cell, in font sizes.
  static constexpr float kLineHeight = 1.25f;

  // In font sizes.
  Delegate<float(std::int32_t character)> advance = [](std::int32_t character) {
    return character < 0x1100 ? 0.55f : 1.0f;
  };
};

class Text : public Graphic {
 public:
  std::string text;
  float font_size = 24;
  // Where the text sits in its rectangle: (0, 1) is the upper left corner.
  Vector2 alignment = {0.5f, 0.5f};
  bool wrap = false;
  KEST_FIELDS(text, font_size, alignment, wrap);

  // Of the longest line, unwrapped.
  float preferred_width() const;

  static void describe(Class<Text>& c);

 protected:
  void build_mesh(Rect area, UiMesh& mesh) const override;
};

}  // namespace kest::engine
