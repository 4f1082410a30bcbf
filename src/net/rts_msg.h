// The core system that reads the server's value and scene-change pushes, and the values of every property bag.
#pragma once

#include <string>

#include "base/value.h"
#include "core/systems/core_system.h"

namespace kest {

class RTSMsg final : public TCoreSystem<RTSMsg>, public IInitializable, public IResetable {
 public:
  void Init() override;
  void Release() override {}
  void Reset() override {}

  // Reads the property's value from the receive archive: an int32 (also for the narrower integers), uint32, uint64,
  // float or text, or a list of SkillInfo or of texts.
  static Value get_value_by_prop_idx(std::int32_t prop_idx);
  // The name of the type in which the property travels; for an unknown one, an error line and "int".
  static std::string get_attr_value_type(std::int32_t index);

  static void describe(Class<RTSMsg>& c);

 private:
  void on_set_value();
  void on_receive_player_change_scene_result();
};

}  // namespace kest
