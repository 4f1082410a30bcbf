// On the template of a floating number: how it moves, and the pictures of its digits.
#pragma once

#include <memory>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/assets/asset.h"
#include "engine/render/renderer.h"

namespace kest {

class AnimateTextBehavior final : public engine::Component {
 public:
  using Sprites = std::vector<std::shared_ptr<engine::Sprite>>;
  using Renderers = std::vector<Handle<engine::SpriteRenderer>>;

  float time = 0;                              // seconds
  engine::Curve path_x, path_y, alpha, scale;  // over the part of `time` that has passed
  Sprites sprites;                             // of the digits 0 to 9
  Renderers spriteRenderers;
  KEST_FIELDS(time, path_x, path_y, alpha, scale, sprites, spriteRenderers);

  // `spriteRenderers`; if the template lists none, all on and below the node.
  const Renderers& SpriteRenderers();

  static void describe(Class<AnimateTextBehavior>& c);
};

}  // namespace kest
