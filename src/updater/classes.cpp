#include "updater/classes.h"

#include "base/describe.h"

namespace kest {

void register_updater_classes() {}

}  // namespace kest
