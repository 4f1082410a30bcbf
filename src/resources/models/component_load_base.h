// What a scene object asks of the component that shows it. Placement set before the model has loaded is kept for it.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/objects/component.h"
#include "engine/node.h"

namespace kest {

class ComponentLoadBase : public Component {
 public:
  std::int32_t load_info_id_ = 0;  // a key of the model table
  KEST_FIELDS(load_info_id_);

  void set_position(float x, float y, float z) { set_position({x, y, z}); }
  virtual void set_position(Vector3 pos) = 0;
  // About the vertical axis.
  virtual void set_angle(float angle) = 0;
  virtual void set_rotation_xyz(Vector3 angles) = 0;
  virtual void set_scale(float x, float y, float z) = 0;
  virtual engine::Node* get_model() const = 0;
  virtual void load_model() = 0;
  virtual bool is_model_load_succ() const = 0;
  // The bone of that name in any case, else the model itself; null without a model.
  virtual engine::Node* get_socket_by_name(const std::string& socket_name) = 0;
  virtual void set_visible(bool value) = 0;

  static void describe(Class<ComponentLoadBase>& c);
};

}  // namespace kest
