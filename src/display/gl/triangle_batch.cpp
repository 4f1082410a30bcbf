#include "display/gl/triangle_batch.h"

namespace kest::display::gl {
namespace {

constexpr auto kVertexShader = R"(
  uniform mat4 projection;
  layout(location = 0) in vec3 position;
  layout(location = 1) in vec2 vertex_uv;
  layout(location = 2) in vec4 vertex_color;
  out vec2 uv;
  out vec4 color;
  void main() {
    uv = vertex_uv;
    color = vertex_color;
    gl_Position = projection * vec4(position, 1.0);
  })";

constexpr auto kFragmentShader = R"(
  uniform sampler2D picture;
  in vec2 uv;
  in vec4 color;
  out vec4 pixel;
  void main() { pixel = texture(picture, uv) * color; })";

}  // namespace

TriangleBatch::TriangleBatch() : program_(kVertexShader, kFragmentShader) {
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  declare_attribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
  declare_attribute(1, 2, sizeof(Vertex), offsetof(Vertex, uv));
  declare_attribute(2, 4, sizeof(Vertex), offsetof(Vertex, color));
}

void TriangleBatch::begin(const glm::mat4& projection) {
  vertices_.clear();
  projection_ = projection;
}

void TriangleBatch::add(const Texture& texture, const Vertex& vertex) {
  if (texture != texture_) flush();
  texture_ = texture;
  vertices_.push_back(vertex);
}

void TriangleBatch::add_quad(const Texture& texture, glm::vec3 center, glm::vec3 right, glm::vec3 up, glm::vec4 color) {
  for (const glm::vec2 uv : {glm::vec2{0, 0}, {0, 1}, {1, 1}, {1, 1}, {1, 0}, {0, 0}}) {
    add(texture, {center + right * (2 * uv.x - 1) + up * (1 - 2 * uv.y), uv, color});
  }
}

void TriangleBatch::flush() {
  if (vertices_.empty()) return;
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  program_.use();
  program_.set("projection", projection_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices_) * sizeof(Vertex), vertices_.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  vertices_.clear();
}

}  // namespace kest::display::gl
