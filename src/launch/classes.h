#pragma once

namespace kest {

void register_launch_classes();

}  // namespace kest
