#include "host/lua/lua_ui_manager.h"

#include "base/describe.h"
#include "battle/fight_manager.h"
#include "battle/hosts/battle_running_instance.h"
#include "core/instances/running_instance_manager.h"
#include "engine/time.h"
#include "host/lua/lua_env_manager.h"
#include "resources/resource_loader.h"
#include "skills/model/skill_data.h"

namespace kest {
namespace {

constexpr double kCollectionPause = 2;  // real seconds
constexpr std::uint64_t kVirtualTraining = 50;

bool is_unseen_skill(const Value& state) {
  if (Convert<SkillData>::fit(state) == Fit::No) return false;
  const Handle<FightManager>& fight = state.as<SkillData*>()->fightManager;
  return fight->running_instance->instance_id == kVirtualTraining ||
         RunningInstanceManager::Instance()->IsAttachInstanceActive();
}

}  // namespace

lua::Environment* LuaUIManager::luaenv() { return LuaEnvManager::luaenv(); }
lua::Table LuaUIManager::lua_UIManager() const { return LuaEnvManager::Global().table("UIManager.instance"); }
lua::Table LuaUIManager::lua_FightSystem() const { return LuaEnvManager::Global().table("FightSystem.instance"); }

lua::Function LuaUIManager::script_function(std::string_view name) {
  return LuaEnvManager::Global().required_function("UIManager." + std::string(name));
}

void LuaUIManager::open_ui(int panel_id, const Value& state) {
  if (!is_unseen_skill(state)) call("open_ui", panel_id, state);
}

void LuaUIManager::end_transition(bool isFrameGC) {
  const double now = engine::Time::precise_real_now();
  if (now - _last_gc_time > kCollectionPause) {
    if (isFrameGC) ResourceLoader::Instance()->next_frame_gc();
    _last_gc_time = now;
  }
  call("end_transition");
}

void LuaUIManager::close_ui(int panel_id, const Value& state) { call("close_ui", panel_id, state); }
lua::Table LuaUIManager::get_uiwnd(int panel_id) { return call("get_uiwnd", panel_id).as<lua::Table>(); }
void LuaUIManager::show_message(int message_id) { call("show_message", message_id); }
void LuaUIManager::show_click_effect(Vector3 pos) { call("show_click_effect", pos); }
void LuaUIManager::start_transition() { call("start_transition"); }
void LuaUIManager::stay_transition() { call("stay_transition"); }
bool LuaUIManager::is_transition() { return call("is_transition").as<bool>(); }
void LuaUIManager::fade_out_common_transition() { call("fade_out_common_transition"); }
void LuaUIManager::show_newbie_ko() { call("show_newbie_ko"); }
void LuaUIManager::set_newbie_tip(int type, Vector3 pos) { call("set_newbie_tip", type, pos); }
void LuaUIManager::clear_robot_box(std::uint32_t pos) { call("clear_robot_box", pos); }
void LuaUIManager::set_robot_box_btn_count(int count) { call("set_robot_box_btn_state", count); }
void LuaUIManager::set_train_data_state(const std::string& desc) { call("set_train_data_state", desc); }

void LuaUIManager::custom_open_ui_event(int panel_id, const std::string& data) {
  call("custom_open_ui_event", panel_id, data);
}

void LuaUIManager::describe(Class<LuaUIManager>& c) {
  KEST_GETTERS(c, luaenv, lua_UIManager, lua_FightSystem);
  c.operation("open_ui", &LuaUIManager::open_ui).defaults(nullptr);
  c.operation("close_ui", &LuaUIManager::close_ui).defaults(nullptr);
  KEST_OPERATIONS(c, get_uiwnd, custom_open_ui_event, show_message, show_click_effect, start_transition,
                  stay_transition, end_transition, is_transition, fade_in_common_transition, fade_out_common_transition,
                  open_react_result_ui, show_newbie_ko, set_newbie_tip, clear_robot_box, set_robot_box_btn_count,
                  set_train_data_state);
  c.operation("show_hud_font", &LuaUIManager::show_hud_font<Value>);
  c.operation("refresh_robot_desc", &LuaUIManager::refresh_robot_desc<Value>);
  c.operation("refresh_robot_speed", &LuaUIManager::refresh_robot_speed<Value>);
  c.operation("add_robot_boxs", &LuaUIManager::add_robot_boxs<Value>);
}

}  // namespace kest
