// The places of nodes, as matrices.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

#include "display/gl/objects.h"
#include "engine/node.h"

namespace kest::display {

// Scaling the columns of the rotation applies the size first, then the turn, then the move.
inline glm::mat4 matrix_of(Vector3 position, Quaternion rotation, Vector3 size = Vector3::one) {
  glm::mat4 matrix = glm::mat4_cast(glm::quat(rotation.w, rotation.x, rotation.y, rotation.z));
  matrix[0] *= size.x;
  matrix[1] *= size.y;
  matrix[2] *= size.z;
  matrix[3] = glm::vec4(gl::vec(position), 1);
  return matrix;
}

inline glm::mat4 local_matrix(const engine::Node& node) {
  return matrix_of(node.local_position, node.local_rotation, node.local_scale);
}

inline glm::mat4 world_matrix(const engine::Node& node) {
  // Parents multiply from the left: a node at x = 3 under an unturned root at x = 10 with scale 2
  // ends up at 10 + 2 * 3 = 16.
  return node.parent() ? world_matrix(*node.parent()) * local_matrix(node) : local_matrix(node);
}

}  // namespace kest::display
