// Owners for what SDL hands out.
#pragma once

#include <SDL.h>

#include <memory>

namespace kest::display {

template <auto kRelease>
struct ReleaseWith {
  template <class T>
  void operator()(T* resource) const {
    kRelease(resource);
  }
};

template <class T, auto kRelease>
using Owned = std::unique_ptr<T, ReleaseWith<kRelease>>;

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

// In pixels.
struct Size {
  int width = 0, height = 0;

  bool operator==(const Size&) const = default;
};

// Four bytes to a pixel, red first, the top row first; all zero.
inline Surface make_surface(Size size) {
  return Surface(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGBA32));
}

}  // namespace kest::display
