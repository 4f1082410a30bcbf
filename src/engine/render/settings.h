// The engine-wide settings of the picture. Nothing in the game's logic depends on them.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/enum.h"
#include "engine/engine.h"
#include "engine/render/light.h"
#include "engine/render/material.h"

namespace kest::engine {

KEST_ENUM(AmbientMode, std::int32_t, Skybox, Gradient, Flat, Custom);
KEST_ENUM(FogMode, std::int32_t, Linear, Exponential, ExponentialSquared);
KEST_ENUM(ReflectionMode, std::int32_t, Skybox, Custom);

// The surroundings of the scene that is shown.
class RenderSettings final : public Service {
 public:
  static RenderSettings& current() { return service<RenderSettings>(); }

  AmbientMode ambient_mode = AmbientMode::Flat;
  Color ambient_light{0.4f, 0.4f, 0.4f};
  Color ambient_sky_color, ambient_equator_color, ambient_ground_color;
  float ambient_intensity = 1;
  std::vector<float> ambient_probe;  // spherical-harmonics coefficients
  bool fog = false;
  FogMode fog_mode = FogMode::Linear;
  Color fog_color;
  float fog_density = 0, fog_start_distance = 0, fog_end_distance = 300;
  ReflectionMode reflection_mode = ReflectionMode::Skybox;
  int reflection_resolution = 128, reflection_bounces = 1;
  float reflection_intensity = 1;
  std::shared_ptr<Asset> custom_reflection;
  Handle<Light> sun;
  std::shared_ptr<Material> skybox;
  Color subtractive_shadow_color;
  float halo_strength = 0, flare_strength = 0, flare_fade_speed = 0;
  KEST_FIELDS(ambient_mode, ambient_light, ambient_sky_color, ambient_equator_color, ambient_ground_color,
              ambient_intensity, ambient_probe, fog, fog_mode, fog_color, fog_density, fog_start_distance,
              fog_end_distance, reflection_mode, reflection_resolution, reflection_bounces, reflection_intensity,
              custom_reflection, sun, skybox, subtractive_shadow_color, halo_strength, flare_strength,
              flare_fade_speed);

  // Works `environment_light` out from the ambient settings.
  void refresh_environment();
  // The light that reaches every surface.
  Color environment_light() const { return environment_light_; }

  static void describe(Class<RenderSettings>& c);

 private:
  Color environment_light_ = ambient_light;
};

class QualitySettings final : public Service {
 public:
  static QualitySettings& current() { return service<QualitySettings>(); }

  float shadow_distance = 50;  // metres
  int texture_limit = 0;       // how many times textures are halved
  KEST_FIELDS(shadow_distance, texture_limit);

  static void describe(Class<QualitySettings>& c);
};

// The global keywords, and numbers that stand for property names.
class Shader final : public Service {
 public:
  static void set_keyword(const std::string& keyword, bool enabled);
  static bool keyword_enabled(const std::string& keyword);
  // The same name gives the same id for the whole run.
  static int property_id(const std::string& name);
  static std::string property_name(int id);

  static void describe(Class<Shader>& c);

 private:
  std::set<std::string> keywords_;
};

}  // namespace kest::engine
