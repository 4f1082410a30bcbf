#include "lua/runtime/box.h"

namespace kest::lua {
namespace {

// Leaves nil, which needs no destructor and is safe to read if a script's own finalizer brings the box back.
int empty_box(lua_State* thread) {
  if (Box* box = Box::at(thread, 1)) box->replace({});
  return 0;
}

}  // namespace

Box& Box::create(lua_State* thread, Value content) {
  Box* box = new (lua_newuserdatauv(thread, sizeof(Box), 0)) Box(std::move(content));
  lua_insert(thread, -2);
  lua_setmetatable(thread, -2);
  return *box;
}

void Box::new_metatable(lua_State* thread, std::string_view name) {
  lua_newtable(thread);
  lua_pushcfunction(thread, &empty_box);
  lua_setfield(thread, -2, "__gc");
  for (const char* key : {"__name", "__metatable"}) {
    push_text(thread, name);
    lua_setfield(thread, -2, key);
  }
}

}  // namespace kest::lua
