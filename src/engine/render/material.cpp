#include "engine/render/material.h"

#include "base/describe.h"

namespace kest::engine {
namespace {

template <class Map>
typename Map::mapped_type value_or(const Map& map, std::string_view name, typename Map::mapped_type absent) {
  const auto found = map.find(name);
  return found == map.end() ? absent : found->second;
}

}  // namespace

Color PropertyBlock::get_color(std::string_view name) const { return value_or(colors, name, Color::white); }

float PropertyBlock::get_float(std::string_view name, float absent) const { return value_or(floats, name, absent); }

std::shared_ptr<Asset> PropertyBlock::get_texture(std::string_view name) const {
  return value_or(textures, name, nullptr);
}

void PropertyBlock::describe(Class<PropertyBlock>& c) {
  KEST_OPERATIONS(c, get_color, get_texture, set_color, set_float, set_texture, clear);
  c.operation("get_float", &PropertyBlock::get_float).defaults(0.0f);
}

void Material::describe(Class<Material>& c) {
  KEST_OPERATIONS(c, copy);
  describe_properties(c);
}

}  // namespace kest::engine
