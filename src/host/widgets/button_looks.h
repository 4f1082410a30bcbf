// How a button looks while it is pressed. Each needs an EventTrigger on its node.
#pragma once

#include <optional>
#include <string>

#include "engine/assets/asset.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/text.h"

namespace kest {

class PressedLook : public engine::Component {
 protected:
  void on_create() override;
  virtual void show(bool pressed) = 0;

 private:
  void on_press_or_release(const engine::PointerEvent& event) { show(event.kind == engine::PointerEventKind::Down); }
};

// Enlarges its node.
class ButtonPressEffect final : public PressedLook {
  void show(bool pressed) override;
  void on_disable() override { show(false); }

  std::optional<Vector3> oldScale;  // set while pressed
};

// Swaps the picture of its node, and the colour of the label on or below it.
class ButtonTransition final : public PressedLook {
 public:
  Handle<engine::Text> _text;
  Color _text_normal_color = Color::clear;
  Color _text_pressed_color = {1, 0, 0, 1};
  std::shared_ptr<engine::Sprite> _normal_Sprite;
  std::shared_ptr<engine::Sprite> _pressed_Sprite;
  KEST_FIELDS(_text, _text_normal_color, _text_pressed_color, _normal_Sprite, _pressed_Sprite);

  engine::Button* M_buuton() const { return node().get<engine::Button>(); }
  engine::Image* Button_image() const { return node().get<engine::Image>(); }
  engine::Text* label() const { return _text ? _text.get() : node().get_in_children<engine::Text>(); }

  // The label shows `text_Str`, so without one it is cleared.
  void Interractable_choose(bool is_open, Color text_color, const std::string& text_Str = {});

  static void describe(Class<ButtonTransition>& c);

 private:
  void on_create() override;
  void show(bool pressed) override;
};

}  // namespace kest
