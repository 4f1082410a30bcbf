// The components that hold a scene object's data. They store values and touch nothing in the scene.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/objects/component.h"
#include "core/objects/obj_utils.h"

namespace kest {

namespace setting {
struct UnitRow;
}

// Who and where the object is. A reused one keeps its scene id, speed, unit row and camp until they are set.
class ComponentObj : public Component {
 public:
  std::uint64_t obj_id = 0;
  std::int32_t scene_id = -1;
  std::shared_ptr<const setting::UnitRow> unit_tdata;
  std::int32_t camp = 0;  // a Const::ECamp
  KEST_FIELDS(obj_id, scene_id, unit_tdata, camp);

  void set_position(float x, float y, float z) { pos_ = {x, y, z}; }
  Vector3 get_postion() const { return pos_; }
  virtual void set_scale(float x, float y, float z) { scale_ = {x, y, z}; }
  Vector3 get_scale() const { return scale_; }
  virtual void set_angle(float angle) { angle_ = angle; }
  float get_angle() const { return angle_; }
  void set_speed(float speed) { speed_ = speed; }
  float get_speed() const { return speed_; }

  void delete_self() override;

  static void describe(Class<ComponentObj>& c);

 private:
  Vector3 pos_;
  Vector3 scale_ = Vector3::one;
  float angle_ = 0;
  float speed_ = 0;
};

// The object's server properties by index.
class ComponentServerData : public Component {
 public:
  // Stores the value, then tells the index's callbacks, even if nothing has changed.
  bool set_property(std::int32_t index, Value value);
  // Nil for an index that was never set.
  Value get_property(std::int32_t index) const;

  bool register_property_callback(std::int32_t index, const ObjUtils::property_callback& event);
  // Removes the last such registration. False if the index has never had a callback.
  bool unregister_property_callback(std::int32_t index, const ObjUtils::property_callback& event);

  void delete_self() override;

  static void describe(Class<ComponentServerData>& c);

 private:
  std::map<std::int32_t, Value> attr_dict_;
  std::map<std::int32_t, std::vector<ObjUtils::property_callback>> event_dict_;
};

// Combat attributes and cooldown start times, kept by the scripts.
class ComponentAttribute : public Component {
 public:
  float cur_hp = 0, max_hp = 0, attack = 0, defence = 0;
  bool invincible = false, bati = false;
  float skill_ratio = 0, attr_attack = 0;
  std::int32_t property = 0;
  KEST_FIELDS(cur_hp, max_hp, attack, defence, invincible, bati, skill_ratio, attr_attack, property);

  // The six amounts only.
  void copy_attribute(const ComponentAttribute& com);
  void set_start_cd_time(std::int32_t skill_id, float time) { cool_down_time_record_[skill_id] = time; }
  float get_start_cd_time(std::int32_t skill_id) const;
  void reset_cd_time();

  void delete_self() override;

  static void describe(Class<ComponentAttribute>& c);

 private:
  std::map<std::int32_t, float> cool_down_time_record_;
};

// One callback for the key events of each animation clip.
class ComponentKeyFrame : public Component {
 public:
  void raw_active_anim_event(const std::string& ani_name, const ObjUtils::keyframe_callback& func);
  void raw_freeze_anim_event(const std::string& ani_name) { _anim_event_callback.erase(ani_name); }
  void on_anim_key_event(std::string_view ani_name, std::string_view key);

  void delete_self() override;

  static void describe(Class<ComponentKeyFrame>& c);

 private:
  std::map<std::string, ObjUtils::keyframe_callback, std::less<>> _anim_event_callback;
};

}  // namespace kest
