#pragma once

namespace kest {

void register_loading_classes();

}  // namespace kest
