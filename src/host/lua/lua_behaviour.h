// Gives a script table the life of a component: its functions awake, start, update, fixedupdate and ondestroy are
// called, without arguments, at those moments. Any of them may be missing. Its lateupdate is looked up and kept with
// the others but never called: the scripts have no late step. Owned by its node.
#pragma once

#include <string>

#include "engine/component.h"
#include "lua/table.h"

namespace kest {

class LuaBehaviour final : public engine::Behaviour {
 public:
  // Looks the functions up once, below the dotted path `behaviour`, and calls awake.
  void BindLuaScript(const std::string& behaviour);

  static void describe(Class<LuaBehaviour>& c);

 private:
  void on_create() override;
  void on_start() override { call(luaStart); }
  void on_update() override { call(luaUpdate); }
  void on_fixed_update() override { call(luaFixedUpdate); }
  void on_destroy() override;

  static void call(const lua::Function& function) {
    if (function) function.call({});
  }

  lua::Function luaStart;
  lua::Function luaUpdate;
  lua::Function luaLateUpdate;
  lua::Function luaFixedUpdate;
  lua::Function luaOnDestroy;
  lua::Table scriptEnv;  // the globals, and "self"
};

}  // namespace kest
