// How far the sun's light gets, for the stretch of the world just in front of the camera.
#pragma once

#include "display/world/shapes.h"

namespace kest::display {

class ShadowMap {
 public:
  ShadowMap();

  // Leaves drawing directed at the map.
  void draw(const View& view, const Shapes& shapes);

  // For a sampler2DShadow.
  const gl::Texture& texture() const { return depth_; }
  // Into the cube from -1 to 1, outside of which nothing is in shadow.
  const glm::mat4& world_to_map() const { return world_to_map_; }

 private:
  gl::Program program_;
  gl::Texture depth_;
  gl::Framebuffer target_;
  glm::mat4 world_to_map_{1};
};

}  // namespace kest::display
