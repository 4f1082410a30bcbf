/*
 * Turns raw pointer events into holds, multiple clicks and drags. HoldWidget records the press
 * when the event comes and fires from on_update once it has lasted long enough, while the other
 * two act within the event itself.
 */
#include "host/widgets/press_widgets.h"

#include "base/describe.h"
#include "engine/time.h"

namespace kest {

using engine::PointerEvent;
using engine::PointerEventKind;
using engine::Time;

bool HoldWidget::takes(PointerEventKind kind) const {
  return kind == PointerEventKind::Down || kind == PointerEventKind::Up;
}

void HoldWidget::on_pointer(const PointerEvent& event) {
  is_press = event.kind == PointerEventKind::Down;
  is_invoke = false;
  press_start_time = Time::precise_real_now();
  if (!is_press && callback_on_up) callback_on_up();
}

void HoldWidget::on_update() {
  const double now = Time::precise_real_now();
  if (!is_press || is_invoke || now - press_start_time < time_interval) return;
  // Counts from now, not from when the interval ran out, so a slow frame delays later repeats
  // instead of bunching them.
  press_start_time = now;
  // Set before the callback runs, so that whatever the callback changes is not overwritten.
  is_invoke = !repeats();
  if (callback_on_down) callback_on_down();
}

void HoldWidget::describe(Class<HoldWidget>& c) { KEST_OPERATIONS(c, set_down_callback, set_up_callback); }

void UILongPress::set_up_callback(Action callback) {
  HoldWidget::set_up_callback(std::move(callback));
  set_stop_press();
}

void UILongPress::describe(Class<UILongPress>& c) { KEST_OPERATIONS(c, set_stop_press); }

void MultiClickHandler::on_start() {
  button_ = node().get<engine::Button>();
  // The button no longer answers single clicks; on_pointer calls its on_click instead.
  if (button_) button_->interactable = false;
}

void MultiClickHandler::on_pointer(const PointerEvent&) {
  const double now = Time::precise_now();
  const bool quick = now - std::exchange(last_click_time_, now) < interval_click_time_;
  // A slow click starts a new run at 1. With a target of 3, the third quick click in a row fires
  // and the count restarts from 0.
  click_num_ = quick ? click_num_ + 1 : 1;
  if (!quick || click_num_ < target_click_num_) return;
  click_num_ = 0;
  if (button_) button_->on_click();
}

const UIDragListener::Callback* UIDragListener::callback_for(PointerEventKind kind) const {
  if (kind == PointerEventKind::BeginDrag) return &callback_on_begin_drag;
  if (kind == PointerEventKind::Drag) return &callback_on_drag;
  return kind == PointerEventKind::EndDrag ? &callback_on_end_drag : nullptr;
}

void UIDragListener::on_pointer(const PointerEvent& event) {
  // Two cases are passed over: a kind that has no callback slot, and a slot that nobody has
  // filled.
  if (const Callback* callback = callback_for(event.kind); callback && *callback) (*callback)(event);
}

void UIDragListener::describe(Class<UIDragListener>& c) {
  KEST_OPERATIONS(c, set_begin_drag_callback, set_drag_callback, set_end_drag_callback);
}

}  // namespace kest
