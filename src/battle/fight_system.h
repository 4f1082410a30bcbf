// The core system that holds the switches shared by all fights.
#pragma once

#include <memory>
#include <string>

#include "base/fields.h"
#include "core/systems/core_system.h"

namespace kest {

class FightLogger;

class FightSystem final : public TCoreSystem<FightSystem>, public IInitializable {
 public:
  bool is_log_fight_ = false;
  std::string log_file_suffix;
  bool is_log_skill_detail = true;
  bool is_skip_newbie_inst = false;  // kept for the scripts
  KEST_FIELDS(is_log_fight_, log_file_suffix, is_log_skill_detail, is_skip_newbie_inst);

  // Fights are not recorded, whatever the switch says.
  bool is_log_fight() const { return false; }
  void set_is_log_fight(bool on) { is_log_fight_ = on; }
  // Made at first use.
  FightLogger& get_logger();

  // Takes the developer console's log switches.
  void Init() override;
  void Release() override {}

  static void describe(Class<FightSystem>& c);

 private:
  std::shared_ptr<FightLogger> logger_;
};

}  // namespace kest
