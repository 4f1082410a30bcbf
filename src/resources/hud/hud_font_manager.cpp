/*
 * Packs the text, its colour and its anchor into a HudFontChunk and hands it to the Lua UI
 * manager; speeds, font size and robot id stay zero.
 */
#include "resources/hud/hud_font_manager.h"

#include "base/describe.h"
#include "battle/unit/unit_controller.h"
#include "host/lua/lua_ui_manager.h"

namespace kest {

void HudFontManager::ShowHudFont(Handle<UnitController> uc, AttachPointEnum attach_point, std::string desc,
                                 Color color) {
  LuaUIManager::Instance()->show_hud_font(HudFontChunk{std::move(uc), attach_point, std::move(desc), color});
}

void HudFontManager::describe(Class<HudFontManager>& c) { KEST_OPERATIONS(c, ShowHudFont); }

}  // namespace kest
