#include "resources/classes.h"

#include "base/describe.h"

namespace kest {

void register_resource_classes() {}

}  // namespace kest
