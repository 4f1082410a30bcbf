#pragma once

namespace kest {

void register_core_classes();

}  // namespace kest
