#include "display/pictures.h"

#include <SDL_image.h>

#include "engine/console.h"

namespace kest::display {
namespace {

// A white square. `opacity` takes the distance from its centre, where the middle of a side is at 1.
Surface paint(int side, float (*opacity)(float distance)) {
  Surface square = make_surface({side, side});
  auto* pixel = static_cast<SDL_Color*>(require(square).pixels);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const float reach = distance({x + 0.5f, y + 0.5f}, Vector2{1, 1} * (side / 2.0f)) / (side / 2.0f);
      *pixel++ = {255, 255, 255, static_cast<std::uint8_t>(255 * clamp01(opacity(reach)))};
    }
  }
  return square;
}

std::unique_ptr<gl::Texture> decode(const engine::Texture& picture) {
  SDL_RWops* stream = SDL_RWFromConstMem(picture.png.data(), static_cast<int>(picture.png.size()));
  if (const Surface pixels{IMG_Load_RW(stream, 1)}) return std::make_unique<gl::Texture>(*pixels);
  engine::Console::warning("cannot show the picture " + picture.name + ": " + SDL_GetError());
  return nullptr;
}

}  // namespace

Pictures::Pictures()
    : white_(*paint(1, [](float) { return 1.0f; })), dot_(*paint(64, [](float reach) { return (1 - reach) * 2.5f; })) {}

const gl::Texture& Pictures::of(const std::shared_ptr<engine::Texture>& picture) {
  if (!picture) return white_;
  const auto [entry, is_new] = textures_.try_emplace(picture);
  if (is_new) entry->second = decode(*picture);
  return entry->second ? *entry->second : white_;
}

void Pictures::forget_unused() {
  std::erase_if(textures_, [](const auto& entry) { return entry.first.expired(); });
}

}  // namespace kest::display
