#pragma once

namespace kest::engine {

// Rendering, cameras, animation, physics and navigation.
void register_world_classes();

}  // namespace kest::engine
