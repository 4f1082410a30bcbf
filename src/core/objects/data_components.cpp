/*
 * Holds positions, server properties, combat amounts and animation callbacks for an entity.
 * Changes reach other code in two places: `set_property` calls the listeners of its index, and
 * `on_anim_key_event` calls the one callback of its clip. Each `delete_self` resets fields of its
 * own class and then lets `Component::delete_self` drop the owner and the slot.
 */
#include "core/objects/data_components.h"

#include <algorithm>

#include "base/describe.h"
#include "core/objects/component_root.h"
#include "engine/console.h"

namespace kest {

void ComponentObj::delete_self() {
  obj_id = 0;
  pos_ = Vector3::zero;
  scale_ = Vector3::one;
  angle_ = 0;
  Component::delete_self();
}

void ComponentObj::describe(Class<ComponentObj>& c) {
  c.constructor<>();
  KEST_OPERATIONS(c, set_position, get_postion, set_scale, get_scale, set_angle, get_angle, set_speed, get_speed);
}

bool ComponentServerData::set_property(std::int32_t index, Value value) {
  // Stored first, so a callback that reads the property sees the new value. A callback that sets
  // the same index starts a nested round, after which the outer one goes on with its older value;
  // it needs a condition that ends this.
  attr_dict_[index] = value;
  const auto listeners = event_dict_.find(index);
  if (listeners == event_dict_.end()) return true;
  // A callback may change the list, or delete the object.
  const Handle<ComponentServerData> self(this);
  // Walks a copy, so changes to the list count from the next round: a callback removed by an
  // earlier one still runs in this one.
  for (const auto& callback : std::vector(listeners->second)) {
    // Guarded one by one, so that an error in one callback doesn't stop the others. Once the
    // object is gone, the rest are skipped.
    if (self) engine::guarded([&] { callback(get_owner(), index, value); });
  }
  return true;
}

Value ComponentServerData::get_property(std::int32_t index) const {
  const auto found = attr_dict_.find(index);
  return found == attr_dict_.end() ? Value() : found->second;
}

bool ComponentServerData::register_property_callback(std::int32_t index, const ObjUtils::property_callback& event) {
  // Makes an entry even for an empty event, after which `unregister_property_callback` returns
  // true for this index.
  auto& callbacks = event_dict_[index];
  if (event) callbacks.push_back(event);
  return true;
}

bool ComponentServerData::unregister_property_callback(std::int32_t index, const ObjUtils::property_callback& event) {
  const auto listeners = event_dict_.find(index);
  if (listeners == event_dict_.end()) return false;
  auto& callbacks = listeners->second;
  // Searched from the back: removing a from {a, b, a} leaves {a, b}. `base()` points one past the
  // match, hence the `std::prev`. Without a match nothing is removed, and the result is still
  // true.
  const auto last = std::find(callbacks.rbegin(), callbacks.rend(), event);
  if (last != callbacks.rend()) callbacks.erase(std::prev(last.base()));
  return true;
}

void ComponentServerData::delete_self() {
  attr_dict_.clear();
  event_dict_.clear();
  Component::delete_self();
}

void ComponentServerData::describe(Class<ComponentServerData>& c) {
  c.constructor<>();
  KEST_OPERATIONS(c, set_property, get_property, register_property_callback, unregister_property_callback);
}

void ComponentAttribute::copy_attribute(const ComponentAttribute& com) {
  max_hp = com.max_hp;
  cur_hp = com.cur_hp;
  attack = com.attack;
  defence = com.defence;
  skill_ratio = com.skill_ratio;
  attr_attack = com.attr_attack;
}

float ComponentAttribute::get_start_cd_time(std::int32_t skill_id) const {
  const auto found = cool_down_time_record_.find(skill_id);
  // A skill without a record looks the same as one that was reset: both give 0.
  return found == cool_down_time_record_.end() ? 0 : found->second;
}

void ComponentAttribute::reset_cd_time() {
  for (auto& [skill_id, time] : cool_down_time_record_) time = 0;
}

void ComponentAttribute::delete_self() {
  // The amounts and `property` are not reset, so a reused component shows the old ones until they
  // are written.
  invincible = bati = false;
  cool_down_time_record_.clear();
  Component::delete_self();
}

void ComponentAttribute::describe(Class<ComponentAttribute>& c) {
  c.constructor<>();
  KEST_OPERATIONS(c, copy_attribute, set_start_cd_time, get_start_cd_time, reset_cd_time);
}

void ComponentKeyFrame::raw_active_anim_event(const std::string& ani_name, const ObjUtils::keyframe_callback& func) {
  // A second callback for a clip replaces the first. An empty one is stored too and silences the
  // clip.
  _anim_event_callback[ani_name] = func;
}

void ComponentKeyFrame::on_anim_key_event(std::string_view ani_name, std::string_view key) {
  const auto found = _anim_event_callback.find(ani_name);
  if (found != _anim_event_callback.end() && found->second) found->second(key);
}

void ComponentKeyFrame::delete_self() {
  _anim_event_callback.clear();
  Component::delete_self();
}

void ComponentKeyFrame::describe(Class<ComponentKeyFrame>& c) {
  c.constructor<>();
  KEST_OPERATIONS(c, raw_active_anim_event, raw_freeze_anim_event, on_anim_key_event);
}

}  // namespace kest
