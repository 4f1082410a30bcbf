// Named steps at which a test can have the program killed outright, to show that whatever a kill there leaves behind
// is sound. The variable KEST_KILL_AT holds "name" (the first time the step is reached) or "name:N" (the Nth time);
// without it a step costs one comparison.
#pragma once

#include <string_view>

namespace kest {

// Any thread. Ends the process with SIGKILL when this is the chosen step.
void kill_point(std::string_view name);

}  // namespace kest
