/*
 * Gives scripts each id getter under its C++ name with an underscore in front, so `MainTex`
 * becomes `_MainTex`.
 */
#include "resources/view/shader_ids.h"

#include "base/describe.h"

#define KEST_ADD_SHADER_ID(description, name) description.property("_" #name, &ShaderIDs::name);

namespace kest {

void ShaderIDs::describe(Class<ShaderIDs>& c) {
  // A getter added to the class must be listed here too, or scripts do not see it.
  KEST_EACH(KEST_ADD_SHADER_ID, c, Color, TintColor, OtherColor, FresnelColor, FresnelScale, FresnelPower, OutlineColor,
            OutlineWidth, MainTexture, MainTex, EmissionColor, MaskTex, UseUIMaskClip, ClipRect, Saturation, Center,
            Radius, IsRound)
}

}  // namespace kest
