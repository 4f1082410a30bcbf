// Turns the mouse's left button and the fingers on a touch screen into the engine's touches.
#pragma once

#include <map>

#include "display/window.h"
#include "engine/input/touch.h"

namespace kest::display {

class Pointer {
 public:
  explicit Pointer(const Window& window) : window_(window) {}

  // Ignores events of other kinds.
  void take(const SDL_Event& event);
  // Lifts every finger without a click.
  void cancel();

 private:
  void take_mouse(engine::TouchPhase phase, Uint32 mouse, int x, int y);
  void take_finger(engine::TouchPhase phase, const SDL_TouchFingerEvent& finger);
  void report(engine::TouchPhase phase, SDL_FingerID source, Vector2 fractions);
  std::int32_t lowest_free_finger() const;

  const Window& window_;
  std::map<SDL_FingerID, engine::Touch> down_;
};

}  // namespace kest::display
