// What the root of a scene, or of a running instance's scene template, says about it. All of it is set in the content.
#pragma once

#include <memory>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/camera/camera.h"
#include "engine/navigation/nav_mesh_data.h"
#include "engine/render/light.h"
#include "engine/render/settings.h"

namespace kest {

// A new setting needs its field, an entry in `KEST_FIELDS` and a line in `apply`; without the last
// it never reaches the engine.
struct RenderSettingConfig {
  float ambientSkyboxAmount = 0;  // not applied
  float haloStrength = 0;
  int defaultReflectionResolution = 128;
  engine::ReflectionMode defaultReflectionMode = engine::ReflectionMode::Skybox;
  int reflectionBounces = 1;
  float reflectionIntensity = 1;
  std::shared_ptr<engine::Asset> customReflection;
  std::vector<float> ambientProbe;
  Handle<engine::Light> sun;
  std::shared_ptr<engine::Material> skybox;
  Color subtractiveShadowColor;
  float flareStrength = 0;
  Color ambientLight{0.4f, 0.4f, 0.4f};
  Color ambientGroundColor, ambientEquatorColor, ambientSkyColor;
  engine::AmbientMode ambientMode = engine::AmbientMode::Flat;
  float fogDensity = 0;
  Color fogColor;
  engine::FogMode fogMode = engine::FogMode::Linear;
  // The linear fog would run from 0 to 300 by default, but it stays off until the content sets
  // `fog`.
  float fogEndDistance = 300;
  float fogStartDistance = 0;
  bool fog = false;
  float ambientIntensity = 1;
  float flareFadeSpeed = 0;
  KEST_FIELDS(ambientSkyboxAmount, haloStrength, defaultReflectionResolution, defaultReflectionMode, reflectionBounces,
              reflectionIntensity, customReflection, ambientProbe, sun, skybox, subtractiveShadowColor, flareStrength,
              ambientLight, ambientGroundColor, ambientEquatorColor, ambientSkyColor, ambientMode, fogDensity, fogColor,
              fogMode, fogEndDistance, fogStartDistance, fog, ambientIntensity, flareFadeSpeed);

  // Makes these the engine's render settings.
  void apply() const;
};

// A running instance looks for this component on the root node of its loaded model. If there is
// none, the instance still works, but entering it leaves the engine's render settings as they
// were.
class ScenePrefab final : public engine::Component {
 public:
  std::shared_ptr<engine::TextAsset> building_data_;
  Handle<engine::Light> light_2d, light_2d_n;
  std::shared_ptr<engine::NavMeshData> navMesh_asset;
  // Applied when the instance is entered, or on load if it is already current. An attached
  // instance does not apply it, since the engine has just one current set.
  RenderSettingConfig render_setting_config;
  Handle<engine::Camera> main_cam;
  KEST_FIELDS(building_data_, light_2d, light_2d_n, navMesh_asset, render_setting_config, main_cam);
};

}  // namespace kest
