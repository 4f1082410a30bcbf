// Sets single material properties on the renderer of one node, never on the material, which others share. Each
// operation does nothing if the node has no renderer.
#pragma once

#include <memory>
#include <string>

#include "base/math.h"
#include "core/systems/core_system.h"

namespace kest {

namespace engine {
class Node;
class Texture;
}  // namespace engine

class ResourceUtil final : public TCoreSystem<ResourceUtil>, public IInitializable {
 public:
  void Init() override {}
  void Release() override {}

  // The main texture.
  void change_texture(const engine::Node& owner, std::shared_ptr<engine::Texture> texture) const;
  void change_texture(const engine::Node& owner, const std::string& name,
                      std::shared_ptr<engine::Texture> texture) const;
  void change_mat_color(const engine::Node& owner, const std::string& name, Color color) const;
  // Multiplies the alpha of the material's own colour, so repeated calls do not add up.
  void change_mat_alpha(const engine::Node& owner, const std::string& name, float alpha) const;
  void change_mat_property_float(const engine::Node& owner, const std::string& name, float value) const;

  static void describe(Class<ResourceUtil>& c);
};

}  // namespace kest
