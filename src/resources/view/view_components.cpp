/*
 * Runs the small behaviours that templates carry: one moves its node every frame, one prepares a
 * template once at its start, and one answers an animation event by playing an effect. They share
 * no state and do not call each other.
 */
#include "resources/view/view_components.h"

#include "base/describe.h"
#include "core/events/event_mng.h"
#include "core/objects/behaviours.h"
#include "engine/console.h"
#include "engine/time.h"
#include "resources/effects/fx_info.h"
#include "resources/effects/sfx_effect_manager.h"
#include "resources/effects/sorting_order.h"

namespace kest {

void MoveUpDown::on_update() {
  const float frame_time = engine::Time::delta();
  node().set_position(node().position() + Vector3{velocity.x, velocity.y, 0} * frame_time);
  since_turn_ += frame_time;
  if (interval <= 0 || since_turn_ < interval) return;
  // Keeps the remainder, so that turns do not drift later with the frame rate. With an interval of
  // 1.5, a frame that reaches 1.52 turns and leaves 0.02.
  since_turn_ -= interval;
  ChangeDir();
}

void MoveUpDown::describe(Class<MoveUpDown>& c) { KEST_OPERATIONS(c, ChangeDir); }

void TestBatch::on_start() {
  // The level is applied before the renderers are gathered, so the list and the sorting orders are
  // made from the parts as that level left them.
  if (const auto* parts = node().get<FxInfo>()) parts->apply_lod(lod);
  renderers = handles_of(node().all_in_children<engine::Renderer>(true));
  for (const auto& renderer : renderers) correct_sorting_order(*renderer);
}

void TestEvent::eff_baoxiang(const engine::AnimationEvent& anim_event) const {
  // The event is captured by value, because the callback runs after this handler has returned and
  // the reference may no longer hold.
  SfxEffectManager::Instance()->create_ui_sfx("LotteryEffect", node(), nullptr, [anim_event](SfxEffect&) {
    EventMng::dispatch<OnAnimationEnd>("name", anim_event.clip_name, anim_event.text);
  });
  engine::Console::log("Effect==" + anim_event.text);
}

void TestEvent::describe(Class<TestEvent>& c) { KEST_OPERATIONS(c, eff_baoxiang); }

}  // namespace kest
