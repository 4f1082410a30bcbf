// The core system through which code that has only a text and a colour shows it over a fighter.
#pragma once

#include "core/systems/core_system.h"
#include "resources/hud/hud_font_chunk.h"

namespace kest {

class HudFontManager final : public TCoreSystem<HudFontManager> {
 public:
  void ShowHudFont(Handle<UnitController> uc, AttachPointEnum attach_point, std::string desc, Color color);

  static void describe(Class<HudFontManager>& c);
};

}  // namespace kest
