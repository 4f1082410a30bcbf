/*
 * Ties script functions to a component through a table of its own. on_create builds the table, so
 * it must run before BindLuaScript looks the functions up there.
 */
#include "host/lua/lua_behaviour.h"

#include "base/describe.h"
#include "host/lua/lua_env_manager.h"

namespace kest {

void LuaBehaviour::on_create() {
  lua::Environment& environment = require(LuaEnvManager::luaenv());
  const lua::Table metatable = environment.new_table();
  // Names missing from scriptEnv are looked up in the globals, while writes stay in scriptEnv.
  metatable.set("__index", to_value(environment.globals()));
  scriptEnv = environment.new_table();
  scriptEnv.set_metatable(metatable);
  scriptEnv.set("self", to_value(*this));
}

void LuaBehaviour::BindLuaScript(const std::string& behaviour) {
  const lua::Function awake = scriptEnv.function(behaviour + ".awake");
  luaStart = scriptEnv.function(behaviour + ".start");
  luaUpdate = scriptEnv.function(behaviour + ".update");
  luaLateUpdate = scriptEnv.function(behaviour + ".lateupdate");
  luaFixedUpdate = scriptEnv.function(behaviour + ".fixedupdate");
  luaOnDestroy = scriptEnv.function(behaviour + ".ondestroy");
  call(awake);
}

void LuaBehaviour::on_destroy() {
  // The other references go first. The exchange empties luaOnDestroy before the call, so it cannot
  // run twice.
  luaStart = luaUpdate = luaLateUpdate = luaFixedUpdate = {};
  scriptEnv = {};
  call(std::exchange(luaOnDestroy, {}));
}

void LuaBehaviour::describe(Class<LuaBehaviour>& c) {
  KEST_OPERATIONS(c, BindLuaScript);
  c.property("luaEnv", &LuaEnvManager::luaenv);
}

}  // namespace kest
