/*
 * The constructor works out the camera's matrices, walks the scene tree from its roots and then
 * sorts what it has gathered. collect() carries the transform down the tree, and add() culls a
 * renderer by distance and files it as solid or translucent. The matrices have to come first,
 * because add() measures from camera_to_world.
 */
#include "display/world/view.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>

#include "display/world/placement.h"
#include "engine/scene.h"

namespace kest::display {
namespace {

using engine::LightKind;

glm::mat4 projection_of(const engine::Camera& camera) {
  // A frustum is given by its extent at the near plane: a field of view of 90 degrees with the
  // near plane at 0.1 gives 0.1 * tan(45 degrees) = 0.1.
  const float half_height = camera.orthographic ? camera.orthographic_size
                                                : camera.near_plane * std::tan(camera.field_of_view / 2 * kDegToRad);
  const float half_width = half_height * camera.aspect();
  const auto project = camera.orthographic ? glm::orthoLH_NO<float> : glm::frustumLH_NO<float>;
  return project(-half_width, half_width, -half_height, half_height, camera.near_plane, camera.far_plane);
}

// "_MainColor" and "_Brightness" are a weapon's glow.
glm::vec4 color_of(const engine::Renderer& renderer, const engine::Material* material) {
  if (!material) return gl::vec(renderer.color);
  const float brightness = material->properties.get_float("_Brightness", 1);
  const Color tinted = renderer.color * material->color * material->properties.get_color("_MainColor");
  return gl::vec(tinted * Color{brightness, brightness, brightness});
}

// The hurt flash: as "_Exposure" falls from 1 to 0, "MainColor" takes over. Some shading stays, to keep the form.
glm::vec4 flash_of(const engine::Renderer& renderer) {
  constexpr float kFullFlash = 0.75f;
  // An exposure of 0.5 gives 0.75 * 0.5 = 0.375; where none is set, it counts as 1 and there is no
  // flash.
  const float strength = kFullFlash * clamp01(1 - renderer.properties.get_float("_Exposure", 1));
  return gl::vec(renderer.properties.get_color("MainColor") * Color{1, 1, 1, strength});
}

}  // namespace

View::View(const engine::Camera& camera)
    : camera(camera),
      camera_to_world(matrix_of(camera.node().position(), camera.node().rotation())),
      world_to_clip(projection_of(camera) * glm::inverse(camera_to_world)) {
  for (const auto& root : engine::Scene::current().roots()) collect(*root, glm::mat4(1));
  // False sorts before true, so directional lights lead. Intensity 2 has the key -200 and comes
  // before intensity 1 with -100; point lights go by hundredths of a unit of distance.
  std::ranges::sort(lights, {}, [eye = camera.node().position()](const engine::Light* light) {
    const bool is_point = light->kind == LightKind::Point;
    return std::pair(is_point,
                     round_to_int(100 * (is_point ? distance(light->node().position(), eye) : -light->intensity)));
  });
  // With near ones first, the depth test can spare the shading of what they hide. The serial makes
  // the order repeatable, although the sort is not stable.
  std::ranges::sort(solids, {}, [](const Visible& each) { return std::pair(each.distance, each.serial); });
  std::ranges::sort(translucent, {}, [](const Visible& each) {
    return std::tuple(each.renderer->sorting_order, -each.distance, each.serial);
  });
}

const engine::Light* View::sun() const {
  return !lights.empty() && lights.front()->kind == LightKind::Directional ? lights.front() : nullptr;
}

void View::collect(const engine::Node& node, const glm::mat4& parent_to_world) {
  // Leaves out the children as well.
  if (!node.active_in_hierarchy()) return;
  const glm::mat4 to_world = parent_to_world * local_matrix(node);
  for (const auto& component : node.components()) {
    if (!component->is_live()) continue;
    if (const auto* renderer = dynamic_cast<const engine::Renderer*>(component.get())) {
      if (engine::Layers::includes(camera.culling_mask, node.layer)) add(*renderer, to_world);
    } else if (const auto* light = dynamic_cast<const engine::Light*>(component.get())) {
      // Sharing one layer is enough here; whether the light reaches a given mesh is settled when
      // that mesh is drawn.
      if (light->culling_mask & camera.culling_mask) lights.push_back(light);
    }
  }
  for (const auto& child : node.children()) collect(*child, to_world);
}

void View::add(const engine::Renderer& renderer, const glm::mat4& to_world) {
  const float distance = glm::distance(to_world[3], camera_to_world[3]);
  const float limit = camera.layer_cull_distances[renderer.node().layer];
  // A NaN distance would upset the sorts. A limit of 0 means no limit.
  if (!std::isfinite(distance) || (limit > 0 && distance > limit)) return;
  const auto material = renderer.material();
  // Counting both lists gives a number no other entry has. An opaque mesh goes to solids; sprites,
  // particles and meshes with an alpha below 1 go to translucent.
  const Visible visible{.renderer = &renderer,
                        .to_world = to_world,
                        .color = color_of(renderer, material.get()),
                        .flash = flash_of(renderer),
                        .lit = !material || material->lit,
                        .distance = distance,
                        .serial = solids.size() + translucent.size()};
  (visible.mesh() && visible.color.a >= 1 ? solids : translucent).push_back(visible);
}

}  // namespace kest::display
