/*
 * Implements small template parts. The grid and the video refresh their node during the frame, the
 * tween exposes its operations to scripts, and the anchor computes its fraction and offset only
 * when called.
 */
#include "host/widgets/layout_widgets.h"

#include <cmath>

#include "base/describe.h"
#include "engine/platform/application.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_layout.h"
#include "engine/ui/video_player.h"

namespace kest {

void GridLayoutGroupResizer::on_late_update() {
  // A template's instance may get its parent a little later.
  const auto* area = node().parent() ? node().parent()->get<engine::RectLayout>() : nullptr;
  // Nothing is kept from a failed try; the next frame looks again.
  if (!area) return;
  // Recomputed each time, so the cells follow a resized parent: a width of 400 at 0.25 gives cells
  // 100 wide.
  require(node().get<engine::GridLayout>()).cell_size = {area->width() * elementWeighPer,
                                                         area->height() * elementHeightPer};
}

void VideoMovieOnUGUI::on_start() {
  require(node().get<engine::VideoPlayer>()).url = engine::Application::streaming_assets_path() + "/video/" + clip_name;
}

void VideoMovieOnUGUI::on_update() {
  const auto* player = node().get<engine::VideoPlayer>();
  // Until the player has a texture, the Image keeps its own picture.
  if (player && player->texture) require(node().get<engine::Image>()).sprite = player->texture;
}

void TweenDirMove::describe(Class<TweenDirMove>& c) {
  KEST_OPERATIONS(c, Begin, OnUpdate);
  c.property("cachedTransform", &TweenDirMove::node);
}

void AnchorPoint::Set(float new_relative, float new_absolute) {
  relative = new_relative;
  // 2.5 becomes 3, and -2.5 becomes -2.
  absolute = floor_to_int(new_absolute + 0.5f);
}

void AnchorPoint::SetToNearest(float rel0, float rel1, float rel2, float abs0, float abs1, float abs2) {
  const auto is_nearest = [](float one, float other, float third) {
    // Compares sizes without sign: offsets 4, -2 and 7 pick the second. With 3, -3 and 5 neither
    // of the first two is strictly smaller, so the last is taken.
    return std::abs(one) < std::abs(other) && std::abs(one) < std::abs(third);
  };
  if (is_nearest(abs0, abs1, abs2)) return Set(rel0, abs0);
  if (is_nearest(abs1, abs0, abs2)) return Set(rel1, abs1);
  Set(rel2, abs2);
}

void AnchorPoint::describe(Class<AnchorPoint>& c) {
  c.constructor<float>();
  KEST_OPERATIONS(c, Set);
  c.operation("SetToNearest", overload<float, float, float>(&AnchorPoint::SetToNearest));
  c.operation("SetToNearest", overload<float, float, float, float, float, float>(&AnchorPoint::SetToNearest));
}

}  // namespace kest
