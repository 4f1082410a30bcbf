#include "lua/classes.h"

#include "base/describe.h"

namespace kest {

void register_lua_classes() {}

}  // namespace kest
