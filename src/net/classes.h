#pragma once

namespace kest {

void register_net_classes();

}  // namespace kest
