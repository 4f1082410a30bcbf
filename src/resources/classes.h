#pragma once

namespace kest {

void register_resource_classes();

}  // namespace kest
