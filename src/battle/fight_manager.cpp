/*
 * Takes a fight from loaded models through its start to its end. `on_load_model_succ` sets up each
 * fighter and files it under its side, and `check_load_finish` starts the fight as soon as both
 * sides have somebody. Listeners called on the way may end the fight at any step. Such steps
 * therefore compare `endings_` with a copy taken earlier and stop if `FightEnd` has raised it.
 * `FightEnd` removes the units and their objects and resets the state for the next fighters.
 */
#include "battle/fight_manager.h"

#include <algorithm>

#include "base/describe.h"
#include "base/read_only.h"
#include "battle/camera/battle_camera_base.h"
#include "battle/camps.h"
#include "battle/controllers/unit_agent_controller.h"
#include "battle/fighter_properties.h"
#include "battle/flows/battle_flow_base.h"
#include "battle/hosts/robot_running_instance.h"
#include "battle/required_parts.h"
#include "battle/unit/unit_controller.h"
#include "core/events/event_mng.h"
#include "core/events/x_event_system.h"
#include "core/kest_log.h"
#include "core/objects/obj_manager.h"
#include "engine/console.h"
#include "net/protocol/instance_messages.h"
#include "resources/effects/sfx_effect_manager.h"
#include "resources/resource_loader.h"
#include "skills/factory/create.h"
#include "skills/projectiles/projectile_controller.h"
#include "tables/settings_extension.h"

