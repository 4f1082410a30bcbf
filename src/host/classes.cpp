#include "host/classes.h"

#include "base/describe.h"

namespace kest {

void register_host_classes() {}

}  // namespace kest
