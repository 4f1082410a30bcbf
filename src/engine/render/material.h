// How a surface looks. A `Material` is an asset that many renderers share; a `PropertyBlock` overrides some of its
// properties for one renderer.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "base/math.h"
#include "engine/assets/asset.h"

namespace kest::engine {

struct PropertyBlock {
  std::map<std::string, Color, std::less<>> colors;
  std::map<std::string, float, std::less<>> floats;
  std::map<std::string, std::shared_ptr<Asset>, std::less<>> textures;
  KEST_FIELDS(colors, floats, textures);

  // White, `absent` and null for a property that is not set.
  Color get_color(std::string_view name) const;
  float get_float(std::string_view name, float absent = 0) const;
  std::shared_ptr<Asset> get_texture(std::string_view name) const;
  void set_color(const std::string& name, Color value) { colors[name] = value; }
  void set_float(const std::string& name, float value) { floats[name] = value; }
  void set_texture(const std::string& name, std::shared_ptr<Asset> value) { textures[name] = std::move(value); }
  void clear() { *this = {}; }

  static void describe(Class<PropertyBlock>& c);
};

// Scripts get a record as a copy, so a class with `properties` passes these operations through.
template <class Owner>
void describe_properties(Class<Owner>& c) {
  c.operation("get_color", [](const Owner& self, std::string_view key) { return self.properties.get_color(key); });
  c.operation("get_float", [](const Owner& self, std::string_view key) { return self.properties.get_float(key); });
  c.operation("set_color", [](Owner& self, const std::string& key, Color to) { self.properties.set_color(key, to); });
  c.operation("set_float", [](Owner& self, const std::string& key, float to) { self.properties.set_float(key, to); });
}

class Material : public Asset {
 public:
  Color color = Color::white;
  bool lit = true;
  PropertyBlock properties;
  KEST_FIELDS(color, lit, properties);

  std::shared_ptr<Material> copy() const { return std::make_shared<Material>(*this); }

  static void describe(Class<Material>& c);
};

}  // namespace kest::engine
