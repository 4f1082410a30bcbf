#include "updater/classes.h"

#include "base/describe.h"
#include "updater/launch_text.h"

namespace kest {

void register_updater_classes() { register_class<LaunchText>(); }

}  // namespace kest
