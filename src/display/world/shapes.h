// The triangles of the five shapes, and the vertex shader that fits them to a MeshRenderer.
#pragma once

#include <array>

#include "display/gl/objects.h"
#include "display/world/view.h"

namespace kest::display {

class Shapes {
 public:
  // Needs the uniform `world_to_clip`, and hands on `world_position` and `world_normal`.
  static const char* const kVertexShader;

  Shapes();

  // `program` is in use, and was made with `kVertexShader`.
  void draw(const gl::Program& program, const Visible& visible) const;

 private:
  struct Range {
    GLint first = 0;
    GLsizei count = 0;
  };

  gl::VertexArray layout_;
  gl::Buffer buffer_;
  std::array<Range, 5> ranges_;  // by engine::Shape
};

}  // namespace kest::display
