// The desktop window with its OpenGL ES 3 context. The game's screen is shown in it as large as fits, in its own
// proportions, so the game sees neither the window's size nor its shape.
#pragma once

#include <string>

#include "base/math.h"
#include "display/sdl.h"

namespace kest::display {

class Window {
 public:
  // An Error if there is no display or no OpenGL ES 3.
  Window();

  Size size() const;
  // Where the game's screen is shown, in pixels from the window's lower left corner.
  SDL_Rect picture_area() const;
  // The mouse's place as fractions of the window, from its upper left corner.
  Vector2 fractions_of(int mouse_x, int mouse_y) const;
  // The point of the game's screen that is shown there.
  Vector2 to_screen(Vector2 fractions) const;

  // Shows what has been drawn.
  void present();
  // Writes what has been drawn, and not yet shown, as a PNG file.
  void save_picture(const std::string& path) const;

 private:
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  Owned<void, SDL_GL_DeleteContext> context_;
  int swap_interval_ = -1;
};

}  // namespace kest::display
