// What an interface node shows within its RectLayout, as a stream of triangles that mesh effects may rewrite.
#pragma once

#include <memory>
#include <vector>

#include "base/math.h"
#include "engine/component.h"

namespace kest::engine {

class Material;
class Texture;

struct UiVertex {
  Vector2 position;  // in the node's own space
  Color color = Color::white;
  Vector2 uv;              // within the picture, or within the glyph's cell
  std::int32_t glyph = 0;  // the character shown; 0 in an image
  KEST_FIELDS(position, color, uv, glyph);
};

// Three vertices to a triangle, six to a quad.
using UiMesh = std::vector<UiVertex>;

class Graphic : public Component {
 public:
  Color color = Color::white;
  // Whether it stops the pointer from reaching what lies behind.
  bool takes_pointer = true;
  KEST_FIELDS(color, takes_pointer);

  // With the node's mesh effects applied, in their order.
  UiMesh mesh() const;

  static void describe(Class<Graphic>& c);

 protected:
  virtual void build_mesh(Rect area, UiMesh& mesh) const = 0;
  static void add_quad(UiMesh& mesh, Rect area, Color color, char32_t glyph = 0);
};

// A picture tinted by `color`, or without one a plain area of that colour.
class Image : public Graphic {
 public:
  std::shared_ptr<Texture> sprite;
  std::shared_ptr<Material> material;
  KEST_FIELDS(sprite, material);

 protected:
  void build_mesh(Rect area, UiMesh& mesh) const override { add_quad(mesh, area, color); }
};

class MeshEffect : public Component {
 public:
  virtual void ModifyMesh(UiMesh& vertices) = 0;

  static void describe(Class<MeshEffect>& c);
};

// One displaced copy beneath the graphic.
class ShadowEffect : public MeshEffect {
 public:
  Color effect_color = {0, 0, 0, 0.5f};
  Vector2 effect_distance = {1, -1};
  bool use_graphic_alpha = true;
  KEST_FIELDS(effect_color, effect_distance, use_graphic_alpha);

  void ModifyMesh(UiMesh& vertices) override;

 protected:
  // The last `count` vertices are the graphic itself: puts a copy of them, displaced by `offset`, just beneath.
  void add_copy(UiMesh& vertices, std::size_t count, Vector2 offset) const;
};

}  // namespace kest::engine
