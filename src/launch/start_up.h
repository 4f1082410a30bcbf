#pragma once

#include "engine/platform/application.h"
#include "engine/routine.h"

namespace kest {

// Runs a routine without which the game cannot start: its error ends the program.
inline Routine as_start_up(Routine steps) {
  try {
    co_await steps;
  } catch (const std::exception& failure) {
    engine::Application::fail(failure.what());
  }
}

}  // namespace kest
