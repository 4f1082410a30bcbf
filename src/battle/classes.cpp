#include "battle/classes.h"

#include "base/describe.h"

namespace kest {

void register_battle_classes() {}

}  // namespace kest
