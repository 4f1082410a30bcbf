#include "engine/render/renderer.h"

#include "base/describe.h"

namespace kest::engine {

void Renderer::set_material(std::shared_ptr<Material> material) {
  if (materials.empty()) materials.emplace_back();
  materials.front() = std::move(material);
}

void Renderer::describe(Class<Renderer>& c) {
  c.property("material", &Renderer::material, &Renderer::set_material);
  describe_properties(c);
}

}  // namespace kest::engine
