// What the pointer does to interface nodes, and the components that take it.
#pragma once

#include <utility>
#include <vector>

#include "base/enum.h"
#include "engine/node.h"
#include "engine/signal.h"

namespace kest::engine {

// Scripts give these by number.
KEST_ENUM(PointerEventKind, std::int32_t, Enter, Exit, Down, Up, Click, Drag, Select = 9, Deselect, BeginDrag = 13,
          EndDrag);

struct PointerEvent {
  PointerEventKind kind = PointerEventKind::Enter;
  std::int32_t finger = 0;
  // In pixels from the screen's lower left corner.
  Vector2 position;
  Vector2 press_position;
  Vector2 delta;
  Handle<Node> target;
  KEST_FIELDS(kind, finger, position, press_position, delta, target);
};

// For components. An event goes to the nearest node, from the one under the pointer upwards, with a live component
// that takes its kind, and there to all that do. Up and Click go where the press went.
class PointerReceiver {
 public:
  virtual ~PointerReceiver() = default;
  virtual bool takes(PointerEventKind kind) const = 0;
  virtual void on_pointer(const PointerEvent& event) = 0;
};

class Button : public Component, public PointerReceiver {
 public:
  bool interactable = true;
  KEST_FIELDS(interactable);

  Signal<> on_click;

  bool pressed() const { return pressed_; }
  bool takes(PointerEventKind kind) const override;
  void on_pointer(const PointerEvent& event) override;

  static void describe(Class<Button>& c);

 protected:
  void on_disable() override { pressed_ = false; }
  void on_destroy() override { on_click.clear(); }

 private:
  bool pressed_ = false;
};

// Passes pointer events to callbacks.
class EventTrigger : public Component, public PointerReceiver {
 public:
  using Callback = Delegate<void(const PointerEvent&)>;

  void add(PointerEventKind kind, Callback callback);
  void clear() { entries_.clear(); }

  bool takes(PointerEventKind kind) const override;
  void on_pointer(const PointerEvent& event) override;

  static void describe(Class<EventTrigger>& c);

 protected:
  void on_destroy() override { clear(); }

 private:
  std::vector<std::pair<PointerEventKind, Callback>> entries_;
};

}  // namespace kest::engine
