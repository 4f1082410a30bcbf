#include "engine/ui/text.h"

#include <algorithm>
#include <charconv>

#include "base/describe.h"
#include "base/pattern.h"
#include "base/text.h"

namespace kest::engine {
namespace {

struct Glyph {
  char32_t character;
  float width;
  Color color;
};

using Line = std::span<const Glyph>;

Color tint(std::string_view hex, float alpha) {
  unsigned rgb = 0;
  std::from_chars(hex.data(), hex.data() + hex.size(), rgb, 16);
  const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 255; };
  return {channel(16), channel(8), channel(0), alpha};
}

std::vector<Glyph> glyphs_of(const Text& label) {
  static const Pattern tag("<(?:color=#(?<rgb>[0-9a-fA-F]{6})[0-9a-fA-F]{0,2}|(?<end>/color)|/?[bi]|size=\\d+|/size)>");
  const FontMetrics& font = service<FontMetrics>();
  std::vector<Glyph> glyphs;
  Color color = label.color;
  const auto add = [&](std::string_view stretch) {
    for (const char32_t character : decode_utf8(stretch)) {
      const float advance = character < ' ' ? 0 : font.advance(static_cast<std::int32_t>(character));
      glyphs.push_back({character, advance * label.font_size, color});
    }
  };
  std::size_t done = 0;
  for (const Pattern::Match& match : tag.find_all(label.text)) {
    add(std::string_view(label.text).substr(done, match.position() - done));
    done = match.end();
    if (!match.group("rgb").empty()) color = tint(match.group("rgb"), label.color.a);
    if (!match.group("end").empty()) color = label.color;
  }
  add(std::string_view(label.text).substr(done));
  return glyphs;
}

float width_of(Line line) {
  float width = 0;
  for (const Glyph& glyph : line) width += glyph.width;
  return width;
}

// How many glyphs go on the first line: up to a line break, else to the last blank that fits, else all that fit.
std::size_t first_line_length(Line glyphs, float limit) {
  std::size_t after_blank = 0;
  float width = 0;
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    if (glyphs[i].character == '\n') return i + 1;
    if (glyphs[i].character == ' ') after_blank = i + 1;
    width += glyphs[i].width;
    if (width > limit && i > 0) return after_blank > 0 ? after_blank : i;
  }
  return glyphs.size();
}

std::vector<Line> break_lines(Line glyphs, float limit) {
  std::vector<Line> lines;
  while (!glyphs.empty()) {
    lines.push_back(glyphs.first(first_line_length(glyphs, limit)));
    glyphs = glyphs.subspan(lines.back().size());
  }
  return lines;
}

}  // namespace

float Text::preferred_width() const {
  const auto glyphs = glyphs_of(*this);
  float widest = 0;
  for (const Line line : break_lines(glyphs, kInfinity)) widest = std::max(widest, width_of(line));
  return widest;
}

void Text::build_mesh(Rect area, UiMesh& mesh) const {
  const auto glyphs = glyphs_of(*this);
  const auto lines = break_lines(glyphs, wrap ? area.width : kInfinity);
  const float line_height = font_size * FontMetrics::kLineHeight;
  const float height = line_height * static_cast<float>(lines.size());
  float y = area.y + (area.height - height) * alignment.y + height;
  for (const Line line : lines) {
    y -= line_height;
    float x = area.x + (area.width - width_of(line)) * alignment.x;
    for (const Glyph& glyph : line) {
      if (glyph.character > ' ') add_quad(mesh, {x, y, glyph.width, line_height}, glyph.color, glyph.character);
      x += glyph.width;
    }
  }
}

void Text::describe(Class<Text>& c) { KEST_GETTERS(c, preferred_width); }

}  // namespace kest::engine
