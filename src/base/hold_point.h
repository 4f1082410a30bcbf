// Named steps at which a test can hold a thread, to show what other threads see meanwhile without leaning on timing.
// A test arms a step with a `Hold`; every thread that reaches that step then waits there until the hold is let go.
// Without a hold a step costs one atomic load.
#pragma once

#include <string>
#include <string_view>

namespace kest {

// Any thread.
void hold_point(std::string_view name);

// One at a time. Letting it go, when it is destroyed, releases the threads that it holds.
class Hold {
 public:
  explicit Hold(std::string name);
  Hold(const Hold&) = delete;
  Hold& operator=(const Hold&) = delete;
  ~Hold();
};

}  // namespace kest
