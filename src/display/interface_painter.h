// Draws the images and texts of every canvas, from back to front, at the window's own resolution.
#pragma once

#include "display/font.h"
#include "display/gl/triangle_batch.h"
#include "display/pictures.h"

namespace kest::engine {
class Graphic;
}

namespace kest::display {

class InterfacePainter {
 public:
  InterfacePainter(gl::TriangleBatch& batch, Pictures& pictures) : batch_(batch), pictures_(pictures) {}

  // `area` is the part of the window that shows the game's screen.
  void draw(SDL_Rect area);

 private:
  // `zoom` is the window's pixels for each of the screen's.
  void draw(const engine::Graphic& graphic, float zoom);

  gl::TriangleBatch& batch_;
  Pictures& pictures_;
  Font font_;
};

}  // namespace kest::display
