/*
 * Registers the widget classes for scripts, grouped by the base class each one is registered with.
 */
#include "host/widgets/classes.h"

#include "base/describe.h"
#include "host/widgets/button_looks.h"
#include "host/widgets/layout_widgets.h"
#include "host/widgets/press_widgets.h"
#include "host/widgets/text_controller.h"
#include "host/widgets/text_effects.h"
#include "host/widgets/text_manager.h"
#include "host/widgets/touch_input_bridge.h"
#include "host/widgets/ui_container.h"

namespace kest {

void register_widget_classes() {
  // `void` stands for no base class.
  register_classes<void, AnchorPoint, TextManager::Language, TextGraditen::Whole, TextGraditen::GradientType,
                   TouchInputBridge, TouchInputBridge::BaseEvent, TouchInputBridge::KeyEvent>();
  register_classes<engine::Component, UIDragListener, ButtonPressEffect, ButtonTransition, UIPrefab_text_unit,
                   UIContainer, AnimatorHelper>();
  register_classes<engine::Behaviour, HoldWidget, MultiClickHandler, TextManager, TextController,
                   GridLayoutGroupResizer, VideoMovieOnUGUI>();
  // HoldWidget is itself registered as a Behaviour just above, before the two classes that name it
  // as their base.
  register_classes<HoldWidget, UIPress, UILongPress>();
  // The last three have a base that no other class here shares, so each is registered alone.
  register_class<TextGraditen, engine::MeshEffect>();
  register_class<TextOutline, engine::ShadowEffect>();
  register_class<TweenDirMove, engine::Tween>();
}

}  // namespace kest