namespace kest {
namespace {

// Reported in place of the health once the death has been shown.
constexpr int kDeathIsOver = -1;

// Null if the side has nobody.
UnitController* first_of(const FightManager::Units& side) {
  // Passes over handles whose unit is gone and units that are not set up, so the result is the
  // earliest loaded of the rest.
  const auto found = std::ranges::find_if(side, [](const auto& unit) { return unit && unit->initialized; });
  return found == side.end() ? nullptr : found->get();
}

// By value, since a call may change the list.
template <class Call>
void for_each(FightManager::Units units, Call call) {
  for (const Handle<UnitController>& unit : units) {
    // An earlier call in the same round may have removed this unit.
    if (unit) call(*unit);
  }
}

// Null both for an unknown collider and for one whose owner has gone.
template <class T>
T* look_up(const std::unordered_map<const engine::Collider*, Handle<T>>& owners, const engine::Collider& collider) {
  const auto found = owners.find(&collider);
  return found == owners.end() ? nullptr : found->second.get();
}

void send_health(std::uint64_t instance_id, std::uint64_t fighter_id, int health) {
  protocal::PT_INST_CTRL_PROP_INT::SEND(instance_id, fighter_id, std::uint16_t{Const::PROPERTY_ID_CUR_HP}, health);
}

}  // namespace

// The instance id is copied, so that a delayed death report does not need the host any more.
FightManager::FightManager(BattleRunningInstanceCommonBase& runningInstance_, std::shared_ptr<BattleFlowBase> flow_)
    : running_instance(runningInstance_), flow(std::move(flow_)), instance_id_(runningInstance_.instance_id) {
  if (flow) flow->register_();
}

UnitController* FightManager::unit_of(const engine::Collider& collider) const {
  return look_up(collider_to_units, collider);
}

ProjectileController* FightManager::projectile_of(const engine::Collider& collider) const {
  return look_up(collider_to_projectile, collider);
}

void FightManager::withdraw(const UnitController& unit) {
  std::erase_if(all_units, [&](const auto& listed) { return listed.get() == &unit; });
  // Searched by owner, since the unit may be entered under several colliders.
  std::erase_if(collider_to_units, [&](const auto& entry) { return entry.second.get() == &unit; });
}

FightManager::Units FightManager::fighters() const {
  Units both = playerFighters;
  both.insert(both.end(), enemyFighters.begin(), enemyFighters.end());
  return both;
}

void FightManager::on_load_model_succ(std::uint64_t obj_id) {
  Obj& obj = *ObjManager::Instance()->get_obj(obj_id);
  obj_ids.push_back(obj_id);
  // Whatever is not in the own camp counts as an enemy.
  if (obj.obj_com()->camp == kOwnCamp) {
    on_my_bot_load_succ(obj);
  } else {
    on_enemy_bot_load_succ(obj);
  }
}

void FightManager::on_my_bot_load_succ(Obj& obj) { join(obj, playerFighters, own_side); }
void FightManager::on_enemy_bot_load_succ(Obj& obj) { join(obj, enemyFighters, enemy_side); }

void FightManager::join(Obj& obj, Units& side, Handle<UnitController>& latest) {
  UnitController* unit = on_load_obj_success(obj);
  // The fight ended during the setup, so the fighter joins no side.
  if (!unit) return;
  latest = unit;
  // Clears out empty handles before the newcomer is added at the end, which keeps the load order.
  std::erase(side, Handle<UnitController>());
  side.push_back(latest);
  check_load_finish(obj);
}

UnitController* FightManager::on_load_obj_success(Obj& obj) {
  auto& unit = required_component<UnitController>(require(obj.get_model()));
  // Refused before any of the unit's fields are changed, so a running fight keeps its fighter
  // intact.
  if (unit.initialized) throw StateError(unit.node().name + " is in a fight already");
  const auto health = static_cast<float>(required_property<int>(obj, Const::PROPERTY_ID_CUR_HP));
  const unsigned endings = endings_;

  unit.begin_new_life();
  obj.fight_entity = unit;
  unit.fightManager = this;
  unit.obj = obj;
  unit.camp = obj.obj_com()->camp;
  unit.unitData = Create::create_unit_data(obj.obj_com()->unit_tdata, obj);
  unit.node().name = unit.unitData.nameID;
  unit.Initial();
  unit.SetHealth(health);
  // `Initial` or `SetHealth` has led to the end of the fight. `FightEnd` could not reach this unit
  // through the two sides, because it enters one only in `join`, so it is removed here.
  if (endings != endings_) unit.OnRemoveObj();
  if (!unit.initialized) return nullptr;

  unit.event_manager().Register(XEvent::OnDie, {this, &FightManager::OnUnitDie});
  unit.agentController->SynchronizePosition(unit.position());
  // Fighters wait without AI, since the other side may still be loading.
  unit.ToggleAI(false);
  return &unit;
}

void FightManager::check_load_finish(Obj& obj) {
  UnitController* own = first_of(playerFighters);
  UnitController* enemy = first_of(enemyFighters);
  // With one own fighter and two enemies, the first to load stops here. The one that completes the
  // pair finds the state `None` and calls `ReadyToFight`, which changes the state, so the third
  // takes the last branch.
  if (!own || !enemy) return;
  ResourceLoader::Instance()->frame_gc();
  if (flow) {
    // The flow must know both sides before it is told to go on; the start is then its own affair.
    flow->set_sides(*own, *enemy);
    flow->ready();
  } else if (is_robot_training(instance_id_)) {
    // Robot training has no wait and no report to the server, and `fightState` is left as it is.
    start_units();
  } else if (fightState == FightState::None) {
    ReadyToFight();
  } else {
    // A latecomer: the server has been told of the start already.
    start_after_wait(Delegate(this, &FightManager::StartFight));
    cast<UnitController>(*obj.fight_entity).ReadyToFight();
  }
}

void FightManager::ReadyToFight() {
  // The timer is set before the state is announced. If a listener ends the fight on that news,
  // `FightEnd` cancels this timer too; the other way round, the start would outlive the fight.
  start_after_wait(Delegate(this, &FightManager::report_and_start));
  ChangeFightState(FightState::ReadyToFight);
}

// The wait counts whole seconds only.
void FightManager::start_after_wait(const Action& start) {
  const float wait = SettingsExtension::get_func_para_float(setting::func_para::pkg, setting::func_para::WAIT_TO_FIGHT);
  // A setting of 2.7 becomes 2 and so 2000 milliseconds; anything from 0 to below 1 means no wait.
  start_timers_.add(truncate_to_int(std::trunc(wait) * 1000.0), start);
}

void FightManager::report_and_start() {
  if (!isSkip) protocal::PT_INST_START::SEND(instance_id_);
  StartFight();
}

void FightManager::StartFight() {
  // Every step below can run listeners. Without the checks, a fight ended by one of them would get
  // an attacker again and be marked as started.
  const unsigned endings = endings_;
  start_units();
  if (endings == endings_) SwitchAttackerCamp();
  if (endings == endings_) ChangeFightState(FightState::FightStart);
}

void FightManager::start_units() {
  for_each(all_units, [](UnitController& unit) { unit.StartFight(); });
}

void FightManager::toggle_ai(bool on) {
  for_each(all_units, [on](UnitController& unit) { unit.ToggleAI(on); });
}

void FightManager::ChangeFightState(FightState state) {
  // Stored before the event goes out, so that listeners who read the field see the new state.
  fightState = state;
  EventMng::dispatch<OnFightStateChange>(static_cast<int>(state));
}

// After the `kNoCamp` that `FightEnd` leaves behind, the first turn goes to the own side; from
// then on the sides alternate.
void FightManager::SwitchAttackerCamp() { ActiveFighters(lastAttackerCamp == kOwnCamp ? kEnemyCamp : kOwnCamp); }

void FightManager::ActiveFighters(int camp) {
  // Naming the same camp again neither resets the markers nor repeats the event.
  if (camp == lastAttackerCamp) return;
  SetFightersActiveSkills(playerFighters, "playerFighters", camp == kOwnCamp);
  SetFightersActiveSkills(enemyFighters, "enemyFighters", camp != kOwnCamp);
  // Set before the event, so that a listener who switches sides starts from the new camp.
  lastAttackerCamp = camp;
  const UnitController* own = first_of(playerFighters);
  if (own && camp == kOwnCamp) own->event_manager().Post(XEvent::OnSwitchAttackerToMe);
}

void FightManager::SetFightersActiveSkills(const Units& fighters, std::string_view desc, bool state) {
  // Only the first usable fighter of a side gets the markers. `StartStageMarker` is raised on both
  // sides, whoever's turn it is.
  if (UnitController* first = first_of(fighters)) {
    first->AllowActiveSkillMarker = state;
    first->StartStageMarker = true;
  } else {
    KestLog::log_format("[FightManager](ActiveFighters) {0} count 0", desc);
  }
}

void FightManager::SetStartStage(bool marker) {
  for_each(fighters(), [marker](UnitController& unit) { unit.StartStageMarker = marker; });
}

void FightManager::ActiveReactSkill(int slot) {
  if (UnitController* own = first_of(playerFighters)) own->ActiveSkillBySlot(slot);
}

bool FightManager::IsPowerOn() const {
  // Without an own fighter the answer is no.
  const UnitController* own = first_of(playerFighters);
  return own && is_switched_on(*own->obj, Const::PROPERTY_ID_SEN);
}

bool FightManager::IsOverloadOn() const {
  const UnitController* own = first_of(playerFighters);
  return own && own->IsOverloadBarShow();
}

void FightManager::SetObjectState(bool state) {
  for_each(fighters(), [state](UnitController& unit) { unit.set_IsUpdate(state); });
  for (const Handle<ProjectileController>& projectile : all_projectiles) {
    if (projectile) projectile->IsUpdate = state;
  }
  if (BattleCameraBase* camera = running_instance->battle_camera_manager.get()) {
    state ? camera->OnFightResume() : camera->OnFightPause();
  }
}

void FightManager::SkipFight() {
  // A start that is still waiting must not follow the skip. `isSkip` stays untouched here, so
  // reports to the server go on, unlike after `OnSkip`.
  start_timers_.cancel_all();
  StopAI();
}

void FightManager::OnSkip() {
  isSkip = true;
  start_timers_.cancel_all();
}

// One death halts the AI of all units, but the fight itself stays open until `FightEnd`.
void FightManager::OnUnitDie(UnitController& /*unit*/) { StopAI(); }

void FightManager::report_health(std::uint64_t id, int health) const {
  const bool is_practice =
      is_virtual_training(instance_id_) || is_skill_preview(instance_id_) || is_robot_training(instance_id_);
  if (!is_practice && !isSkip) send_health(instance_id_, id, health);
}

// The server waits for this report, so it goes out even if the scripts have closed the fight by then.
void FightManager::delay_nofity_server(int delay, std::uint64_t id) {
  // The timer shares ownership of the manager, which thus lives until the report is due. `isSkip`
  // is read only then, so a skip during the delay still silences it.
  death_reports_.add(delay, [self = share(*this), id] {
    if (!self->isSkip) send_health(self->instance_id_, id, kDeathIsOver);
  });
}

void FightManager::FightEnd() {
  const Handle<BattleRunningInstanceCommonBase> host = running_instance;
  // Raised before any listener can run, so that a start or setup that is interrupted by this call
  // notices it. Only the start timers are cancelled; waiting death reports stay.
  ++endings_;
  start_timers_.cancel_all();
  // The units leave while the lists are still filled. The loop works on a copy, so a unit may
  // withdraw itself meanwhile.
  for_each(fighters(), [](UnitController& unit) { engine::guarded([&] { unit.OnRemoveObj(); }); });
  // Back at `None`, the next complete pair goes through `ReadyToFight` again.
  ChangeFightState(FightState::None);
  playerFighters.clear();
  enemyFighters.clear();
  all_units.clear();
  collider_to_units.clear();
  battle_end();
  // Sent after the objects have been removed, and only for hosts of this kind.
  if (auto* ended = dynamic_cast<BattleRunningInstanceBase*>(host.get())) EventMng::dispatch<OnFightEnd>(*ended);
  obj_map_.clear();
  self_map_.clear();
  enemy_map_.clear();
  lastAttackerCamp = kNoCamp;
}

// Goes by the objects' own instance, and so also finds the fighters whose models are still on their way.
void FightManager::battle_end() {
  ObjManager& objects = *ObjManager::Instance();
  for (const auto& [id, obj] : objects.get_obj_map()) {
    const bool is_fighter = obj && obj->obj_type == ObjType::OT_FIGHT_BOT;
    // Other fights' objects share the same map, so the instance has to match as well as the type.
    if (is_fighter && running_instance && obj->running_instace == running_instance.get()) objects.remove_obj(id);
  }
  obj_ids.clear();
}

void FightManager::OnRelease() {
  // Empties the lists that skills search but leaves the two sides alone; death reports still
  // waiting are not cancelled.
  all_units.clear();
  collider_to_units.clear();
  all_projectiles.clear();
  collider_to_projectile.clear();
  start_timers_.cancel_all();
  if (flow) flow->on_destroy();
  SfxEffectManager::Instance()->remove_all_battle_sfx();
}

void FightManager::leave_battle(bool is_enemy) {
  // The side is emptied before the first object is removed, so whatever reacts to a removal
  // already finds nobody there.
  for_each(std::exchange(is_enemy ? enemyFighters : playerFighters, {}), [](const UnitController& unit) {
    if (unit.obj) ObjManager::Instance()->remove_obj(unit.obj->get_server_id());
  });
}

void FightManager::describe(Class<FightManager>& c) {
  KEST_READ_ONLY(c, running_instance, flow, all_units, all_projectiles, obj_ids, fightState, playerFighters,
                 enemyFighters, own_side, enemy_side, lastAttackerCamp);
  KEST_MEMBERS(c, isSkip);
  KEST_OPERATIONS(c, get_own_side, get_enemy_side, create_common_fight_obj, create_preview_fight_obj,
                  create_robot_fight_obj, try_remove_old, try_remove_map, fill_self_map, fill_enemy_map,
                  IsVirtualRunning, on_load_model_succ, on_my_bot_load_succ, on_enemy_bot_load_succ,
                  on_load_obj_success, check_load_finish, ReadyToFight, StartFight, StartAI, StopAI, ChangeFightState,
                  SwitchAttackerCamp, ActiveFighters, SetFightersActiveSkills, SetStartStage, ActiveReactSkill,
                  IsPowerOn, IsOverloadOn, Pause, Resume, SetObjectState, SkipFight, OnSkip, OnUnitDie, LogFightEnd,
                  delay_nofity_server, delete_notify_timer, FightEnd, OnRelease, battle_end, leave_battle);
  // Registered apart from the others because its last argument, the attacker's node, may be left
  // out and is then null.
  c.operation("create_fight_obj", &FightManager::create_fight_obj).defaults(nullptr);
}

}  // namespace kest
