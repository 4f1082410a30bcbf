#pragma once

namespace kest {

void register_lua_classes();

}  // namespace kest
