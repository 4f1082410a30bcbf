/*
 * Draws the depth of the shadow casters, as the sun sees them, into a square texture. draw() fits
 * a box to the space in front of the camera and keeps its matrix in world_to_map_, so it has to
 * run for a view before the texture and the matrix are used for that view. The fragment shader is
 * empty because depth is all that is stored.
 */
#include "display/world/shadow_map.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "display/world/placement.h"
#include "engine/render/settings.h"

namespace kest::display {
namespace {

constexpr int kSide = 1536;
constexpr float kLongestReach = 32;  // metres; more would blur a fighter's shadow away

glm::mat4 fit_in_front(const engine::Node& camera, const engine::Node& sun, float radius) {
  const glm::mat4 world_to_sun = matrix_of({}, sun.rotation().inverse());
  // With a reach of 32 the radius is 16, and the box is centred 12.8 ahead of the camera.
  const glm::vec3 ahead = world_to_sun * glm::vec4(gl::vec(camera.position() + camera.forward() * (radius * 0.8f)), 1);
  // Moving by whole texels keeps the edges from crawling.
  const float texel = 2 * radius / kSide;
  const glm::vec3 center = glm::floor(ahead / texel) * texel;
  // The box is twice as deep as it is wide, so that casters between the sun and the visible
  // stretch still count.
  return glm::orthoLH_NO(center.x - radius, center.x + radius, center.y - radius, center.y + radius,
                         center.z - 2 * radius, center.z + 2 * radius) *
         world_to_sun;
}

}  // namespace

ShadowMap::ShadowMap()
    : program_(Shapes::kVertexShader, "void main() {}"), depth_({kSide, kSide}, GL_DEPTH_COMPONENT16) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glBindFramebuffer(GL_FRAMEBUFFER, target_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
}

void ShadowMap::draw(const View& view, const Shapes& shapes) {
  glBindFramebuffer(GL_FRAMEBUFFER, target_);
  glViewport(0, 0, kSide, kSide);
  // Done even without a sun, so that no old shadows remain.
  glClear(GL_DEPTH_BUFFER_BIT);
  const float reach = std::min(engine::QualitySettings::current().shadow_distance, kLongestReach);
  // Written this way, the test also turns away a NaN.
  if (!view.sun() || !(reach > 0)) return;
  world_to_map_ = fit_in_front(view.camera.node(), view.sun()->node(), reach / 2);
  program_.use();
  program_.set("world_to_clip", world_to_map_);
  for (const Visible& solid : view.solids) {
    if (solid.lit && solid.mesh()->casts_shadow) shapes.draw(program_, solid);
  }
}

}  // namespace kest::display
