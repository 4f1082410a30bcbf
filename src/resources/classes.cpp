#include "resources/classes.h"

#include "base/describe.h"
#include "resources/loading/classes.h"

namespace kest {

void register_resource_classes() { register_loading_classes(); }

}  // namespace kest
