// FightManager: the fighters that are made from property maps instead of arriving as the server's scene objects.

#include "battle/camps.h"
#include "battle/fight_manager.h"
#include "battle/fighter_properties.h"
#include "battle/hosts/robot_running_instance.h"
#include "battle/unit/unit_controller.h"
#include "core/instances/running_instance_manager.h"
#include "core/objects/obj_manager.h"
#include "core/pools/reference_pool.h"
#include "tables/settings_extension.h"

namespace kest {
namespace {

// The two sides begin this many metres either side of the centre, facing each other.
constexpr float kStandardOffset = 5;
// Headings in degrees: 90 looks along +x, from the own side at x = -5 towards the centre, and 270
// looks back along -x from x = +5.
constexpr float kOwnAngle = 90;
constexpr float kEnemyAngle = 270;
// An attacker this close to the centre gives no direction in which to place the next enemy.
constexpr float kAtCentre = 0.2f;

bool is_own(const Obj& fighter) { return fighter.obj_com()->camp == kOwnCamp; }
float standard_angle(const Obj& fighter) { return is_own(fighter) ? kOwnAngle : kEnemyAngle; }

// A map that has been through the scripts has lost the types in which its numbers travel.
Value as_sent(int id, const Value& value) {
  // Ids without a declared type and values that are not numbers pass through unchanged. A number
  // whose declared type is none of the three named below becomes a signed 32-bit integer.
  const auto declared = Const::PROPERTY_DATA_TYPE.find(id);
  if (declared == Const::PROPERTY_DATA_TYPE.end() || !is_number(value)) return value;
  const std::string& type = declared->second;
  if (type == "float") return value.as<float>();
  if (type == "ulong") return value.as<std::uint64_t>();
  if (type == "uint") return value.as<std::uint32_t>();
  return value.as<std::int32_t>();
}

// Builds a fighter that is complete but not yet placed; `admit` must follow to give it a position
// and hand it to the ObjManager. Throws if the properties do not identify a fighter.
std::shared_ptr<Obj> make_fighter(const FightManager::BornMap& born_map, RunningInstanceBase& instance) {
  FightManager::BornMap properties;
  // All conversions finish before an object is taken from the pool, so a value that fails to
  // convert leaves no half-made fighter behind.
  for (const auto& [id, value] : born_map) properties.set(id, as_sent(id, value));
  std::shared_ptr<Obj> fighter = ReferencePool::Acquire<Obj>();
  fighter->running_instace = instance;
  // A pooled object may carry values from an earlier use, so these are set afresh before
  // on_create.
  fighter->callback = {};
  fighter->owner_id = 0;
  fighter->obj_type = ObjType::OT_FIGHT_BOT;
  fighter->on_create();
  // The id is generated on the client, since no server object stands behind this fighter.
  fighter->obj_com()->obj_id = ObjUtils::gen_client_obj_id();
  for (const auto& [id, value] : properties) fighter->data_COM()->set_property(id, value);
  // Identification reads the properties, so it has to follow the loop above. On failure the object
  // is discarded before the throw, as the caller never receives it.
  if (fighter->identify_fighter()) return fighter;
  ObjManager::Instance()->discard(fighter);
  throw ArgumentError("a fighter needs an owner and a known unit");
}

// Position and angle are set first, so the fighter is already in place when the ObjManager
// receives it.
Handle<Obj> admit(const std::shared_ptr<Obj>& fighter, Vector3 position, float angle) {
  fighter->server_pos_ = position;
  fighter->server_angle_ = angle;
  ObjManager::Instance()->admit(fighter);
  return fighter;
}

// With the centre at x = 10, an own fighter stands at x = 5 and an enemy at x = 15.
Handle<Obj> admit_at_standard_point(const std::shared_ptr<Obj>& fighter, Vector3 centre) {
  const Vector3 offset = (is_own(*fighter) ? Vector3::left : Vector3::right) * kStandardOffset;
  return admit(fighter, centre + offset, standard_angle(*fighter));
}

// Reads an entry that the caller cannot do without; a missing one throws an error naming the id
// instead of yielding a default.
template <class T>
T entry_of(const FightManager::BornMap& born_map, int id) {
  if (const Value* value = born_map.get(id)) return value->as<T>();
  throw ArgumentError("the fighter's map lacks property " + std::to_string(id));
}

}  // namespace

Handle<Obj> FightManager::create_common_fight_obj(const BornMap& born_map, RunningInstanceBase& instance) {
  const Vector3 centre = running_instance->GetCorePos();
  return admit_at_standard_point(make_fighter(born_map, instance), centre);
}

Handle<Obj> FightManager::create_fight_obj_at(const BornMap& born_map, RunningInstanceBase& instance, Vector3 position,
                                              float angle) {
  return admit(make_fighter(born_map, instance), position, angle);
}

// The offset is signed and runs along x whatever the camp: -3 puts the fighter 3 metres to the
// left of the core position. The camp decides only the facing.
Handle<Obj> FightManager::create_preview_fight_obj(const BornMap& born_map, RunningInstanceBase& instance,
                                                   std::string_view /*battle_id*/) {
  const Vector3 offset = Vector3::right * entry_of<float>(born_map, Const::PROPERTY_ID_PREVIEW_POS_X);
  const Vector3 position = running_instance->GetCorePos() + offset;
  const std::shared_ptr<Obj> fighter = make_fighter(born_map, instance);
  // The instance is told the spawn point before the fighter is admitted.
  instance.on_fighter_placed(fighter->obj_com()->camp, position, standard_angle(*fighter));
  return admit(fighter, position, standard_angle(*fighter));
}

Handle<Obj> FightManager::create_robot_fight_obj(const BornMap& born_map, BattleRobotRunningInstance& instance,
                                                 Vector3 pos, float angular) {
  Handle<Obj> fighter = create_fight_obj_at(born_map, instance, pos, angular);
  // The reward and training values come from the own side's map alone; an enemy's map may lack
  // both properties.
  if (is_own(*fighter)) {
    instance.base_reward_value = entry_of<int>(born_map, Const::PROPERTY_ID_ROBOT_DATA);
    instance.property2 = entry_of<int>(born_map, Const::PROPERTY_ID_ROBOT_PROP2);
    instance.update_training_data(static_cast<float>(instance.base_reward_value));
  }
  return fighter;
}

// Makes a fighter for the virtual training instance. Own fighters go to the standard point; an
// enemy is placed relative to the attacker when one is given and stands far enough from the
// centre.
Handle<Obj> FightManager::create_fight_obj(const BornMap& born_map, engine::Node* attacker_transform) {
  const auto training = RunningInstanceManager::Instance()->GetVirtualInstance();
  if (!training) throw StateError("there is no virtual training instance");
  // Read before the fighter is made, so a map without an owner throws with nothing to undo.
  const auto owner = entry_of<std::uint64_t>(born_map, Const::PROPERTY_ID_OWNER);
  const Vector3 centre = running_instance->GetCorePos();
  const std::shared_ptr<Obj> fighter = make_fighter(born_map, *training);
  // `try_remove_old` finds the fighter again through this entry, under the same owner id.
  obj_map_.set(owner, fighter);

  // Without an attacker the vector is zero, its length passes the test below, and the function
  // returns before attacker_transform is dereferenced.
  const Vector3 inwards = attacker_transform ? (centre - attacker_transform->position()).flat() : Vector3::zero;
  if (is_own(*fighter) || inwards.length() <= kAtCentre) return admit_at_standard_point(fighter, centre);
  // The next enemy appears on the attacker's inner side, facing it.
  const float away =
      SettingsExtension::get_func_para_float(setting::func_para::pkg, setting::func_para::VIRTUAL_REBORN_DISTANCE);
  // With the centre at 0, the attacker at x = 8 and a distance of 3, the enemy stands at x = 5 and
  // looks along +x, an angle of 90.
  return admit(fighter, attacker_transform->position() + inwards.normalized() * away,
               Quaternion::look_rotation(-inwards).euler_angles().y);
}

// Takes away the fighter recorded for the map's owner, if there is one. An entry whose object is
// already gone is still erased.
void FightManager::try_remove_old(const BornMap& born_map) {
  const auto owner = entry_of<std::uint64_t>(born_map, Const::PROPERTY_ID_OWNER);
  const Handle<Obj>* entry = obj_map_.get(owner);
  if (!entry) return;
  // A copy, because erasing the entry invalidates the pointer into the map.
  const Handle<Obj> old = *entry;
  obj_map_.erase(owner);
  if (!old) return;
  const std::uint64_t id = old->get_server_id();
  if (const Handle<UnitController> unit = dynamic_cast<UnitController*>(old->fight_entity.get())) {
    // A unit that is already dead must not die a second time. It is then taken out of both lists,
    // so its camp need not be looked up.
    if (!unit->isDead) unit->Die();
    std::erase(playerFighters, unit);
    std::erase(enemyFighters, unit);
  }
  ObjManager::Instance()->remove_obj(id);
}

}  // namespace kest
