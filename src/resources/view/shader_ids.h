// The ids of the shader properties that scripts set. Scripts write each name with a leading underscore, which C++
// reserves.
#pragma once

#include "engine/render/settings.h"

namespace kest {

// Each getter asks the engine for its id by name at every call, so no id is stored here and none
// is looked up before it is needed. A misspelt name would still compile.
class ShaderIDs {
 public:
  static int Color() { return engine::Shader::property_id("_Color"); }
  static int TintColor() { return engine::Shader::property_id("_TintColor"); }
  static int OtherColor() { return engine::Shader::property_id("_OtherColor"); }
  static int FresnelColor() { return engine::Shader::property_id("_FresnelColor"); }
  static int FresnelScale() { return engine::Shader::property_id("_FresnelScale"); }
  static int FresnelPower() { return engine::Shader::property_id("_FresnelPower"); }
  static int OutlineColor() { return engine::Shader::property_id("_OutlineColor"); }
  static int OutlineWidth() { return engine::Shader::property_id("_OutlineWidth"); }
  // This and `_MainTex` are separate properties, and setting one leaves the other alone.
  // `ResourceUtil` writes its main texture to this one.
  static int MainTexture() { return engine::Shader::property_id("_MainTexture"); }
  static int MainTex() { return engine::Shader::property_id("_MainTex"); }
  // The one getter whose name differs from its property: scripts read `_EmissionColor`, but the
  // shader's property is `_EmisColor`. Building the property names from the getters' names would
  // break it.
  static int EmissionColor() { return engine::Shader::property_id("_EmisColor"); }
  static int MaskTex() { return engine::Shader::property_id("_MaskTex"); }
  static int UseUIMaskClip() { return engine::Shader::property_id("_UseUIMaskClip"); }
  static int ClipRect() { return engine::Shader::property_id("_ClipRect"); }
  static int Saturation() { return engine::Shader::property_id("_Saturation"); }
  static int Center() { return engine::Shader::property_id("_Center"); }
  static int Radius() { return engine::Shader::property_id("_Radius"); }
  static int IsRound() { return engine::Shader::property_id("_IsRound"); }

  static void describe(Class<ShaderIDs>& c);
};

}  // namespace kest
