#include "display/font.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/ui/text.h"

namespace kest::display {
namespace {

using engine::FontMetrics;

// Glyphs are made in a few sizes only, so that text which grows smoothly does not need new ones in every frame.
constexpr auto kFontSizes = std::to_array({12, 16, 20, 24, 32, 40, 52, 68, 96, 144});
constexpr int kMeasuringSize = 256;
constexpr std::size_t kMostGlyphs = 4096;

int font_size_for(float cell_height) {
  const auto large_enough = [&](int size) { return size * FontMetrics::kLineHeight >= cell_height - 0.5f; };
  const auto found = std::ranges::find_if(kFontSizes, large_enough);
  return found == kFontSizes.end() ? kFontSizes.back() : *found;
}

}  // namespace

const char* Font::file() { return KEST_FONT; }

Font::Font() : face_(TTF_OpenFont(file(), kMeasuringSize)) {
  if (!face_) throw IoError(std::string("cannot read the font ") + file());
  TTF_SetFontHinting(face_.get(), TTF_HINTING_LIGHT);
  replaced_measure_ = std::exchange(engine::service<FontMetrics>().advance,
                                    [this](std::int32_t character) { return advance(character); });
}

Font::~Font() { engine::service<FontMetrics>().advance = replaced_measure_; }

float Font::advance(std::int32_t character) {
  const auto [entry, is_new] = advances_.try_emplace(character);
  if (is_new) {
    int pixels = 0;
    TTF_SetFontSize(face_.get(), kMeasuringSize);
    TTF_GlyphMetrics32(face_.get(), character, nullptr, nullptr, nullptr, nullptr, &pixels);
    entry->second = static_cast<float>(pixels) / kMeasuringSize;
  }
  return entry->second;
}

Surface Font::render_cell(std::int32_t character, int font_size) {
  TTF_SetFontSize(face_.get(), font_size);
  const Surface shape(TTF_RenderGlyph32_Blended(face_.get(), character, {255, 255, 255, 255}));
  Surface cell = make_surface({shape ? shape->w : 1, round_to_int(font_size * FontMetrics::kLineHeight)});
  // Clear white, or filtering would darken the edges.
  SDL_FillRect(cell.get(), nullptr, SDL_MapRGBA(require(cell).format, 255, 255, 255, 0));
  if (shape) {
    SDL_Rect place{0, (cell->h - TTF_FontHeight(face_.get())) / 2};
    SDL_SetSurfaceBlendMode(shape.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(shape.get(), nullptr, cell.get(), &place);
  }
  return cell;
}

const gl::Texture& Font::glyph(std::int32_t character, float cell_height) {
  const std::pair key(character, font_size_for(cell_height));
  if (const auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
  return glyphs_.try_emplace(key, *render_cell(character, key.second)).first->second;
}

void Font::forget_if_full() {
  if (glyphs_.size() > kMostGlyphs) glyphs_.clear();
}

}  // namespace kest::display
