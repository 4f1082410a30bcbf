#include "core/classes.h"

#include "base/describe.h"

namespace kest {

void register_core_classes() {}

}  // namespace kest
