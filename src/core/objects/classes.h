#pragma once

namespace kest {

// Scene objects with their components, running instances, and geometry.
void register_object_classes();

}  // namespace kest
