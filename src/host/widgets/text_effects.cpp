/*
 * Rewrites the vertices of a label's mesh in place, for a colour gradient and for an outline. The
 * gradient cuts the mesh into groups, measures the box around a group and colours its vertices by
 * their place in that box. The outline adds shifted copies of the text. Neither touches the mesh
 * while its component is not live.
 */
#include "host/widgets/text_effects.h"

#include <algorithm>
#include <array>

namespace kest {

void TextGraditen::ModifyMesh(engine::UiMesh& vertices) {
  // The test for an empty mesh also keeps the loop below finite: in Whole mode the group would be
  // 0 and `first` would not advance.
  if (!is_live() || vertices.empty()) return;
  std::size_t group = 0;
  switch (m_Whole) {
    case Whole::Every:
      group = m_Everyword;
      break;
    case Whole::Whole:
      group = vertices.size();
      break;
    default:
      return;  // a mode a template gives that is neither changes nothing
  }
  // A remainder shorter than a group keeps its colours: of 14 vertices in groups of 6, the last
  // two are left alone.
  for (std::size_t first = 0; first + group <= vertices.size(); first += group) {
    blend(std::span(vertices).subspan(first, group));
  }
}

void TextGraditen::blend(std::span<engine::UiVertex> group) const {
  Vector2 low = group.front().position;
  Vector2 high = low;
  for (const engine::UiVertex& vertex : group) {
    low = {std::min(low.x, vertex.position.x), std::min(low.y, vertex.position.y)};
    high = {std::max(high.x, vertex.position.x), std::max(high.y, vertex.position.y)};
  }
  // Needs the finished box, hence a second pass over the group.
  for (engine::UiVertex& vertex : group) vertex.color = lerp(OneColor, TwoColor, factor_at(vertex.position, low, high));
}

// A group without extent in the gradient's direction takes `OneColor`.
float TextGraditen::factor_at(Vector2 point, Vector2 low, Vector2 high) const {
  const auto share = [](float part, float whole) { return whole > 0 ? part / whole : 0; };
  const auto [width, height] = high - low;
  const auto [from_left, from_bottom] = point - low;
  const auto [from_right, from_top] = high - point;
  switch (m_GradientType) {
    case GradientType::TopToDown:
      return share(from_top, height);
    case GradientType::DownToTop:
      return share(from_bottom, height);
    case GradientType::LeftToRight:
      return share(from_left, width);
    case GradientType::RightToLeft:
      return share(from_right, width);
    case GradientType::LeftSlope:
      // In a box 10 wide and 20 high, a vertex 5 from the left and 5 below the top gets 10 / 30,
      // about 0.33. The top left corner gets 0, the bottom right one 1.
      return share(from_left + from_top, width + height);
    case GradientType::RightSlope:
      return share(from_right + from_top, width + height);
  }
  // Reached when the stored number names no direction; the whole group then takes `OneColor`.
  return 0;
}

void TextOutline::ModifyMesh(engine::UiMesh& vertices) {
  if (!is_live()) return;
  const auto [x, y] = effect_distance;
  const std::array<Vector2, 8> offsets = {{{x, y}, {x, -y}, {-x, y}, {-x, -y}, {x, 0}, {-x, 0}, {0, y}, {0, -y}}};
  // Taken before the loop, so that each call is given the size of the bare text although the mesh
  // grows.
  const std::size_t count = vertices.size();
  vertices.reserve(count * (offsets.size() + 1));
  for (const Vector2 offset : offsets) add_copy(vertices, count, offset);
}

}  // namespace kest
