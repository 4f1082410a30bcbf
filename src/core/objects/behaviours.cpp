/*
 * Searches the node tree for renderers and components and keeps the results as handles, passes
 * animation events on, and turns a node steadily. An animation event goes from the model through
 * its owner to the owner's key frame component, or straight to the UI manager.
 */
#include "core/objects/behaviours.h"

#include "base/describe.h"
#include "core/objects/obj.h"
#include "engine/animation/animation_clip.h"
#include "engine/node.h"
#include "engine/render/renderer.h"
#include "engine/time.h"
#include "host/lua/lua_ui_manager.h"

namespace kest {

const std::vector<Handle<engine::Renderer>>& BehaviourBase::renderers() {
  if (!_renderers) _renderers = handles_of(node().all_in_children<engine::Renderer>(true));
  return *_renderers;
}

void BehaviourBase::Initialize() {
  // Without this, `renderers` would return the kept list and miss nodes added since.
  clear_renderers();
  renderers();
}

// The result refers to the map entry. Searches for other types leave it in place, but a refresh
// for the same type rewrites it under the caller.
const BehaviourBase::Components& BehaviourBase::get_components(const TypeInfo* type, bool rec, bool refresh) {
  const TypeInfo& wanted = require(type);
  const auto [entry, is_new] = comps_dict_.try_emplace(type);
  Components& found = entry->second;
  if (!is_new && !refresh) return found;
  found.clear();
  for (engine::Component* component : node().all_in_children<engine::Component>(rec)) {
    // Goes by the dynamic class; a component whose class `find_type` doesn't know is left out,
    // even if it derives from the wanted one.
    const TypeInfo* own = find_type(typeid(*component));
    if (own && own->is_a(wanted)) found.emplace_back(component);
  }
  return found;
}

void BehaviourBase::describe(Class<BehaviourBase>& c) {
  KEST_GETTERS(c, renderers);
  KEST_OPERATIONS(c, clear_renderers, Initialize);
  c.operation("get_components", &BehaviourBase::get_components).defaults(false, false);
}

void ObjBehavior::ani(const engine::AnimationEvent& event) const {
  // Without an owner or a key frame component the event is dropped.
  ComponentKeyFrame* key_frames = owner_ ? owner_->key_frame_com() : nullptr;
  if (key_frames) key_frames->on_anim_key_event(event.clip_name, event.text);
}

void ObjBehavior::panel_animation_end(const engine::AnimationEvent& event) const {
  LuaUIManager::Instance()->close_ui(event.number);
}

void ObjBehavior::describe(Class<ObjBehavior>& c) {
  KEST_OPERATIONS(c, set_owner, get_owner, ani, panel_animation_end);
}

// Replaces any `angle` set before the start.
void Rotate::on_start() { angle = node().rotation().euler_angles(); }

void Rotate::on_update() {
  constexpr float kDegreesPerSecond = 100;
  // Scaled by the frame time, so a frame of 0.02 s adds 2 degrees. The sum is kept in `angle`, so
  // a rotation given to the node by other code is overwritten in the next update.
  angle.y += engine::Time::delta() * kDegreesPerSecond;
  node().set_rotation(Quaternion::euler(angle));
}

void IndustryObject::describe(Class<IndustryObject>& c) {
  c.property(
      "Id", [](const IndustryObject& self) { return self.Pos_id; },
      [](IndustryObject& self, std::int32_t id) { self.Pos_id = id; });
}

}  // namespace kest
