#include "lua/classes.h"

#include "base/describe.h"
#include "lua/environment.h"

namespace kest {

void register_lua_classes() { register_class<lua::Environment>("LuaEnv"); }

}  // namespace kest
