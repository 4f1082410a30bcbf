#include "launch/classes.h"

#include "base/describe.h"
#include "launch/path_utils.h"

namespace kest {

void register_launch_classes() { register_classes<void, PathUtils, InitConst>(); }

}  // namespace kest
