#pragma once

namespace kest {

void register_all_classes();

}  // namespace kest
