// A fighter's base attributes, made by `Create::create_unit_data` from its table row and its server properties.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/fields.h"

namespace kest {

namespace setting {
struct UnitRow;
}

class SkillData;

struct UnitData {
  std::uint32_t hero_id = 0;
  std::uint32_t hero_name_id = 0;
  std::string nameID;  // the id of the unit's row
  std::string classID;
  std::string descriptionID;
  int level = 0;
  float slot = 0;
  float maxHealth = 0;
  float maxEnergy = 0;
  float PhysicalDamage = 0;
  float PhysicalDefence = 0;
  float maxMoveSpeed = 0;
  float moveAcceleration = 0;
  float moveAngularSpeed = 0;
  std::string weapon;
  std::uint32_t power = 0;
  float atkSp1 = 0, atkSp2 = 0, atkSp3 = 0;
  float defSp1 = 0, defSp2 = 0, defSp3 = 0;
  int hpCount = 0;
  int block = 0;
  float physicalInc = 0;
  float physicalDec = 0;
  std::vector<std::shared_ptr<SkillData>> skillList;  // the prototypes of the unit's skill slots
  std::shared_ptr<const setting::UnitRow> tdata;
  KEST_FIELDS(hero_id, hero_name_id, nameID, classID, descriptionID, level, slot, maxHealth, maxEnergy, PhysicalDamage,
              PhysicalDefence, maxMoveSpeed, moveAcceleration, moveAngularSpeed, weapon, power, atkSp1, atkSp2, atkSp3,
              defSp1, defSp2, defSp3, hpCount, block, physicalInc, physicalDec, skillList, tdata);
};

}  // namespace kest
