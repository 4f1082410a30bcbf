/*
 * Turns raw touches into pointer events for interface nodes. Each finger has a record from Began
 * until it is lifted, with the nodes it hovers over, presses, may click and may drag; the selected
 * node is shared by all fingers. `route` updates the record, settles hovering first and then
 * handles the press, drag or release.
 */
#include "engine/ui/pointer_router.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_layout.h"

namespace kest::engine {
namespace {

using enum PointerEventKind;

PointerReceiver* as_receiver(Component& component, PointerEventKind kind) {
  auto* receiver = dynamic_cast<PointerReceiver*>(&component);
  return receiver && component.is_live() && receiver->takes(kind) ? receiver : nullptr;
}

Node* nearest_taker(Node* node, std::initializer_list<PointerEventKind> kinds) {
  for (; node; node = node->parent()) {
    for (const auto& component : node->components()) {
      // One component that takes any of the kinds is enough, so a node that wants only Exit is
      // still tracked for hovering.
      if (std::ranges::any_of(kinds, [&](PointerEventKind kind) { return as_receiver(*component, kind); })) return node;
    }
  }
  return nullptr;
}

// `event` is a copy, so the finger's own record keeps its kind and target.
void send(const Handle<Node>& target, PointerEventKind kind, PointerEvent event) {
  if (!target) return;
  event.kind = kind;
  event.target = target;
  // Walks a copy, since receivers may add or remove components. Each is tested just before its
  // turn, so one that an earlier receiver disabled gets nothing.
  for (const auto& component : std::vector(target->components())) {
    if (PointerReceiver* receiver = as_receiver(*component, kind)) guarded([&] { receiver->on_pointer(event); });
  }
}

}  // namespace

Node* PointerRouter::node_at(Vector2 position) {
  const auto graphics = Canvas::visible_graphics();
  // The list runs from back to front, so the search starts at its end to find the topmost graphic
  // under the point.
  const auto top = std::find_if(graphics.rbegin(), graphics.rend(), [&](const Graphic* graphic) {
    return graphic->takes_pointer && graphic->node().get<RectLayout>()->contains_screen_point(position);
  });
  return top == graphics.rend() ? nullptr : &(*top)->node();
}

void PointerRouter::route(const Touch& touch) {
  if (touch.phase == TouchPhase::Began) {
    fingers_[touch.finger] = {
        .event = {.finger = touch.finger, .position = touch.position, .press_position = touch.position}};
  }
  const auto found = fingers_.find(touch.finger);
  // A finger whose Began was not seen has no record and is ignored.
  if (found == fingers_.end()) return;
  Finger& finger = found->second;
  // The exchange yields the previous position: moving from (100, 100) to (110, 95) gives (10, -5).
  // On Began both are equal and the delta is zero.
  finger.event.delta = touch.position - std::exchange(finger.event.position, touch.position);
  Node* under = node_at(touch.position);
  hover(finger, under);
  if (touch.phase == TouchPhase::Began) {
    press(finger, under);
  } else if (touch.phase == TouchPhase::Moved) {
    drag(finger);
  } else {
    release(finger, under, touch.phase == TouchPhase::Ended);
    // Sends the last Exit while the finger's record still exists.
    hover(finger, nullptr);
    fingers_.erase(found);
  }
}

void PointerRouter::hover(Finger& finger, Node* under) {
  Node* taker = nearest_taker(under, {Enter, Exit});
  if (finger.hovered == taker) return;
  // `hovered` already names the new node when Exit is sent to the old one.
  send(std::exchange(finger.hovered, taker), Exit, finger.event);
  send(finger.hovered, Enter, finger.event);
}

void PointerRouter::press(Finger& finger, Node* under) {
  finger.pressed = nearest_taker(under, {Down, Up});
  // Each role is looked up on its own, so a press on a button within a list can press the button
  // and drag the list.
  finger.clickable = nearest_taker(under, {Click});
  finger.draggable = nearest_taker(under, {BeginDrag, Drag, EndDrag});
  // A press where nothing is selectable gives null here and so deselects the current node.
  if (Node* selectable = nearest_taker(under, {Select, Deselect}); selected_ != selectable) {
    send(std::exchange(selected_, selectable), Deselect, finger.event);
    send(selected_, Select, finger.event);
  }
  send(finger.pressed, Down, finger.event);
}

void PointerRouter::drag(Finger& finger) {
  if (!finger.draggable) return;
  if (!finger.dragging) {
    // Small movements stay a press. Once the threshold is passed, `dragging` stays set even if the
    // finger returns, and this same move sends both BeginDrag and Drag.
    if (distance(finger.event.position, finger.event.press_position) < kDragThreshold) return;
    finger.dragging = true;
    // Dragging a list is no click on the entry that the finger happened to land on.
    if (finger.clickable != finger.draggable) finger.clickable.reset();
    send(finger.draggable, BeginDrag, finger.event);
  }
  send(finger.draggable, Drag, finger.event);
}

void PointerRouter::release(Finger& finger, Node* under, bool may_click) {
  // Settled before Up is sent, because its receivers may change what lies under the finger. A
  // click needs the release to find the same node as the press did.
  const bool clicked = may_click && finger.clickable && finger.clickable == nearest_taker(under, {Click});
  send(finger.pressed, Up, finger.event);
  if (clicked) {
    // Filled in here for `on_any_click`, which runs before the node's own receivers; `send` sets
    // them only on its copy.
    finger.event.kind = Click;
    finger.event.target = finger.clickable;
    if (on_any_click) guarded([&] { on_any_click(finger.event); });
    send(finger.clickable, Click, finger.event);
  }
  // EndDrag goes out only if BeginDrag did, also when the touch ends without being allowed to
  // click.
  if (finger.dragging) send(finger.draggable, EndDrag, finger.event);
}

}  // namespace kest::engine
