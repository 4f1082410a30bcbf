// What one camera sees in one frame. It points into the scene, so it must not outlive the drawing.
#pragma once

#include <glm/mat4x4.hpp>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"

namespace kest::display {

// A renderer, with its material and its property overrides worked into two colours.
struct Visible {
  const engine::Renderer* renderer;
  glm::mat4 to_world;
  glm::vec4 color;
  glm::vec4 flash;  // covers the lit colour as far as its alpha says
  bool lit;
  float distance;      // from the camera
  std::size_t serial;  // its place in the scene tree, which settles ties

  // Null for a sprite or particles.
  const engine::MeshRenderer* mesh() const { return dynamic_cast<const engine::MeshRenderer*>(renderer); }
};

struct View {
  explicit View(const engine::Camera& camera);

  // The light that casts the shadows, or null.
  const engine::Light* sun() const;

  const engine::Camera& camera;
  glm::mat4 camera_to_world;
  glm::mat4 world_to_clip;
  std::vector<const engine::Light*> lights;  // the directional ones, brightest first; then the nearest
  std::vector<Visible> solids;               // opaque meshes, the nearest first
  std::vector<Visible> translucent;          // everything else, by sorting order and then the farthest first

 private:
  void collect(const engine::Node& node, const glm::mat4& parent_to_world);
  void add(const engine::Renderer& renderer, const glm::mat4& to_world);
};

}  // namespace kest::display
