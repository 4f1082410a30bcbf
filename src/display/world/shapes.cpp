/*
 * The constructor puts the triangles of all shapes into one buffer and notes in ranges_ which
 * stretch belongs to which shape. A box is made face by face; the other shapes are outlines turned
 * about the y axis. Size, place and the length of a capsule come in when draw() sets its uniforms,
 * so no triangles are rebuilt for a mesh.
 */
#include "display/world/shapes.h"

#include <algorithm>

#include "display/world/placement.h"

namespace kest::display {
namespace {

using engine::Shape;

// Every shape fills the cube from -0.5 to 0.5. A capsule is a sphere whose halves the shader pulls apart.
struct Vertex {
  glm::vec3 position;
  glm::vec3 normal;
  float pull;  // 0.5 for the upper half of a capsule, -0.5 for the lower
};

// A point of an outline that is turned about the y axis; x is the distance from that axis.
struct OutlinePoint {
  glm::vec2 position;
  glm::vec2 normal;
  float pull = 0;
};

using Vertices = std::vector<Vertex>;
using Outline = std::vector<OutlinePoint>;  // from the bottom to the top

// The corners go clockwise, seen from outside.
void add_quad(Vertices& vertices, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
  vertices.insert(vertices.end(), {a, b, c, c, d, a});
}

void add_box(Vertices& vertices) {
  for (const glm::vec3 normal : {glm::vec3{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {-1, 0, 0}, {0, -1, 0}, {0, 0, -1}}) {
    // Shifting the coordinates of an axis gives another axis at right angles to it: (1, 0, 0)
    // becomes (0, 0, 1).
    const glm::vec3 u(normal.y, normal.z, normal.x);
    const glm::vec3 v = glm::cross(normal, u);
    const auto corner = [&](glm::vec3 offset) { return Vertex{(normal + offset) / 2.0f, normal, 0}; };
    add_quad(vertices, corner(-u - v), corner(u - v), corner(u + v), corner(v - u));
  }
}

void add_turned(Vertices& vertices, const Outline& outline, int segments) {
  const auto turned = [segments](const OutlinePoint& point, int segment) {
    // The remainder sends the last edge back to angle 0, so the seam closes on exactly the same
    // points.
    const float turn = 360 * kDegToRad * static_cast<float>(segment % segments) / static_cast<float>(segments);
    const auto lift = [&](glm::vec2 flat) {
      return glm::vec3(flat.x * std::cos(turn), flat.y, flat.x * std::sin(turn));
    };
    return Vertex{lift(point.position), lift(point.normal), point.pull};
  };
  for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
    const OutlinePoint &low = outline[i], &high = outline[i + 1];
    // Two points in one place mark a change of normal and need no surface. If their pulls differ,
    // they are a capsule's equator, which the shader opens into the shaft, so that ring stays.
    if (low.position == high.position && low.pull == high.pull) continue;
    for (int s = 0; s < segments; ++s) {
      add_quad(vertices, turned(low, s), turned(high, s), turned(high, s + 1), turned(low, s + 1));
    }
  }
}

Outline round_outline(float pull) {
  Outline outline;
  // The equator comes twice, ending the lower half and starting the upper, so that each copy can
  // have its own pull.
  for (const int start : {-90, 0}) {
    for (int latitude = start; latitude <= start + 90; latitude += 18) {
      const glm::vec2 outward(std::cos(latitude * kDegToRad), std::sin(latitude * kDegToRad));
      outline.push_back({outward / 2.0f, outward, start < 0 ? -pull : pull});
    }
  }
  return outline;
}

Outline straight_outline(float top_radius) {
  const glm::vec2 foot(0.5f, -0.5f), head(top_radius, 0.5f);
  // For a cone the slant's normal is (1, 0.5), at right angles to the edge (-0.5, 1); for a
  // cylinder it is (1, 0).
  const glm::vec2 down(0, -1), side(1, foot.x - head.x), up(0, 1);
  // Foot and head are listed with two normals, which keeps the rims sharp.
  return {{{0, -0.5f}, down}, {foot, down}, {foot, side}, {head, side}, {head, up}, {{0, 0.5f}, up}};
}

void add_shape(Vertices& vertices, Shape shape) {
  switch (shape) {
    case Shape::Box:
      return add_box(vertices);
    case Shape::Sphere:
      return add_turned(vertices, round_outline(0), 20);
    case Shape::Capsule:
      return add_turned(vertices, round_outline(0.5f), 12);
    case Shape::Cylinder:
      return add_turned(vertices, straight_outline(0.5f), 48);
    case Shape::Cone:
      return add_turned(vertices, straight_outline(0), 20);
  }
}

}  // namespace

const char* const Shapes::kVertexShader = R"(
  uniform mat4 world_to_clip, to_world, normal_to_world;
  uniform float shaft;
  layout(location = 0) in vec3 position;
  layout(location = 1) in vec3 normal;
  layout(location = 2) in float pull;
  out vec3 world_position, world_normal;
  void main() {
    world_position = (to_world * vec4(position + vec3(0.0, pull * shaft, 0.0), 1.0)).xyz;
    world_normal = normalize(mat3(normal_to_world) * normal);
    gl_Position = world_to_clip * vec4(world_position, 1.0);
  })";

Shapes::Shapes() {
  Vertices vertices;
  for (std::size_t shape = 0; shape < ranges_.size(); ++shape) {
    const auto first = static_cast<GLint>(vertices.size());
    // Shapes are added in the order of their numbers, so that draw() can index ranges_ by shape.
    add_shape(vertices, static_cast<Shape>(shape));
    ranges_[shape] = {first, static_cast<GLsizei>(vertices.size()) - first};
  }
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices) * sizeof(Vertex), vertices.data(), GL_STATIC_DRAW);
  gl::declare_attribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
  gl::declare_attribute(1, 3, sizeof(Vertex), offsetof(Vertex, normal));
  gl::declare_attribute(2, 1, sizeof(Vertex), offsetof(Vertex, pull));
}

void Shapes::draw(const gl::Program& program, const Visible& visible) const {
  const engine::MeshRenderer& mesh = require(visible.mesh());
  Vector3 size = mesh.size;
  // A capsule of size (1, 3, 1) is scaled as a sphere of height 1, and shaft becomes 3 / 1 - 1 =
  // 2. The pull lifts the upper half by 0.5 * 2 = 1, so its top is at 1.5, half of 3. For other
  // shapes shaft is 0.
  if (mesh.shape == Shape::Capsule) size.y = std::min({size.x, size.y, size.z});
  const glm::mat4 to_world = visible.to_world * matrix_of(mesh.center, {}, size);
  const float volume = glm::determinant(glm::mat3(to_world));
  const auto shape = static_cast<std::size_t>(mesh.shape);
  // A flattened mesh has no inverse for its normals, and may have a height of 0 to divide by.
  if (volume == 0 || shape >= ranges_.size()) return;
  program.set("to_world", to_world);
  // The inverse transpose keeps normals at right angles to surfaces that are stretched unevenly.
  program.set("normal_to_world", glm::mat4(glm::transpose(glm::inverse(glm::mat3(to_world)))));
  program.set("shaft", mesh.size.y / size.y - 1);
  glEnable(GL_CULL_FACE);
  // A negative volume means a mirrored mesh, whose corners run the other way round.
  glFrontFace(volume > 0 ? GL_CW : GL_CCW);
  glBindVertexArray(layout_);
  glDrawArrays(GL_TRIANGLES, ranges_[shape].first, ranges_[shape].count);
}

}  // namespace kest::display
