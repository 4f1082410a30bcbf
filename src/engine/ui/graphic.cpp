/*
 * Builds a graphic's triangles from its rectangle and passes them through the node's live mesh
 * effects, each working on the result of the one before.
 */
#include "engine/ui/graphic.h"

#include "base/describe.h"
#include "engine/node.h"
#include "engine/ui/rect_layout.h"

namespace kest::engine {

UiMesh Graphic::mesh() const {
  UiMesh vertices;
  build_mesh(require(node().get<RectLayout>()).rect(), vertices);
  for (const auto& component : node().components()) {
    if (auto* effect = dynamic_cast<MeshEffect*>(component.get()); effect && effect->is_live())
      effect->ModifyMesh(vertices);
  }
  return vertices;
}

void Graphic::add_quad(UiMesh& mesh, Rect area, Color color, char32_t glyph) {
  // Two triangles that share the diagonal from (0, 0) to (1, 1). The corners also serve as texture
  // coordinates.
  constexpr Vector2 kCorners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 1}, {1, 0}, {0, 0}};
  for (const Vector2 corner : kCorners) {
    const Vector2 position = Vector2{area.x, area.y} + scale(corner, {area.width, area.height});
    mesh.push_back({position, color, corner, static_cast<std::int32_t>(glyph)});
  }
}

void Graphic::describe(Class<Graphic>& c) { KEST_OPERATIONS(c, mesh); }

void MeshEffect::describe(Class<MeshEffect>& c) {
  c.operation("ModifyMesh", [](MeshEffect& self, UiMesh vertices) {
    self.ModifyMesh(vertices);
    return vertices;
  });
}

void ShadowEffect::ModifyMesh(UiMesh& vertices) { add_copy(vertices, vertices.size(), effect_distance); }

void ShadowEffect::add_copy(UiMesh& vertices, std::size_t count, Vector2 offset) const {
  const std::size_t first = vertices.size() - count;
  for (std::size_t i = first; i < first + count; ++i) {
    // The copy at the end becomes the graphic, and the original, drawn earlier, is turned into the
    // shadow. Six vertices become twelve, with the shadow in 0 to 5.
    vertices.push_back(UiVertex(vertices[i]));
    // Read before the colour is overwritten: a vertex alpha of 0.5 under an effect alpha of 0.5
    // gives 0.25.
    const float alpha = use_graphic_alpha ? vertices[i].color.a : 1;
    vertices[i].position += offset;
    vertices[i].color = effect_color * Color{1, 1, 1, alpha};
  }
}

}  // namespace kest::engine
