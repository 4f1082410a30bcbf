/*
 * Registers the interface's types, each group with the base it shares; plain values and enums have
 * `void`. Graphic, LayoutGroup and MeshEffect are registered before the classes that derive from
 * them.
 */
#include "engine/ui/classes.h"

#include "base/describe.h"
#include "engine/assets/asset.h"
#include "engine/camera/camera.h"
#include "engine/input/gestures.h"
#include "engine/render/material.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/video_player.h"

namespace kest::engine {

void register_interface_classes() {
  register_classes<void, UiVertex, PointerEventKind, PointerEvent, SwipeDirection, Gesture>();
  register_classes<Component, RectLayout, Graphic, MeshEffect, LayoutGroup, Slider, Button, EventTrigger,
                   VideoPlayer>();
  register_classes<Graphic, Image, Text>();
  register_class<GridLayout, LayoutGroup>();
  register_class<ShadowEffect, MeshEffect>();
  register_class<Canvas, Behaviour>();
}

}  // namespace kest::engine
