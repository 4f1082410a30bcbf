#include "engine/render/settings.h"

#include <algorithm>

#include "base/describe.h"

namespace kest::engine {
namespace {

// Not part of the service: ids are kept in statics, which outlive an engine.
std::vector<std::string>& property_names() {
  static std::vector<std::string> names;
  return names;
}

}  // namespace

void RenderSettings::refresh_environment() {
  Color light = ambient_light;
  if (ambient_mode == AmbientMode::Gradient) {
    light = lerp(ambient_equator_color, lerp(ambient_ground_color, ambient_sky_color, 0.5f), 0.5f);
  } else if (ambient_mode == AmbientMode::Skybox && skybox) {
    light = skybox->color;
  }
  environment_light_ = light * Color{ambient_intensity, ambient_intensity, ambient_intensity};
}

void RenderSettings::describe(Class<RenderSettings>& c) {
  KEST_GETTERS(c, current, environment_light);
  KEST_OPERATIONS(c, refresh_environment);
}

void QualitySettings::describe(Class<QualitySettings>& c) { KEST_GETTERS(c, current); }

void Shader::set_keyword(const std::string& keyword, bool enabled) {
  auto& keywords = service<Shader>().keywords_;
  if (enabled) {
    keywords.insert(keyword);
  } else {
    keywords.erase(keyword);
  }
}

bool Shader::keyword_enabled(const std::string& keyword) { return service<Shader>().keywords_.contains(keyword); }

int Shader::property_id(const std::string& name) {
  auto& names = property_names();
  const auto id = std::ranges::find(names, name) - names.begin();
  if (id == std::ssize(names)) names.push_back(name);
  return static_cast<int>(id);
}

std::string Shader::property_name(int id) { return checked_at(property_names(), id); }

void Shader::describe(Class<Shader>& c) {
  KEST_OPERATIONS(c, set_keyword, keyword_enabled, property_id, property_name);
}

}  // namespace kest::engine
