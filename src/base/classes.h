#pragma once

namespace kest {

void register_base_classes();

}  // namespace kest
