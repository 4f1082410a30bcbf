/*
 * Checks layout, text, clicks, drags and gestures by reporting touches to the screen service and
 * running a frame after each. Buttons and gesture listeners write their names into one shared
 * trace, so the order in which the interface and the recogniser answer is part of what is
 * compared. Touches are given in screen pixels, while layouts count in canvas units of two pixels
 * each.
 */
#include <gmock/gmock.h>

#include "engine/input/auto_tapper.h"
#include "engine/input/gestures.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"

namespace kest::engine {
namespace {

using testing::ElementsAre;

// A screen of 2000 x 1000 pixels showing a canvas of 1000 x 500.
class Interface : public test::EngineTest {
 protected:
  Interface() {
    Screen::set_resolution(2000, 1000);
    canvas.add<Canvas>().reference_size = {1000, 500};
    // The reference size is set only after the canvas was added, so switching it off and on lets
    // it start again with that size.
    canvas.set_active(false);
    canvas.set_active(true);
  }

  static Node& box(const char* name, Node& parent, Vector2 size, Vector2 offset = {}) {
    Node& node = Node::create(name, &parent);
    node.add<RectLayout>().size = size;
    node.get<RectLayout>()->set_anchored_position(offset);
    // The image gives the box something that a pointer can hit, so it can cover what lies behind
    // it.
    node.add<Image>();
    return node;
  }

  Node& button(const char* name, Node& parent) {
    Node& node = box(name, parent, {100, 100});
    // The name is kept as a bare pointer and has to outlive the button, as the literals used here
    // do.
    node.add<Button>().on_click.add([this, name] { trace.emplace_back(name); });
    return node;
  }

  void touch(TouchPhase phase, Vector2 position, int finger = 0) {
    service<TouchScreen>().report({phase, position, finger});
    run_frames(1);
  }

  void trace_gestures() {
    for (const auto& [name, value] : enum_info<GestureKind>().enumerators()) {
      // Skips the TouchDown kinds, and below notes a kind only when it differs from the last, so
      // the number of frames does not show in the trace.
      if (name.starts_with("TouchDown")) continue;
      service<GestureRecogniser>().on(static_cast<GestureKind>(value)).add([this, name](const Gesture&) {
        if (trace.empty() || trace.back() != name) trace.push_back(name);
      });
    }
  }

