/*
 * Builds the property bags of the two fighters and turns them into message bodies. A bag starts in
 * `fighter`, may be altered by `as_robot` or a caller, and is written by `write_value`, which
 * looks up each property's wire type by its id. `add_fighter_body` puts a placed fighter in one
 * body, and `snapshot_body` packs several finished bodies into one.
 */
#include "devserver/fighters.h"

#include "base/convert.h"
#include "core/const.h"
#include "core/objects/obj.h"
#include "devserver/dev_server.h"
#include "net/skill_info.h"

namespace kest::devserver {
namespace {

constexpr std::uint64_t kNoOwner = 0;

// A two-byte count, then the rows. Level, slot, type and hpp are narrowed to one byte each, so
// only 0 to 255 arrive unchanged.
void write_skills(Ar& ar, const std::vector<SkillInfo>& skills) {
  const auto byte = [](std::int32_t number) { return static_cast<std::uint8_t>(number); };
  ar.write_ushort(static_cast<std::uint16_t>(skills.size()));
  for (const SkillInfo& skill : skills) {
    write_values(ar, skill.skillId, byte(skill.lv), byte(skill.slot), skill.formula, skill.append_damage,
                 byte(skill.type), byte(skill.hpp));
  }
}

// The table's type decides the width on the wire, not the type the value was stored with. A type
// name without a branch throws, because a property left out after its id was written would shift
// everything behind it.
void write_property(Ar& ar, std::string_view type, const Value& value) {
  if (type == "int") return ar.write_int(value.as<std::int32_t>());
  if (type == "ubyte") return ar.write_ubyte(value.as<std::uint8_t>());
  if (type == "uint") return ar.write_uint(value.as<std::uint32_t>());
  if (type == "ulong") return ar.write_uint64(value.as<std::uint64_t>());
  if (type == "float") return ar.write_float(value.as<float>());
  if (type == "string") return ar.write_string(value.as<std::string>());
  if (type == "skills") return write_skills(ar, value.as<std::vector<SkillInfo>>());
  if (type == "talents") return write_values(ar, value.as<std::vector<std::string>>());
  throw NotSupportedError("no property travels as " + std::string(type));
}

Bag fighter(std::uint64_t owner, const char* unit, int attack, const std::vector<std::string>& skills) {
  Bag bag{{
      {Const::PROPERTY_ID_OWNER, owner},
      {Const::PROPERTY_ID_UNITNO, unit},
      {Const::PROPERTY_ID_CUR_HP, 1000},
      {Const::PROPERTY_ID_HP, 1000},
      {Const::PROPERTY_ID_CUR_ENERGY, 100},
      {Const::PROPERTY_ID_ENERGY, 100},
      {Const::PROPERTY_ID_ATK, attack},
      {Const::PROPERTY_ID_DEF, 1},
      {Const::PROPERTY_ID_MOVESPEED, 4},
      {Const::PROPERTY_ID_MOVEACCEL, 20},
      {Const::PROPERTY_ID_ROTATESPEED, 720},
      {Const::PROPERTY_ID_HEROID, 1u},
      {Const::PROPERTY_ID_POWER, 1u},
      {Const::PROPERTY_ID_LEVEL, 1},
      {Const::PROPERTY_ID_HPCOUNT, 1},
      {Const::PROPERTY_ID_BLOCK, 0},
      {Const::PROPERTY_ID_SLOT, 0},
      {Const::PROPERTY_ID_SEN, 0},
      {Const::PROPERTY_ID_SOL, 0},
      {Const::PROPERTY_ID_SKILLS, skill_list(skills)},
      {Const::PROPERTY_ID_TALENTS, Value(ValueList())},
  }};
  // Both ends are included, so each id from ATKSP1 to DMGSUB is sent, as a zero.
  for (int id = Const::PROPERTY_ID_ATKSP1; id <= Const::PROPERTY_ID_DMGSUB; ++id) bag.add(id, 0.0f);
  return bag;
}

}  // namespace

Bag own_fighter() { return fighter(kPlayerId, "blue", 141, {"slash", "twin_cut", "rising_cut", "war_cry", "parry"}); }

Bag enemy_fighter() {
  return fighter(kNoOwner, "red", 71, {"punch", "kick", "uppercut", "jump_smash", "fireball", "pummel", "back_roll"});
}

// Works on its own copy, so the caller's bag keeps its properties. `int{pos}` widens the byte, so
// that the position is stored as a number like the other int properties.
Bag as_robot(Bag fighter, std::uint8_t pos) {
  fighter.set(Const::PROPERTY_ID_ROBOT_POS, int{pos});
  fighter.set(Const::PROPERTY_ID_ROBOT_ID, int{pos});
  fighter.set(Const::PROPERTY_ID_ROBOT_PROP1, 10);   // the reward that a hit shows
  fighter.set(Const::PROPERTY_ID_ROBOT_PROP2, 100);  // the percentage of the acceleration that the robot takes up
  fighter.set(Const::PROPERTY_ID_ROBOT_SDR, 1.0f);
  fighter.set(Const::PROPERTY_ID_ROBOT_DATA, 60);
  return fighter;
}

Value skill_list(const std::vector<std::string>& ids) {
  std::vector<SkillInfo> skills;
  skills.reserve(ids.size());
  for (const std::string& id : ids) {
    // The size is read before the row is added, so {"punch", "kick"} gets the slots 1 and 2. An
    // empty list of ids gives an empty list of skills, as the preview's target uses.
    skills.push_back({.skillId = id, .lv = 1, .slot = static_cast<int>(skills.size()) + 1, .formula = "1"});
  }
  return to_value(skills);
}

// A two-byte count, then each property as a two-byte id and its value. `write_values` finds this
// overload through the namespace of `Bag`, so it has to stay in the same one.
void write_value(Ar& ar, const Bag& bag) {
  ar.write_ushort(static_cast<std::uint16_t>(bag.size()));
  for (const auto& [id, value] : bag) {
    ar.write_ushort(static_cast<std::uint16_t>(id));
    write_property(ar, Const::PROPERTY_DATA_TYPE.at(id), value);
  }
}

Bytes add_fighter_body(const Placement& placement, const Bag& fighter) {
  constexpr std::int32_t kUnused = 0;  // two reserved words, and the model, which the unit's row decides
  return raw_body(Protocal::ST_ADD_OBJ, static_cast<std::int32_t>(ObjType::OT_FIGHT_BOT), kUnused, placement.x,
                  placement.z, placement.angle, kUnused, kUnused, placement.instance_id, placement.obj_id, fighter);
}

// Each entry is a four-byte length, one byte of id and the payload, after a two-byte count of
// entries. Every body must therefore begin with its two-byte id, as those from `raw_body` do.
Bytes snapshot_body(const std::vector<Bytes>& bodies) {
  Ar ar = Ar::store();
  write_values(ar, static_cast<std::uint16_t>(Protocal::ST_SNAPSHOT), static_cast<std::uint16_t>(bodies.size()));
  for (const Bytes& body : bodies) {
    const ByteView payload = ByteView(body).subspan(sizeof(std::uint16_t));
    // The length counts itself and the id byte: a body of 10 bytes has a payload of 8 and gets the
    // length 4 + 1 + 8 = 13. Just the first of the two id bytes is sent.
    write_values(ar, static_cast<std::int32_t>(sizeof(std::int32_t) + 1 + payload.size()), body.front());
    for (const std::uint8_t byte : payload) ar.write_ubyte(byte);
  }
  return ar.data();
}

}  // namespace kest::devserver
