// A picture off the screen, with a depth buffer, that is then stretched over a part of the window.
#pragma once

#include "display/gl/objects.h"

namespace kest::display::gl {

class RenderTarget {
 public:
  // `samples` for each pixel smooth the edges; 0 for none.
  RenderTarget(Size size, int samples);

  Size size() const { return size_; }
  // Directs drawing here.
  void bind() const;
  // `area` is measured from the window's lower left corner. Drawing then goes to the window.
  void copy_to_window(SDL_Rect area) const;

 private:
  Size size_;
  Renderbuffer color_, depth_, resolved_color_;
  Framebuffer drawn_, resolved_;
};

}  // namespace kest::display::gl
