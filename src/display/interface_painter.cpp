#include "display/interface_painter.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "display/world/placement.h"
#include "engine/console.h"
#include "engine/platform/screen.h"
#include "engine/render/material.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/text.h"

namespace kest::display {
namespace {

// A button darkens under the finger, and while it cannot be used.
Color tint_of(const engine::Graphic& graphic, const engine::Image* image) {
  constexpr Color kDimmed{0.7f, 0.7f, 0.7f};
  const auto* button = graphic.node().get<engine::Button>();
  const Color tint = image && image->material ? image->material->color : Color::white;
  return button && (button->pressed() || !button->interactable) ? tint * kDimmed : tint;
}

}  // namespace

void InterfacePainter::draw(SDL_Rect area) {
  const auto width = static_cast<float>(engine::Screen::width());
  const auto height = static_cast<float>(engine::Screen::height());
  font_.forget_if_full();
  glViewport(area.x, area.y, area.w, area.h);
  batch_.begin(glm::ortho(0.0f, width, 0.0f, height));
  for (const engine::Graphic* graphic : engine::Canvas::visible_graphics()) {
    engine::guarded([&] { draw(*graphic, static_cast<float>(area.h) / height); });
  }
  batch_.flush();
}

void InterfacePainter::draw(const engine::Graphic& graphic, float zoom) {
  const auto* image = dynamic_cast<const engine::Image*>(&graphic);
  const auto* label = dynamic_cast<const engine::Text*>(&graphic);
  const glm::mat4 to_screen = world_matrix(graphic.node());
  const gl::Texture& picture = pictures_.of(image ? image->sprite : nullptr);
  const Color tint = tint_of(graphic, image);
  const float cell_height =
      label ? label->font_size * engine::FontMetrics::kLineHeight * glm::length(to_screen[1]) * zoom : 0;

  const engine::UiMesh mesh = graphic.mesh();
  for (std::size_t first = 0; first + 3 <= mesh.size(); first += 3) {
    const gl::Texture& texture = mesh[first].glyph != 0 ? font_.glyph(mesh[first].glyph, cell_height) : picture;
    for (const engine::UiVertex& vertex : std::span(mesh).subspan(first, 3)) {
      const glm::vec4 point = to_screen * glm::vec4(vertex.position.x, vertex.position.y, 0, 1);
      batch_.add(texture, {{point.x, point.y, 0}, {vertex.uv.x, 1 - vertex.uv.y}, gl::vec(vertex.color * tint)});
    }
  }
}

}  // namespace kest::display
