// The numeric keypad of a developer's keyboard. A display or a test raises its signal.
#pragma once

#include "engine/engine.h"
#include "engine/signal.h"

namespace kest::engine {

class Keypad : public Service {
 public:
  // With the digit, 0 to 9.
  Signal<int> on_press;
};

}  // namespace kest::engine
