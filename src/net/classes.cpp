#include "net/classes.h"

#include "base/describe.h"

namespace kest {

void register_net_classes() {}

}  // namespace kest
