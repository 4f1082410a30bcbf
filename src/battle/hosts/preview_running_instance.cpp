/*
 * Runs the standard host with a BattlePreviewFlow in its fight manager, at a lower frame rate and
 * on its own layer, and opens the preview panel once the scene has loaded.
 */
#include "battle/hosts/preview_running_instance.h"

#include "base/describe.h"
#include "battle/fight_manager.h"
#include "battle/flows/battle_preview_flow.h"
#include "host/lua/lua_ui_manager.h"

namespace kest {
namespace {

constexpr int kPreviewFps = 30;

}  // namespace

void BattlePreviewRunningInstance::on_init() {
  fight_manager = std::make_shared<FightManager>(*this, std::make_shared<BattlePreviewFlow>(*this));
}

void BattlePreviewRunningInstance::OnLoadCallback(Obj& obj) {
  BattleRunningInstanceBase::OnLoadCallback(obj);
  if (is_destroyed()) return;
  // Must follow the base callback, which has just asked for 60.
  SetFightFPS(kPreviewFps);
  LuaUIManager::Instance()->custom_open_ui_event(kPanelId, "");
}

void BattlePreviewRunningInstance::describe(Class<BattlePreviewRunningInstance>& c) {
  c.factory(&make_instance<BattlePreviewRunningInstance>).defaults(nullptr, false);
}

}  // namespace kest
