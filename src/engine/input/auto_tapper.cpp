/*
 * Looks in each frame for a watched node that a finger could reach and taps its centre. watch
 * stores path ends, begin_frame compares the scene's nodes with them, and tapped_ keeps a node
 * from being tapped again while it stays offered. A node found gone or switched off is forgotten,
 * and tapped anew when it returns.
 */
#include "engine/input/auto_tapper.h"

#include <algorithm>

#include "base/text.h"
#include "engine/input/touch.h"
#include "engine/scene.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/rect_layout.h"

namespace kest::engine {
namespace {

std::string plain_path(std::string_view path) { return replace_all(path, "(Clone)", ""); }

bool is_offered(const Node& node) {
  const Button* button = node.get<Button>();
  return node.active_in_hierarchy() && (!button || button->interactable);
}

bool is_uncovered(const RectLayout& rect) {
  // Only the centre is tested. If nothing is hit there, the node counts as uncovered.
  const Node* top = PointerRouter::node_at(rect.screen_center());
  return !top || top->is_below(rect.node());
}

}  // namespace

void AutoTapper::watch(const std::string& path_end) {
  // The leading slash makes a match start at a whole node name: OK is kept as /OK, which fits
  // Window/OK but not Window/BookOK.
  path_ends_.push_back("/" + plain_path(path_end.starts_with('/') ? path_end.substr(1) : path_end));
}

bool AutoTapper::is_watched(const Node& node) const {
  const std::string path = "/" + plain_path(node.path());
  return std::ranges::any_of(path_ends_, [&](const std::string& end) { return path.ends_with(end); });
}

void AutoTapper::begin_frame() {
  std::erase_if(tapped_, [](const Handle<Node>& node) { return !node || !is_offered(*node); });
  for (const auto& root : Scene::current().roots()) {
    for (const RectLayout* rect : root->all_in_children<RectLayout>()) {
      Node& node = rect->node();
      if (!is_offered(node) || !is_watched(node) || std::ranges::count(tapped_, Handle<Node>(node)) > 0) continue;
      if (!is_uncovered(*rect)) continue;
      tapped_.emplace_back(node);
      // Delivered at once, and only one in a frame, since a tap changes what is visible.
      service<TouchScreen>().tap(rect->screen_center());
      service<TouchScreen>().deliver();
      return;
    }
  }
}

}  // namespace kest::engine
