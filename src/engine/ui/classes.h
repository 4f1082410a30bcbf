#pragma once

namespace kest::engine {

void register_interface_classes();

}  // namespace kest::engine
