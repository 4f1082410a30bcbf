// Draws unlit, textured, blended triangles in the order in which they are added: the interface, particles, sprites.
#pragma once

#include <vector>

#include "display/gl/objects.h"

namespace kest::display::gl {

class TriangleBatch {
 public:
  struct Vertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::vec4 color;
  };

  TriangleBatch();

  // `projection` takes the positions of what follows into clip space.
  void begin(const glm::mat4& projection);
  // The texture must live until the next `flush`.
  void add(const Texture& texture, const Vertex& vertex);
  // The whole texture, upright, reaching `right` and `up` from `center` and as far the other way.
  void add_quad(const Texture& texture, glm::vec3 center, glm::vec3 right, glm::vec3 up, glm::vec4 color);
  void flush();

 private:
  Program program_;
  VertexArray layout_;
  Buffer buffer_;
  glm::mat4 projection_{1};
  GLuint texture_ = 0;
  std::vector<Vertex> vertices_;
};

}  // namespace kest::display::gl
