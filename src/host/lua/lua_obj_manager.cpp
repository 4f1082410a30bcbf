/*
 * Calls script functions by dotted path on behalf of engine objects. Invoke builds the path from
 * the table's own name, and get_function keeps each function it has looked up.
 */
#include "host/lua/lua_obj_manager.h"

#include "base/describe.h"
#include "core/objects/obj.h"
#include "host/lua/lua_env_manager.h"

namespace kest {

lua::Environment* LuaObjManager::luaenv() { return LuaEnvManager::luaenv(); }

lua::Table LuaObjManager::lua_ObjManager() const { return LuaEnvManager::Global().table("ObjManager.instance"); }

lua::Function LuaObjManager::get_function(const std::string& path) {
  if (!luaenv()) return {};
  auto known = lua_functions_.find(path);
  // Each path is looked up once, and a failed lookup is kept too. A script that redefines a
  // function later does not change the one held here.
  if (known == lua_functions_.end()) known = lua_functions_.emplace(path, luaenv()->globals().function(path)).first;
  if (!known->second) throw NullError("[LuaObjManager](Invoke) function not find! path: " + path);
  return known->second;
}

Value LuaObjManager::Invoke(const lua::Table& tb, const std::string& func, const ValueList& args) {
  // A table whose _NAME is "Hero", with func "hit", calls "Hero.hit".
  return get_function(tb.get("_NAME").as<std::string>() + "." + func).call(to_values(tb, args));
}

void LuaObjManager::describe(Class<LuaObjManager>& c) {
  KEST_GETTERS(c, luaenv, lua_ObjManager);
  KEST_MEMBERS(c, lua_add_handle_, lua_remove_handle_);
  KEST_OPERATIONS(c, Init, Release, Invoke, create_obj, remove_obj, get_COM);
}

}  // namespace kest
