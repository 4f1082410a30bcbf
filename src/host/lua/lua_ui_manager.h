// The core system through which the game drives the user interface, all of which lives in the scripts' `UIManager`.
// Each operation calls the script function of its name with `UIManager.instance` first; a script error, or a missing
// function, reaches the caller.
#pragma once

#include <cstdint>
#include <string>

#include "base/math.h"
#include "core/systems/core_system.h"
#include "lua/environment.h"

namespace kest {

class LuaUIManager : public TCoreSystem<LuaUIManager> {
 public:
  static lua::Environment* luaenv();
  lua::Table lua_UIManager() const;
  lua::Table lua_FightSystem() const;

  // Dropped when `state` is a skill that is cast in virtual training or while an attached instance is active.
  void open_ui(int panel_id, const Value& state = {});
  void close_ui(int panel_id, const Value& state = {});
  // Empty if the panel is not open.
  lua::Table get_uiwnd(int panel_id);
  void custom_open_ui_event(int panel_id, const std::string& data);
  void show_message(int message_id);
  void show_click_effect(Vector3 pos);

  void start_transition();
  void stay_transition();
  // With `isFrameGC` it also asks for a resource collection, at most once in two real seconds.
  void end_transition(bool isFrameGC);
  bool is_transition();
  void fade_in_common_transition() {}
  void fade_out_common_transition();

  void open_react_result_ui(int /*react_type*/, bool /*is_ok*/, float /*bruise*/) {}
  void show_newbie_ko();
  void set_newbie_tip(int type, Vector3 pos);

  void clear_robot_box(std::uint32_t pos);
  void set_robot_box_btn_count(int count);
  void set_train_data_state(const std::string& desc);

  // These only pass a record on, as a copy, so this class need not know its fields.
  void show_hud_font(const auto& hud_font_chunk) { call("show_hud_font", hud_font_chunk); }
  void refresh_robot_desc(const auto& robot_click_row) { call("refresh_robot_desc", robot_click_row); }
  void refresh_robot_speed(const auto& training_chunk) { call("refresh_robot_speed", training_chunk); }
  void add_robot_boxs(const auto& robot_drops) { call("add_robot_boxs", robot_drops); }

  static void describe(Class<LuaUIManager>& c);

 private:
  // Gives the first result.
  template <class... Args>
  Value call(std::string_view function, const Args&... args) const {
    return script_function(function).call(to_values(lua_UIManager(), args...));
  }
  static lua::Function script_function(std::string_view name);

  double _last_gc_time = 0;  // real seconds
};

}  // namespace kest
