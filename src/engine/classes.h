#pragma once

namespace kest::engine {

// Also registers the base classes.
void register_engine_classes();

}  // namespace kest::engine
