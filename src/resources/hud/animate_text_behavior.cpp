/*
 * Finds the sprite renderers that a floating number fades, searching the node's tree only while
 * the list is empty and keeping what it finds for later frames.
 */
#include "resources/hud/animate_text_behavior.h"

#include "base/describe.h"
#include "core/objects/behaviours.h"
#include "engine/node.h"

namespace kest {

const AnimateTextBehavior::Renderers& AnimateTextBehavior::SpriteRenderers() {
  if (spriteRenderers.empty()) spriteRenderers = handles_of(node().all_in_children<engine::SpriteRenderer>(true));
  return spriteRenderers;
}

void AnimateTextBehavior::describe(Class<AnimateTextBehavior>& c) { KEST_GETTERS(c, SpriteRenderers); }

}  // namespace kest
