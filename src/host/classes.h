#pragma once

namespace kest {

void register_host_classes();

}  // namespace kest
