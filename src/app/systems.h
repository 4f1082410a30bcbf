#pragma once

namespace kest {

// Tells the registry which core systems the game has. Their classes must have been registered.
void declare_core_systems();

}  // namespace kest
