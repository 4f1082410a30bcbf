// Turns the fingers' movements into pointer events on interface nodes.
#pragma once

#include <map>

#include "engine/engine.h"
#include "engine/input/touch.h"
#include "engine/ui/pointer_event.h"

namespace kest::engine {

class PointerRouter : public Service {
 public:
  // Hears every click on the interface, before its receivers do.
  Delegate<void(const PointerEvent&)> on_any_click;

  // The node of the topmost graphic that takes the pointer there, or null.
  static Node* node_at(Vector2 position);
  void route(const Touch& touch);

 private:
  struct Finger {
    PointerEvent event;
    Handle<Node> hovered;
    Handle<Node> pressed;
    Handle<Node> clickable;
    Handle<Node> draggable;
    bool dragging = false;
  };

  void press(Finger& finger, Node* under);
  static void drag(Finger& finger);
  void release(Finger& finger, Node* under, bool may_click);
  static void hover(Finger& finger, Node* under);

  std::map<std::int32_t, Finger> fingers_;
  Handle<Node> selected_;
};

}  // namespace kest::engine
