// One skill of a fighter as the server sends it; the skill factory interprets it.
#pragma once

#include <cstdint>
#include <string>

#include "base/fields.h"

namespace kest {

struct SkillInfo {
  std::string skillId;
  std::int32_t lv = 0;
  std::int32_t slot = 0;
  std::string formula;
  std::string append_damage;
  std::int32_t type = 0;  // 2 is a skill for low health
  std::int32_t hpp = 0;   // the health percent at which that one may be used
  KEST_FIELDS(skillId, lv, slot, formula, append_damage, type, hpp);
};

}  // namespace kest
