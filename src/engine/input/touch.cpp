#include "engine/input/touch.h"

#include "engine/input/gestures.h"
#include "engine/ui/pointer_router.h"

namespace kest::engine {

void TouchScreen::tap(Vector2 position) {
  report({TouchPhase::Began, position});
  report({TouchPhase::Ended, position});
}

void TouchScreen::deliver() {
  for (const Touch& touch : std::exchange(pending_, {})) {
    // The recogniser first: it must see the interface as the finger met it, before a click closes a panel.
    service<GestureRecogniser>().take(touch);
    service<PointerRouter>().route(touch);
  }
}

void TouchScreen::begin_frame() {
  deliver();
  service<GestureRecogniser>().report_held();
}

}  // namespace kest::engine
