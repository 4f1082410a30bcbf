/*
 * Stages fights between units in the running client and records what comes of them. SetUp()
 * diverts outgoing messages into `reports`, and a listener on each added fighter fills `damages`.
 * begin_fight() opens an arena if there is none, adds a fighter to each side and starts the fight;
 * end_fight() takes the arena down so that another can follow. Damage times count from
 * `clock_start_`, which the start of a fight and each cast set anew.
 */
#include "support/fight_test.h"

#include <algorithm>

#include "base/format.h"
#include "base/json.h"
#include "base/text.h"
#include "core/const.h"
#include "core/events/x_event_system.h"
#include "core/instances/running_instance_manager.h"
#include "core/objects/obj_manager.h"
#include "devserver/fighters.h"
#include "engine/assets/instantiate.h"
#include "engine/time.h"
#include "net/protocal_parse.h"
#include "net/protocol/instance_messages.h"
#include "resources/resource_loader.h"
#include "skills/factory/create.h"
#include "skills/model/skill_data.h"
#include "tables/table.h"

namespace kest::test {
namespace {

constexpr float kMeleeOffset = 0.6f;
constexpr double kLoadSeconds = 5;

// An exception also stops helpers that return a value, where the fatal ASSERT macros cannot be
// used.
void expect(const testing::AssertionResult& result, const std::string& what) {
  if (!result) throw StateError(what + ": " + result.message());
}

// `row` with the members of `defaults` that it lacks.
Value with_defaults(const Value& row, const ValueMap& defaults) {
  ValueMap members = row.entries();
  for (const auto& member : defaults) {
    if (json_member(row, member.first.as<std::string_view>()).is_nil()) members.push_back(member);
  }
  return Value(std::move(members));
}

// The sample keeps it in the city, which these tests do not visit.
void load_game_manager() {
  const auto held = std::make_shared<AssetResource>();
  ResourceLoader::Instance()->load_asset_block("Assets/Big_art/Fight/GameManager.prefab", nullptr, *held);
  engine::instantiate(require(held->asset_as<engine::Node>()));
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const Damage& damage) {
  return out << format_text("{0} to {1} at {2:F2} s from slot {3}", damage.amount, damage.to_own ? "own" : "enemy",
                            damage.time, damage.slot);
}

void FightTest::SetUp() {
  start();
  load_game_manager();
  ObjManager::Instance()->player_id = kPlayerId;
  ProtocalConst::SEND = [this](const Value& message) { record_report(message); };
}

// Own fighters are known by the ids that request_fighter() has stored; any other id is reported as
// the enemy's. Messages of other kinds are dropped.
void FightTest::record_report(const Value& message) {
  if (const auto* start = detail::pointer_in<const protocal::PT_INST_START>(message)) {
    reports.push_back(format_text("start {0}", start->instance_id));
  } else if (const auto* health = detail::pointer_in<const protocal::PT_INST_CTRL_PROP_INT>(message)) {
    const bool is_own = std::ranges::count(own_ids_, health->ctrl_id) != 0;
    reports.push_back(format_text("{0} {1}", is_own ? "own" : "enemy", health->val));
  }
}

void FightTest::add_rows(std::string_view table, std::string_view json) {
  ValueMap rows = parse_json(json).entries();
  for (auto& [key, row] : rows) {
    // The key "jab" adds an `Id` of "jab" unless the row has one; a key such as "12" adds nothing.
    if (!parse_number<int>(key.as<std::string_view>())) row = with_defaults(row, {{"Id", key}});
  }
  const std::vector<std::string> tables = setting::Table::names();
  // Checked before the load, so that a misspelt table name stops the test here.
  if (std::ranges::count(tables, table) == 0) throw ArgumentError("there is no table " + std::string(table));
  setting::Table::LoadTableFromJson(table, to_json(Value(std::move(rows))));
}

void FightTest::add_skill(const std::string& id, const std::string& script, const std::string& param,
                          std::string_view columns) {
  // `columns` wins over all of these, even the script and the parameters: {"Priority": 3} keeps
  // its 3 and gains the other six.
  const Value row = with_defaults(parse_json(columns), {{"Name", id},
                                                        {"Script", script},
                                                        {"Param", param},
                                                        {"Action", "attack1"},
                                                        {"Priority", 1},
                                                        {"ForbidMoveTime", 1.5},
                                                        {"Range", "{0,0}"}});
  add_rows("skill_config", to_json(Value(ValueMap{{id, row}})));
}

void FightTest::begin_fight(const Fighter& own_fighter, const Fighter& enemy_fighter, AI ai) {
  // An arena that the test has opened itself is kept, with whatever was arranged in it.
  if (!host) open_arena();
  add_fighter(Side::Own, own_fighter);
  add_fighter(Side::Enemy, enemy_fighter);
  fight().SkipFight();
  fight().StartFight();
  if (ai == AI::Off) fight().StopAI();
  // What was recorded while the arena and the fighters were set up is dropped, and the clock
  // starts only now, so loading does not count towards the times.
  damages.clear();
  reports.clear();
  clock_start_ = engine::Time::precise_now();
}

void FightTest::end_fight() {
  // The id is read from the host, so the host is let go only afterwards. Without an arena only the
  // frames below are run.
  if (host) RunningInstanceManager::Instance()->DestroyInstance(host->instance_id);
  host.reset();
  run_frames(3);
}

void FightTest::open_arena(std::uint64_t instance_id) {
  const auto enter = [instance_id] { RunningInstanceManager::Instance()->ChangeToInstance(instance_id); };
  const auto instances = RunningInstanceManager::Instance();
  host =
      std::dynamic_pointer_cast<BattleRunningInstanceBase>(instances->CreateInstance(instance_id, kArenaScene, enter));
  // The change of instance is handed over as a callback, so frames are run until the new instance
  // is the current one, for at most 5 s of game time, or 250 frames.
  expect(run_until([&] { return host == instances->GetCurrentInstance().get(); }, kLoadSeconds), "no arena");
}

FightManager::BornMap FightTest::born_map(Side side, const Fighter& fighter) {
  const bool is_own = side == Side::Own;
  FightManager::BornMap map = is_own ? devserver::own_fighter() : devserver::enemy_fighter();
  if (is_own) map.set(Const::PROPERTY_ID_OWNER, kPlayerId);
  if (!fighter.unit.empty()) map.set(Const::PROPERTY_ID_UNITNO, fighter.unit);
  for (const int id : {Const::PROPERTY_ID_HP, Const::PROPERTY_ID_CUR_HP}) map.set(id, 1000);
  map.set(Const::PROPERTY_ID_ATK, 101);
  map.set(Const::PROPERTY_ID_SKILLS, devserver::skill_list(fighter.skills));
  map.set(Const::PROPERTY_ID_TALENTS, to_value(fighter.talents));
  // Set last, so that a test can replace any value above, health and skills included.
  for (const auto& [id, value] : fighter.properties) map.set(id, value);
  return map;
}

// Without a position or angle of their own the two stand at -0.6 and 0.6, turned to 90 and 270
// degrees, and so 1.2 m apart.
Handle<Obj> FightTest::request_fighter(Side side, const Fighter& fighter) {
  const bool is_own = side == Side::Own;
  const Vector3 position = at(fighter.x.value_or(is_own ? -kMeleeOffset : kMeleeOffset), fighter.z);
  Handle<Obj> obj =
      fight().create_fight_obj_at(born_map(side, fighter), *host, position, fighter.angle.value_or(is_own ? 90 : 270));
  if (is_own) own_ids_.push_back(obj->get_server_id());
  return obj;
}

UnitController& FightTest::add_fighter(Side side, const Fighter& fighter) {
  const Handle<Obj> obj = request_fighter(side, fighter);
  expect(run_until([&] { return obj->is_model_load_succ(); }, kLoadSeconds), "no fighter model");
  auto& unit = require(obj->get_model()->get<UnitController>());
  // A loaded model does not prove that the unit was set up, so this is checked separately.
  if (!unit.initialized) throw StateError("the fighter could not be set up; see the log");
  (side == Side::Own ? own : enemy) = unit;
  // The side is captured by value because the listener outlives this call. Each fighter gets its
  // own listener, so damage to one is still recorded after `own` or `enemy` has moved on to a
  // later one.
  unit.event_manager().Register(XEvent::OnTakeDamage, [this, side](float amount, ISkillImpacter& source) {
    // To the millisecond, so that equal fights have equal times.
    const auto time = static_cast<float>(round_to_int((engine::Time::precise_now() - clock_start_) * 1000)) / 1000;
    damages.push_back({time, side == Side::Own, amount, source.SlotUID});
  });
  return unit;
}

// Gives a reference to the skill that the unit holds, not a copy, and throws if no skill has this
// id.
SkillData& FightTest::skill_of(const UnitController& unit, std::string_view skill_id) {
  const auto found = std::ranges::find(unit.skills, skill_id, &SkillData::skillId);
  if (found == unit.skills.end()) throw ArgumentError("the fighter has no skill " + std::string(skill_id));
  return **found;
}

bool FightTest::can_cast(UnitController& unit, std::string_view skill_id) {
  // The target is chosen afresh first, so that the conditions are judged with the enemy that is
  // nearest now.
  unit.FindNearestEnemyUnit();
  return skill_of(unit, skill_id).CheckCondition();
}

std::shared_ptr<SkillData> FightTest::cast(UnitController& unit, std::string_view skill_id) {
  // Shared before the activation, so the caller keeps the skill that was cast even if the slot
  // holds another later.
  std::shared_ptr<SkillData> skill = share(skill_of(unit, skill_id));
  // Called for the aim it takes; its answer is ignored.
  can_cast(unit, skill_id);
  // Set before the activation, so that a hit dealt at once has time 0. Earlier entries in
  // `damages` stay, with times from the previous start.
  clock_start_ = engine::Time::precise_now();
  unit.ActivateSkill(*skill);
  return skill;
}

void FightTest::strike(UnitController& attacker, UnitController& victim, std::string_view impact_id) {
  const Quaternion direction = Quaternion::look_rotation((victim.position() - attacker.position()).flat());
  // The attacker needs at least one skill, as its first is passed on as the source of the impact.
  victim.TakeSkillImpact(Create::create_impact(impact_id).value(), direction, *checked_at(attacker.skills, 0));
}

// Rounded to whole frames: 1 s is 50 of them, and 0.005 s is none.
void FightTest::run_seconds(double seconds) { run_frames(round_to_int(seconds / kStep)); }

}  // namespace kest::test
