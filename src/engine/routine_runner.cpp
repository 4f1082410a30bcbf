#include "engine/routine_runner.h"

namespace kest::engine {

void RoutineRunner::start(Routine routine, const Behaviour& host, RoutineHandle& handle) {
  const auto run = runs_.emplace_back(std::make_shared<RoutineRun>(std::move(routine), host));
  handle = RoutineHandle(run);
  run->step();
}

void RoutineRunner::stop_hosted_by(const Behaviour& host) {
  for (const auto& run : runs_) {
    if (run && run->host() == &host) run->stop();
  }
}

// The walks go by index, since a step or a scope guard may start more routines.
void RoutineRunner::step_due(Wait::Kind phase) {
  for (std::size_t i = 0; i < runs_.size(); ++i) runs_[i]->step_if_due(phase);
  release_ended();
}

void RoutineRunner::release_ended() {
  // A scope guard may stop a routine that the walk has passed.
  for (bool released = true; released;) {
    released = false;
    for (std::size_t i = 0; i < runs_.size(); ++i) {
      if (!runs_[i] || !runs_[i]->release()) continue;
      runs_[i].reset();
      released = true;
    }
  }
  std::erase(runs_, nullptr);
}

}  // namespace kest::engine
