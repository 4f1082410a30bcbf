/*
 * Writes one named value at a time into the properties of the renderer found on a node. The alpha
 * change works out a whole colour and hands it to the colour change. No state is kept here, so the
 * order of calls matters only between writes to the same name.
 */
#include "resources/resource_util.h"

#include "base/describe.h"
#include "engine/node.h"
#include "engine/render/renderer.h"

namespace kest {

using engine::Node;
using engine::Renderer;
using SharedTexture = std::shared_ptr<engine::Texture>;

void ResourceUtil::change_texture(const Node& owner, SharedTexture texture) const {
  change_texture(owner, "_MainTexture", std::move(texture));
}

void ResourceUtil::change_texture(const Node& owner, const std::string& name, SharedTexture texture) const {
  if (auto* renderer = owner.get<Renderer>()) renderer->properties.set_texture(name, std::move(texture));
}

void ResourceUtil::change_mat_color(const Node& owner, const std::string& name, Color color) const {
  if (auto* renderer = owner.get<Renderer>()) renderer->properties.set_color(name, color);
}

// With a material alpha of 0.8, a call with 0.5 writes 0.4, and so does a second one. The
// material's red, green and blue are written too, and replace a tint that `change_mat_color` set
// under the same name.
void ResourceUtil::change_mat_alpha(const Node& owner, const std::string& name, float alpha) const {
  const auto* renderer = owner.get<Renderer>();
  if (!renderer) return;
  const auto material = renderer->material();
  Color color = material ? material->properties.get_color(name) : Color::white;
  color.a *= alpha;
  change_mat_color(owner, name, color);
}

void ResourceUtil::change_mat_property_float(const Node& owner, const std::string& name, float value) const {
  if (auto* renderer = owner.get<Renderer>()) renderer->properties.set_float(name, value);
}

void ResourceUtil::describe(Class<ResourceUtil>& c) {
  KEST_GETTERS(c, Instance);
  KEST_OPERATIONS(c, change_mat_color, change_mat_alpha, change_mat_property_float);
  // Both overloads share one script name, and a bare member pointer would be ambiguous, so each is
  // picked by its parameter types.
  c.operation("change_texture", overload<const Node&, SharedTexture>(&ResourceUtil::change_texture));
  c.operation("change_texture",
              overload<const Node&, const std::string&, SharedTexture>(&ResourceUtil::change_texture));
}

}  // namespace kest
