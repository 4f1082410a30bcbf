/*
 * Mouse and finger events both end in report(), which keeps one entry in down_ for a source from
 * press to release and hands the touch to the engine's TouchScreen. A source has to begin before
 * it can move or end, so the motion of a mouse with no button held goes nowhere. Keypad presses go
 * straight to the engine's Keypad instead.
 */
#include "display/pointer.h"

#include <algorithm>
#include <utility>

#include "engine/input/keypad.h"

namespace kest::display {

using engine::TouchPhase;

namespace {

// SDL numbers the keypad 1 to 9, then 0.
void take_key(const SDL_KeyboardEvent& key) {
  const SDL_Scancode code = key.keysym.scancode;
  if (key.repeat || code < SDL_SCANCODE_KP_1 || code > SDL_SCANCODE_KP_0) return;
  // Keypad 7 gives (6 + 1) % 10 = 7, and keypad 0, tenth in the row, gives (9 + 1) % 10 = 0.
  engine::service<engine::Keypad>().on_press((code - SDL_SCANCODE_KP_1 + 1) % 10);
}

}  // namespace

void Pointer::take(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return take_mouse(event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended, event.button.which,
                        event.button.x, event.button.y);
    case SDL_MOUSEMOTION:
      return take_mouse(TouchPhase::Moved, event.motion.which, event.motion.x, event.motion.y);
    case SDL_KEYDOWN:
      return take_key(event.key);
    case SDL_FINGERDOWN:
      return take_finger(TouchPhase::Began, event.tfinger);
    case SDL_FINGERMOTION:
      return take_finger(TouchPhase::Moved, event.tfinger);
    case SDL_FINGERUP:
      return take_finger(TouchPhase::Ended, event.tfinger);
  }
}

void Pointer::cancel() {
  // Emptying down_ first means that a finger still on the glass is ignored until it is pressed
  // anew.
  for (auto [source, touch] : std::exchange(down_, {})) {
    touch.phase = TouchPhase::Cancelled;
    engine::service<engine::TouchScreen>().report(touch);
  }
}

// SDL also reports the first finger as a mouse.
void Pointer::take_mouse(TouchPhase phase, Uint32 mouse, int x, int y) {
  constexpr SDL_FingerID kMouse = -1;
  if (mouse != SDL_TOUCH_MOUSEID) report(phase, kMouse, window_.fractions_of(x, y));
}

// A laptop's touch pad reports fingers too, but they are not on the picture.
void Pointer::take_finger(TouchPhase phase, const SDL_TouchFingerEvent& finger) {
  if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  report(phase, finger.fingerId, {finger.x, finger.y});
}

void Pointer::report(TouchPhase phase, SDL_FingerID source, Vector2 fractions) {
  // A second Began from the same source keeps the finger number it already has.
  if (phase == TouchPhase::Began) down_.try_emplace(source, engine::Touch{.finger = lowest_free_finger()});
  const auto held = down_.find(source);
  if (held == down_.end()) return;
  held->second = {phase, window_.to_screen(fractions), held->second.finger};
  engine::service<engine::TouchScreen>().report(held->second);
  // Erasing comes last, since the report still reads the entry.
  if (phase == TouchPhase::Ended) down_.erase(held);
}

// Numbers are reused: with 0 and 2 held, the next finger gets 1.
std::int32_t Pointer::lowest_free_finger() const {
  std::int32_t finger = 0;
  while (std::ranges::any_of(down_, [&](const auto& held) { return held.second.finger == finger; })) ++finger;
  return finger;
}

}  // namespace kest::display
