// Runs one fight: sets up each fighter whose model has loaded, starts the fight once both sides are there, keeps the
// lists that skills search, and pauses, skips and ends it. It never judges the winner; the scripts do.
// Its battle host owns it. The fighters that it makes itself are in fighter_creators.cpp.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/enum.h"
#include "base/math.h"
#include "base/ordered_map.h"
#include "battle/fight_timers.h"

namespace kest::engine {
class Collider;
class Node;
}  // namespace kest::engine

namespace kest {

class BattleFlowBase;
class BattleRunningInstanceCommonBase;
class BattleRobotRunningInstance;
class Obj;
class ProjectileController;
class RunningInstanceBase;
class UnitController;

class FightManager : public Object {
 public:
  KEST_MEMBER_ENUM(FightState, std::int32_t, None, ReadyToFight, FightStart);
  using Units = std::vector<Handle<UnitController>>;
  // A fighter's server properties by id.
  using BornMap = OrderedMap<std::int32_t, Value>;

  explicit FightManager(BattleRunningInstanceCommonBase& runningInstance_, std::shared_ptr<BattleFlowBase> flow_ = {});

  const Handle<BattleRunningInstanceCommonBase> running_instance;
  const std::shared_ptr<BattleFlowBase> flow;  // null in a plain fight

  // The living units and the live projectiles; they enter and leave these by themselves.
  Units all_units;
  std::unordered_map<const engine::Collider*, Handle<UnitController>> collider_to_units;
  std::vector<Handle<ProjectileController>> all_projectiles;
  std::unordered_map<const engine::Collider*, Handle<ProjectileController>> collider_to_projectile;

  std::vector<std::uint64_t> obj_ids;  // of the fighters that have loaded
  FightState fightState = FightState::None;
  Units playerFighters, enemyFighters;          // in load order, the dead included
  Handle<UnitController> own_side, enemy_side;  // the last to load
  bool isSkip = false;                          // nothing is reported to the server while set
  int lastAttackerCamp = 0;                     // a Const::ECamp

  std::uint64_t instance_id() const { return instance_id_; }
  Handle<UnitController> get_own_side() const { return own_side; }
  Handle<UnitController> get_enemy_side() const { return enemy_side; }
  // Null for a collider that is not in this fight.
  UnitController* unit_of(const engine::Collider& collider) const;
  ProjectileController* projectile_of(const engine::Collider& collider) const;
  // Takes the unit out of `all_units` and `collider_to_units`.
  void withdraw(const UnitController& unit);

  // Fighters that do not come as the server's scene objects: at the side's standard point, or at a given one.
  Handle<Obj> create_common_fight_obj(const BornMap& born_map, RunningInstanceBase& instance);
  Handle<Obj> create_fight_obj_at(const BornMap& born_map, RunningInstanceBase& instance, Vector3 position,
                                  float angle);
  Handle<Obj> create_preview_fight_obj(const BornMap& born_map, RunningInstanceBase& instance,
                                       std::string_view battle_id);
  Handle<Obj> create_robot_fight_obj(const BornMap& born_map, BattleRobotRunningInstance& instance, Vector3 pos,
                                     float angular);

  // Virtual training keeps one fighter for each owner.
  Handle<Obj> create_fight_obj(const BornMap& born_map, engine::Node* attacker_transform);
  void try_remove_old(const BornMap& born_map);
  void try_remove_map(std::uint64_t owner_id) { obj_map_.erase(owner_id); }
  void fill_self_map(BornMap temp_map) { self_map_ = std::move(temp_map); }
  void fill_enemy_map(BornMap temp_map) { enemy_map_ = std::move(temp_map); }
  bool IsVirtualRunning() const { return !self_map_.empty() || !enemy_map_.empty(); }

  // From a loaded model to the start of the fight.
  void on_load_model_succ(std::uint64_t obj_id);
  void on_my_bot_load_succ(Obj& obj);
  void on_enemy_bot_load_succ(Obj& obj);
  // Null if a listener has ended the fight meanwhile.
  UnitController* on_load_obj_success(Obj& obj);
  void check_load_finish(Obj& obj);
  void ReadyToFight();
  void StartFight();
  void StartAI() { toggle_ai(true); }
  void StopAI() { toggle_ai(false); }
  void ChangeFightState(FightState state);

  // Which side may use active skills, and what the scripts ask about the first own fighter.
  void SwitchAttackerCamp();
  void ActiveFighters(int camp);
  void SetFightersActiveSkills(const Units& fighters, std::string_view desc, bool state);
  void SetStartStage(bool marker);
  void ActiveReactSkill(int slot);
  bool IsPowerOn() const;
  bool IsOverloadOn() const;

  void Pause() { SetObjectState(false); }
  void Resume() { SetObjectState(true); }
  void SetObjectState(bool state);
  void SkipFight();
  void OnSkip();

  void OnUnitDie(UnitController& unit);
  void LogFightEnd(bool /*is_win*/) {}
  // Training fights and previews are nothing to the server.
  void report_health(std::uint64_t id, int health) const;
  // Reports the death of object `id` after `delay` milliseconds of game time.
  void delay_nofity_server(int delay, std::uint64_t id);
  void delete_notify_timer() { death_reports_.cancel_latest(); }

  // The manager can take new fighters after these; only its flow is finished by `OnRelease`.
  void FightEnd();
  void OnRelease();
  void battle_end();
  void leave_battle(bool is_enemy);
  // Own fighters first. A copy, so that a callee may end the fight.
  Units fighters() const;

  static void describe(Class<FightManager>& c);

 private:
  void join(Obj& obj, Units& side, Handle<UnitController>& latest);
  void start_after_wait(const Action& start);
  void report_and_start();
  void start_units();
  void toggle_ai(bool on);

  std::uint64_t instance_id_;
  unsigned endings_ = 0;  // tells whether a listener has ended the fight
  FightTimers start_timers_;
  FightTimers death_reports_;
  BornMap self_map_, enemy_map_;
  OrderedMap<std::uint64_t, Handle<Obj>> obj_map_;
};

}  // namespace kest
