// Steps every started routine, in start order. Owned by the Engine.
#pragma once

#include <memory>
#include <vector>

#include "engine/routine.h"

namespace kest::engine {

class RoutineRunner {
 public:
  // Sets `handle`, then runs the first step.
  void start(Routine routine, const Behaviour& host, RoutineHandle& handle);
  void stop_hosted_by(const Behaviour& host);

  void step_waiting() { step_due(Wait::Kind::AtLeastOneFrame); }
  void step_end_of_frame() { step_due(Wait::Kind::EndOfFrame); }
  void release_ended();

 private:
  void step_due(Wait::Kind phase);

  std::vector<std::shared_ptr<RoutineRun>> runs_;
};

}  // namespace kest::engine
