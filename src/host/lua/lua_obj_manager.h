// The core system through which script object tables are made, dropped and called by name.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "core/systems/core_system.h"
#include "lua/environment.h"

namespace kest {

class Obj;

class LuaObjManager : public TCoreSystem<LuaObjManager>, public IInitializable {
 public:
  using LuaAddObjHandel = Delegate<lua::Table(Handle<Obj> obj)>;
  using LuaRemoveObjHandle = Delegate<void(std::uint64_t server_id)>;

  // Installed by the scripts.
  static inline LuaAddObjHandel lua_add_handle_;
  static inline LuaRemoveObjHandle lua_remove_handle_;

  void Init() override {}
  void Release() override { lua_functions_.clear(); }

  static lua::Environment* luaenv();
  lua::Table lua_ObjManager() const;
  // Empty without an environment. A missing path is a NullError, and stays one until `Release`.
  lua::Function get_function(const std::string& path);
  // Calls the function `tb._NAME`.`func` with the table and the list of arguments; gives its first result.
  Value Invoke(const lua::Table& tb, const std::string& func, const ValueList& args);

  // A NullError until the scripts have installed the handler.
  lua::Table create_obj(const Handle<Obj>& obj) const { return lua_add_handle_(obj); }
  void remove_obj(std::uint64_t server_id) const { lua_remove_handle_(server_id); }
  // Script objects have no components.
  lua::Table get_COM(const Handle<Obj>& /*obj*/, const std::string& /*com*/) const { return {}; }

  static void describe(Class<LuaObjManager>& c);

 private:
  std::unordered_map<std::string, lua::Function> lua_functions_;
};

}  // namespace kest
