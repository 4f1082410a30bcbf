// The one typeface of the interface. While it exists, the engine lays text out by its measure.
#pragma once

#include <SDL_ttf.h>

#include <map>

#include "base/delegate.h"
#include "display/gl/objects.h"

namespace kest::display {

class Font {
 public:
  static const char* file();

  // An IoError if the font's file cannot be read.
  Font();
  ~Font();

  // The character's whole cell in white, sharp when that is shown `cell_height` pixels high.
  const gl::Texture& glyph(std::int32_t character, float cell_height);
  // Between frames: keeps the memory bounded.
  void forget_if_full();

 private:
  struct Library {
    Library() { TTF_Init(); }
    ~Library() { TTF_Quit(); }
  };

  float advance(std::int32_t character);
  Surface render_cell(std::int32_t character, int font_size);

  Library library_;
  Owned<TTF_Font, TTF_CloseFont> face_;
  Delegate<float(std::int32_t)> replaced_measure_;
  std::map<std::int32_t, float> advances_;
  std::map<std::pair<std::int32_t, int>, gl::Texture> glyphs_;  // by character and font size
};

}  // namespace kest::display
