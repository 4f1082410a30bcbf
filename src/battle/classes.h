#pragma once

namespace kest {

void register_battle_classes();

}  // namespace kest
