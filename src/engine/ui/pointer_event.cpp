/*
 * Turns pointer events into button clicks and per-kind callbacks. `takes` tells the sender which
 * kinds a component wants, and `on_pointer` then acts on them.
 */
#include "engine/ui/pointer_event.h"

#include <algorithm>

#include "base/describe.h"

namespace kest::engine {

bool Button::takes(PointerEventKind kind) const {
  return kind == PointerEventKind::Down || kind == PointerEventKind::Up || kind == PointerEventKind::Click;
}

void Button::on_pointer(const PointerEvent& event) {
  // Any other event that arrives, such as Up, ends the press, and so does a Down while the button
  // is not interactable.
  pressed_ = interactable && event.kind == PointerEventKind::Down;
  if (interactable && event.kind == PointerEventKind::Click) on_click();
}

void Button::describe(Class<Button>& c) {
  c.operation("add_click_listener", [](Button& self, Action listener) { self.on_click.add(std::move(listener)); });
  c.operation("remove_click_listener", [](Button& self, const Action& listener) { self.on_click.remove(listener); });
  c.operation("clear_click_listeners", [](Button& self) { self.on_click.clear(); });
}

void EventTrigger::add(PointerEventKind kind, Callback callback) {
  if (!callback) throw ArgumentError("the callback is missing");
  entries_.emplace_back(kind, std::move(callback));
}

bool EventTrigger::takes(PointerEventKind kind) const {
  return std::ranges::any_of(entries_, [kind](const auto& entry) { return entry.first == kind; });
}

void EventTrigger::on_pointer(const PointerEvent& event) {
  // Walks a copy, so a callback may add or clear entries; the change counts from the next event.
  // Entries of the same kind run in the order they were added, and one that fails does not stop
  // the rest.
  for (const auto& [kind, callback] : std::vector(entries_)) {
    if (kind == event.kind) guarded([&] { callback(event); });
  }
}

void EventTrigger::describe(Class<EventTrigger>& c) { KEST_OPERATIONS(c, add, clear); }

}  // namespace kest::engine
