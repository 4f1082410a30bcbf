/*
 * Fits canvases to the screen, lays out what is below them and lists the graphics to draw. A
 * canvas refits when the screen size changes, while `visible_graphics` repeats the layout on every
 * call, so its result reflects the current tree.
 */
#include "engine/ui/canvas.h"

#include "engine/platform/screen.h"
#include "engine/scene.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/slider.h"

namespace kest::engine {
namespace {

Vector2 screen_size() { return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}; }

// Parents first, since each rectangle depends on the one above it.
void lay_out(Node& top) {
  for (Node* node : top.subtree()) {
    if (auto* rect = node->get<RectLayout>()) rect->follow_anchor();
    if (auto* slider = node->get<Slider>()) slider->stretch_fill();
    if (auto* group = node->get<LayoutGroup>(); group && group->is_live()) group->arrange();
  }
}

void collect_graphics(Node& node, std::vector<Graphic*>& graphics) {
  if (!node.active_in_hierarchy()) return;
  const Canvas* canvas = node.get<Canvas>();
  if (!canvas) {
    // The search for canvases ends at the first one on each branch. Graphics of a canvas nested in
    // it are gathered with the outer one's, and a canvas that is not live hides everything below
    // it.
    for (const auto& child : node.children()) collect_graphics(*child, graphics);
  } else if (canvas->is_live()) {
    lay_out(node);
    for (Graphic* graphic : node.all_in_children<Graphic>()) {
      if (graphic->is_live() && graphic->node().get<RectLayout>()) graphics.push_back(graphic);
    }
  }
}

std::vector<RectLayout*> active_children(const Node& node) {
  std::vector<RectLayout*> children;
  for (const auto& child : node.children()) {
    if (auto* rect = child->get<RectLayout>(); rect && child->active_self()) children.push_back(rect);
  }
  return children;
}

// `corner` is the child's upper left corner, measured right and down from its parent's.
void place(RectLayout& child, Vector2 corner) {
  // Anchored to the parent's upper left corner, with y pointing up. A child of 100 by 100 with its
  // pivot in the middle and `corner` (110, 0) lands at (160, -50).
  child.anchor_min = child.anchor_max = {0, 1};
  child.set_anchored_position(
      {corner.x + child.pivot.x * child.size.x, -corner.y - (1 - child.pivot.y) * child.size.y});
}

}  // namespace

std::vector<Graphic*> Canvas::visible_graphics() {
  std::vector<Graphic*> graphics;
  for (const auto& root : Scene::current().roots()) collect_graphics(*root, graphics);
  return graphics;
}

void Canvas::on_update() {
  if (screen_size() != fitted_screen_) fit_screen();
}

void Canvas::fit_screen() {
  // Noted before the early return below, or a nested canvas would try to fit again on each update.
  fitted_screen_ = screen_size();
  // A canvas inside another is only a part of that one.
  if (node().parent() && node().parent()->get_in_parents<Canvas>()) return;
  // The smaller ratio keeps the whole reference area visible. A screen of 1920 by 1200 against
  // 1280 by 720 gives 1.5, and the rectangle becomes 1280 by 800 before scaling.
  const float factor = std::min(fitted_screen_.x / reference_size.x, fitted_screen_.y / reference_size.y);
  node().get_or_add<RectLayout>().size = fitted_screen_ / factor;
  node().local_scale = Vector3::one * factor;
  node().set_position({fitted_screen_.x / 2, fitted_screen_.y / 2, 0});
  lay_out(node());
}

void GridLayout::arrange() {
  const Vector2 stride = cell_size + spacing;
  const float width = node().get_or_add<RectLayout>().width();
  // The last cell needs no spacing after it, hence the one added to the width: 320 wide with cells
  // of 100 and spacing 10 gives 330 / 110 = 3 columns. The small addend keeps rounding from losing
  // a column, and the minimum of 1 keeps the divisions below valid.
  const int columns = std::max(1, floor_to_int((width + spacing.x) / stride.x + 0.001f));
  int index = 0;
  for (RectLayout* child : active_children(node())) {
    const int row = index / columns;
    const int column = index++ % columns;
    child->size = cell_size;
    place(*child, scale(stride, {static_cast<float>(column), static_cast<float>(row)}));
  }
}

}  // namespace kest::engine
