// The type registry as scripts see it. A class's Lua side is built when a script first meets the class.
#pragma once

#include "lua/runtime/state.h"

namespace kest {
class TypeInfo;
}

namespace kest::lua {

// Sets the global `Kest`.
void open_binding(lua_State* thread);

// The class itself: its static members, its constructor, and the token that stands for it.
void push_class(lua_State* thread, const TypeInfo& type);
// What its objects or records share.
void push_instance_metatable(lua_State* thread, const TypeInfo& type);

}  // namespace kest::lua