  Node& canvas = Node::create("canvas");
  std::vector<std::string> trace;
};

TEST_F(Interface, RectanglesFollowTheirAnchorsWhenTheScreenChanges) {
  RectLayout& corner = *box("corner", canvas, {100, 50}).get<RectLayout>();
  corner.anchor_min = corner.anchor_max = corner.pivot = {1, 1};
  corner.set_anchored_position({-10, -10});
  // The top right corner lies at (990, 490) and the centre half a size further in, at (940, 465).
  // Two pixels to the unit double that.
  EXPECT_EQ(corner.screen_center(), (Vector2{1880, 930}));
  Screen::set_resolution(1000, 1000);
  run_frames(1);
  // The width now gives one pixel to the unit and the canvas is 1000 units high, so the centre is
  // at (940, 965).
  EXPECT_EQ(corner.screen_center(), (Vector2{940, 965}));
}

TEST_F(Interface, GridsAndSlidersPlaceTheirChildren) {
  Node& grid = box("grid", canvas, {250, 200});
  grid.add<GridLayout>().spacing = {10, 10};
  for (int i = 0; i < 3; ++i) box("cell", grid, {});
  Node& bar = box("bar", canvas, {200, 10});
  Slider& slider = bar.add<Slider>();
  slider.fill = box("fill", bar, {});
  slider.set_value(0.25f);

  // Called for its side effect: it brings the layout up to date without a frame.
  Canvas::visible_graphics();
  // Cells are 100 wide with gaps of 10, so two fit into 250. The second is centred at -125 + 110 +
  // 50 = 35, and the third starts a new row.
  EXPECT_EQ(grid.child(1).local_position, (Vector3{35, 50, 0}));
  EXPECT_EQ(grid.child(2).local_position, (Vector3{-75, -60, 0}));
  EXPECT_EQ(slider.fill->get<RectLayout>()->width(), 50);
  // A quarter of 200 is 50, and the fill keeps to the left edge: -100 + 25 = -75.
  EXPECT_EQ(slider.fill->local_position.x, -75);
}

TEST_F(Interface, TextWrapsAtBlanksAndTakesColourTags) {
  // Makes every character as wide as the font size, here 10.
  service<FontMetrics>().advance = [](std::int32_t) { return 1.0f; };
  Text& label = box("label", canvas, {50, 100}).add<Text>();
  label.text = "ab <color=#ff0000>c语e</color>";
  label.font_size = 10;
  label.alignment = {0, 1};
  label.wrap = true;
  // Six characters count, the blank included and the tags not, and wrapping plays no part.
  EXPECT_EQ(label.preferred_width(), 60);
  const UiMesh mesh = label.mesh();
  // Six vertices for each of the five visible characters; the blank draws none.
  ASSERT_EQ(mesh.size(), 5 * 6);
  // Vertex 12 opens the third character, c. It stands at the left edge of the box because the line
  // broke at the blank.
  EXPECT_EQ(mesh[12].position, (Vector2{-25, 25}));
  EXPECT_EQ(mesh[12].color, (Color{1, 0, 0, 1}));
}

TEST_F(Interface, AClickNeedsPressAndReleaseOnTheTopmostButton) {
  button("behind", canvas);
  Node& front = button("front", canvas);
  box("label", front, {50, 50});
  service<PointerRouter>().on_any_click = [&](const PointerEvent&) { trace.emplace_back("any"); };

  touch(TouchPhase::Began, {1000, 500});
  // Released beside the button, so there is no click.
  touch(TouchPhase::Ended, {1500, 500});
  touch(TouchPhase::Began, {1000, 500});
  // The button reaches from 900 to 1100 in pixels, so this is still on it, although beyond the
  // label that was pressed.
  touch(TouchPhase::Ended, {1090, 500});
  touch(TouchPhase::Began, {1000, 500});
  // The pressed button is gone before the release, and the one behind it must not get the click in
  // its place.
  front.destroy();
  run_frames(1);
  touch(TouchPhase::Ended, {1000, 500});
  EXPECT_THAT(trace, ElementsAre("any", "front"));
}

TEST_F(Interface, DraggingAListIsNoClickOnItsEntry) {
  Node& list = box("list", canvas, {400, 400});
  button("entry", list);
  for (const auto kind : {PointerEventKind::BeginDrag, PointerEventKind::Drag, PointerEventKind::EndDrag}) {
    list.get_or_add<EventTrigger>().add(kind,
                                        [&](const PointerEvent& event) { trace.push_back(enum_name(event.kind)); });
  }
  touch(TouchPhase::Began, {1000, 500});
  // Five pixels are too few to begin a drag; the next move goes far enough.
  touch(TouchPhase::Moved, {1005, 500});
  touch(TouchPhase::Moved, {1030, 500});
  touch(TouchPhase::Ended, {1030, 500});
  EXPECT_THAT(trace, ElementsAre("BeginDrag", "Drag", "EndDrag"));
}

TEST_F(Interface, TheAutoTapperTapsOnceForEachTimeANodeCanBeReached) {
  Node& panel = box("Panel(Clone)", canvas, {400, 400});
  button("ok", panel);
  Node& cover = box("cover", canvas, {1000, 500});
  // The path is given without the suffix that a cloned node carries in its name.
  service<AutoTapper>().watch("Panel/ok");
  // The cover lies on top, so the button cannot be reached yet.
  run_frames(3);
  EXPECT_TRUE(trace.empty());
  cover.set_active(false);
  // Three frames within reach still give only one tap. Hiding and showing the panel allows the
  // second.
  run_frames(3);
  panel.set_active(false);
  run_frames(1);
  panel.set_active(true);
  run_frames(3);
  EXPECT_THAT(trace, ElementsAre("ok", "ok"));
}

TEST_F(Interface, OneFingerTapsHoldsAndSwipesButNotOnTheInterface) {
  trace_gestures();
  button("button", canvas);
  const auto stroke = [&](Vector2 from, int frames, Vector2 to) {
    trace.clear();
    touch(TouchPhase::Began, from);
    run_frames(frames);
    touch(TouchPhase::Ended, to);
    return trace;
  };
  EXPECT_THAT(stroke({}, 1, {}), ElementsAre("TouchStart", "SimpleTap", "TouchUp"));
  // Counts as a double tap only because it follows the stroke before it at the same place.
  EXPECT_THAT(stroke({}, 1, {}), ElementsAre("TouchStart", "DoubleTap", "TouchUp"));
  EXPECT_THAT(stroke({}, 60, {}), ElementsAre("TouchStart", "LongTapStart", "LongTap", "LongTapEnd", "TouchUp"));
  EXPECT_THAT(stroke({}, 1, {50, 0}), ElementsAre("TouchStart", "SwipeStart", "Swipe", "SwipeEnd", "TouchUp"));
  // The middle of the screen is on the button, so only the interface kinds and the click appear.
  EXPECT_THAT(stroke({1000, 500}, 1, {1000, 500}), ElementsAre("OverUIElement", "UIElementTouchUp", "button"));
}

TEST_F(Interface, TwoFingersPinchInsteadOfSwiping) {
  trace_gestures();
  touch(TouchPhase::Began, {100, 100}, 0);
  // The second finger cancels what the first had begun.
  touch(TouchPhase::Began, {300, 100}, 1);
  // The distance falls from 200 to 100, hence PinchIn.
  touch(TouchPhase::Moved, {200, 100}, 1);
  // Lifting one finger ends both the pinch and the touch, although finger 0 stays down.
  touch(TouchPhase::Ended, {200, 100}, 1);
  EXPECT_THAT(trace, ElementsAre("TouchStart", "Cancel", "TouchStart2Fingers", "Pinch", "PinchIn", "PinchEnd",
                                 "TouchUp2Fingers", "TouchUp"));
}

}  // namespace
}  // namespace kest::engine
