// The components that make a node visible. They only hold what is to be drawn; a disabled one is not drawn.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/enum.h"
#include "engine/component.h"
#include "engine/render/material.h"

namespace kest::engine {

class Sprite;

class Renderer : public Component {
 public:
  std::vector<std::shared_ptr<Material>> materials;  // shared with other renderers
  PropertyBlock properties;                          // this renderer's own
  Color color = Color::white;                        // multiplies the material's
  std::string sorting_layer = "Default";
  int sorting_order = 0;
  KEST_FIELDS(materials, properties, color, sorting_layer, sorting_order);

  // The first of `materials`, or null.
  std::shared_ptr<Material> material() const { return materials.empty() ? nullptr : materials.front(); }
  void set_material(std::shared_ptr<Material> material);

  static void describe(Class<Renderer>& c);
};

// Each fills the box that `center` and `size` give. Cylinders, capsules and cones stand along y.
KEST_ENUM(Shape, std::int32_t, Box, Sphere, Capsule, Cylinder, Cone);

class MeshRenderer final : public Renderer {
 public:
  Shape shape = Shape::Box;
  Vector3 center;
  Vector3 size = Vector3::one;
  bool casts_shadow = true;
  KEST_FIELDS(shape, center, size, casts_shadow);
};

// A picture in the node's x-y plane, centred on the node.
class SpriteRenderer final : public Renderer {
 public:
  std::shared_ptr<Sprite> sprite;
  float pixels_per_unit = 100;
  KEST_FIELDS(sprite, pixels_per_unit);
};

// Draws the particles of the ParticleSystem on its node, each as a dot that fades from `color` to `end_color`.
class ParticleRenderer final : public Renderer {
 public:
  Color end_color = Color::clear;
  float size = 0.1f;
  KEST_FIELDS(end_color, size);
};

}  // namespace kest::engine
