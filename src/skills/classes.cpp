#include "skills/classes.h"

#include "base/describe.h"

namespace kest {

void register_skill_classes() {}

}  // namespace kest
