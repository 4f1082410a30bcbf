#include "launch/classes.h"

#include "base/describe.h"

namespace kest {

void register_launch_classes() {}

}  // namespace kest
