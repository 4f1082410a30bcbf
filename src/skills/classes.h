#pragma once

namespace kest {

void register_skill_classes();

}  // namespace kest
