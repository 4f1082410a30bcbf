/*
 * Turns pointer presses into a change of look. PressedLook listens for Down and Up on its node's
 * trigger and hands each on as show(true) or show(false), which the subclasses implement.
 */
#include "host/widgets/button_looks.h"

#include "base/describe.h"
#include "host/tools/common_tool.h"

namespace kest {
namespace {

constexpr float kPressedScale = 1.2f;

}  // namespace

void PressedLook::on_create() {
  for (const auto kind : {engine::PointerEventKind::Down, engine::PointerEventKind::Up}) {
    CommonTool::AddEventCallback(node(), kind, {this, &PressedLook::on_press_or_release});
  }
}

void ButtonPressEffect::show(bool pressed) {
  // Ignores a repeated press, which would otherwise store the enlarged scale as the original, and
  // a release or disabling without a press.
  if (pressed == oldScale.has_value()) return;
  Vector3& scale = node().local_scale;
  if (pressed) {
    oldScale = std::exchange(scale, scale * kPressedScale);
  } else {
    // Puts back the stored scale instead of dividing, so no rounding error builds up.
    scale = *std::exchange(oldScale, std::nullopt);
  }
}

void ButtonTransition::on_create() {
  // Only logged, since the code below copes without a label; the Image is required.
  if (!label()) engine::Console::error("文本组件（Text）不能为空");
  PressedLook::on_create();
}

void ButtonTransition::show(bool pressed) {
  require(Button_image()).sprite = pressed ? _pressed_Sprite : _normal_Sprite;
  if (engine::Text* text = label()) text->color = pressed ? _text_pressed_color : _text_normal_color;
}

void ButtonTransition::Interractable_choose(bool is_open, Color text_color, const std::string& text_Str) {
  require(M_buuton()).interactable = is_open;
  if (engine::Text* text = label()) {
    text->color = text_color;
    text->text = text_Str;
  }
}

void ButtonTransition::describe(Class<ButtonTransition>& c) {
  KEST_GETTERS(c, M_buuton, Button_image);
  c.property("_Text", &ButtonTransition::label);
  c.operation("Interractable_choose", &ButtonTransition::Interractable_choose).defaults("");
}

}  // namespace kest
