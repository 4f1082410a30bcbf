#pragma once

namespace kest {

void register_updater_classes();

}  // namespace kest
