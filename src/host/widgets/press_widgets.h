// Widgets that turn holding, repeated clicking and dragging into callbacks, which the scripts set.
#pragma once

#include "engine/ui/pointer_event.h"

namespace kest {

// Calls back once the pointer has been held for `time_interval`, and on every release.
class HoldWidget : public engine::Behaviour, public engine::PointerReceiver {
 public:
  static constexpr double time_interval = 0.5;  // real seconds

  void set_down_callback(Action callback) { callback_on_down = std::move(callback); }
  virtual void set_up_callback(Action callback) { callback_on_up = std::move(callback); }

  bool takes(engine::PointerEventKind kind) const override;
  void on_pointer(const engine::PointerEvent& event) override;

  static void describe(Class<HoldWidget>& c);

 protected:
  virtual bool repeats() const = 0;

  bool is_invoke = false;  // this press makes no further hold call

 private:
  void on_update() override;
  // The release of a press would go unheard.
  void on_disable() override { is_press = false; }

  double press_start_time = 0;  // or that of the last hold call
  bool is_press = false;
  Action callback_on_down;
  Action callback_on_up;
};

// One hold call for each press.
class UIPress final : public HoldWidget {
  bool repeats() const override { return false; }
};

// A hold call in every interval.
class UILongPress final : public HoldWidget {
 public:
  // Also ends the hold calls of a press in progress.
  void set_up_callback(Action callback) override;
  void set_stop_press() { is_invoke = true; }

  static void describe(Class<UILongPress>& c);

 private:
  bool repeats() const override { return true; }
};

// Makes the button of its node fire only after several quick clicks.
class MultiClickHandler final : public engine::Behaviour, public engine::PointerReceiver {
 public:
  int target_click_num_ = 2;
  float interval_click_time_ = 0.35f;  // game seconds
  KEST_FIELDS(target_click_num_, interval_click_time_);

  bool takes(engine::PointerEventKind kind) const override { return kind == engine::PointerEventKind::Click; }
  void on_pointer(const engine::PointerEvent& event) override;

 private:
  void on_start() override;

  Handle<engine::Button> button_;
  int click_num_ = 0;
  double last_click_time_ = 0;
};

class UIDragListener final : public engine::Component, public engine::PointerReceiver {
 public:
  using Callback = Delegate<void(const engine::PointerEvent&)>;

  void set_begin_drag_callback(Callback callback) { callback_on_begin_drag = std::move(callback); }
  void set_drag_callback(Callback callback) { callback_on_drag = std::move(callback); }
  void set_end_drag_callback(Callback callback) { callback_on_end_drag = std::move(callback); }

  bool takes(engine::PointerEventKind kind) const override { return callback_for(kind) != nullptr; }
  void on_pointer(const engine::PointerEvent& event) override;

  static void describe(Class<UIDragListener>& c);

 private:
  const Callback* callback_for(engine::PointerEventKind kind) const;

  Callback callback_on_begin_drag;
  Callback callback_on_drag;
  Callback callback_on_end_drag;
};

}  // namespace kest
