/*
 * Copies a scene's render settings into the engine's current ones, replacing whatever the scene
 * before it had set.
 */
#include "core/instances/scene_prefab.h"

namespace kest {

// Nothing is saved or merged: a field left at its default in the content also overwrites the
// engine's value. Going back to another scene therefore means applying that scene's own settings
// again.
void RenderSettingConfig::apply() const {
  auto& settings = engine::RenderSettings::current();
  settings.halo_strength = haloStrength;
  settings.reflection_resolution = defaultReflectionResolution;
  settings.reflection_mode = defaultReflectionMode;
  settings.reflection_bounces = reflectionBounces;
  settings.reflection_intensity = reflectionIntensity;
  settings.custom_reflection = customReflection;
  settings.ambient_probe = ambientProbe;
  settings.sun = sun;
  settings.skybox = skybox;
  settings.subtractive_shadow_color = subtractiveShadowColor;
  settings.flare_strength = flareStrength;
  settings.ambient_light = ambientLight;
  settings.ambient_ground_color = ambientGroundColor;
  settings.ambient_equator_color = ambientEquatorColor;
  settings.ambient_sky_color = ambientSkyColor;
  settings.ambient_mode = ambientMode;
  settings.fog_density = fogDensity;
  settings.fog_color = fogColor;
  settings.fog_mode = fogMode;
  settings.fog_end_distance = fogEndDistance;
  settings.fog_start_distance = fogStartDistance;
  settings.fog = fog;
  settings.ambient_intensity = ambientIntensity;
  settings.flare_fade_speed = flareFadeSpeed;
  // Must follow the assignments, so that the refresh works from the new sky, ambient and
  // reflection values.
  settings.refresh_environment();
}

}  // namespace kest
