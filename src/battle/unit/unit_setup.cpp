// UnitController: set-up, the phases of the fight, the frame, and clearing.

#include "base/scope_exit.h"
#include "battle/camps.h"
#include "battle/controllers/unit_agent_controller.h"
#include "battle/controllers/unit_ai_controller.h"
#include "battle/controllers/unit_animation_controller.h"
#include "battle/controllers/unit_collider_controller.h"
#include "battle/controllers/unit_motion_controllers.h"
#include "battle/controllers/unit_weapon_controller.h"
#include "battle/fight_manager.h"
#include "battle/fighter_properties.h"
#include "battle/flows/battle_flow_base.h"
#include "battle/hosts/battle_running_instance.h"
#include "battle/required_parts.h"
#include "battle/unit/unit_controller.h"
#include "core/events/event_mng.h"
#include "core/events/x_event_system.h"
#include "core/objects/obj.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "resources/effects/sfx_effect_manager.h"
#include "skills/buffs/buff_data.h"
#include "skills/factory/create.h"
#include "skills/model/skill_data.h"
#include "skills/states/states.h"
#include "skills/stats/stats.h"

namespace kest {

// Gives every stat, flag and meter an object before Initial runs, so they can be read on a unit
// that is not set up yet. These meters have no callbacks; RenewUnitAttribute and reset_style_meter
// replace them with ones that do.
UnitController::UnitController() {
  build_stats();
  build_flags();
  curPower = std::make_shared<FloatValue>();
  curOverloadValue = std::make_shared<FloatValue>();
  curOverloadChunk = std::make_shared<FloatValue>();
  styleValue = std::make_shared<FloatValue>();
}

XEventSystem& UnitController::event_manager() const { return require(obj->event_manager()); }
BattleRunningInstanceCommonBase& UnitController::host() const { return *fightManager->running_instance; }

void UnitController::Initial() {
  // Thrown before the guard below exists, so a mistaken second call does not pull the running
  // fighter out of the fight.
  if (initialized) throw StateError(node().name + " is set up already");
  // Half a fighter must not stay in the fight as a target.
  ScopeExit abandon([this] { leave_fight(); });
  const bool is_own_robot = camp == kOwnCamp && is_robot_training(fightManager->instance_id());
  const int robot_percent = is_own_robot ? required_property<int>(*obj, Const::PROPERTY_ID_ROBOT_PROP2) : 0;

  fightManager->all_units.emplace_back(this);
  forget_previous_fighter();
  // The order matters from here on: skills are made with the animation controller, the stats must
  // be renewed before skills and talents work on them, and the AI stays off until StartFight.
  bind_controllers();
  load_server_skills();
  RenewUnitAttribute();
  InitSkillList();
  add_talents();
  ToggleAI(false);

  EventMng::dispatch<OnUnitShowInterface>(*this);
  EventMng::dispatch<OnInitial>(*this);
  // Handlers of the two events above may have ended the fight or withdrawn this unit. Returning
  // here leaves the guard armed, so leave_fight undoes the set-up.
  const bool fight_goes_on = fightManager && fightManager->unit_of(*colliderController->collider);
  if (!fight_goes_on) return;

  abandon.dismiss();
  initialized = true;
  Born();
  // The property is a percentage: 80 becomes a factor of 0.8.
  if (is_own_robot) robot_acce_factor = static_cast<float>(robot_percent) / 100;
}

// The object can serve one fighter after another, so whatever the last one left must go.
// nextPosition is taken from where the unit stands now, or the first frame would start from the
// old place.
void UnitController::forget_previous_fighter() {
  isDead = false;
  isUpdate = true;
  AllowActiveSkillMarker = StartStageMarker = false;
  frameLockTimer.reset();
  UnlockAim();
  nearestEnemy.reset();
  nearestEnemyInMeleeRange = false;
  nextPosition = position();
  curVelocity = {};
  curMoveSpeed = 0;
  is_flying = false;
  reset_style_meter();
}

void UnitController::bind_controllers() {
  colliderController = required_component<UnitColliderController>(node());
  colliderController->Initial(*this);
  // Lets the fight find the unit by its collider; Initial uses this entry to check that the unit
  // is still in the fight.
  fightManager->collider_to_units[colliderController->collider.get()] = this;

  agentController = required_component<UnitAgentController>(node());
  agentController->Initial();
  weaponController = required_component<UnitWeaponController>(node());
  weaponController->Initial();
  animationController = required_component<UnitAnimationController>(node());
  animationController->Initial();
  animationController->DirectPlay("idle");

  linearMotionController = required_component<UnitLinearMotionController>(node());
  linearMotionController->Initial(*this);
  // Added to the node when it has none, and the AI below may be absent altogether, unlike the
  // other controllers, which are required.
  followController = node().get_or_add<UnitFollowController>();
  followController->Initial(*this);
  unitAIController = node().get<UnitAIController>();
  if (unitAIController) unitAIController->Initial();
}

void UnitController::add_talents() {
  for (const std::string& id : required_property<std::vector<std::string>>(*obj, Const::PROPERTY_ID_TALENTS)) {
    // No impacter is passed, so the unit itself counts as the creator, with slot 0.
    AddBuff(Create::create_buff(id));
  }
}

void UnitController::ToggleAI(bool isOn) {
  if (unitAIController) unitAIController->set_enabled(isOn);
}

void UnitController::ReadyToFight() { Born(); }

void UnitController::StartFight() {
  ToggleAI(true);
  Idle();
}

// Stops the frame update and the animator together, so that a halted unit does not go on playing
// its motion. Before bind_controllers there is no animator to switch.
void UnitController::set_IsUpdate(bool update) {
  isUpdate = update;
  if (animationController && animationController->animator) animationController->animator->set_enabled(update);
}

bool UnitController::IsOverloadBarShow() const { return is_switched_on(*obj, Const::PROPERTY_ID_SOL); }

// Motion is settled in stages: physics, skills and the state may move nextPosition, the two
// collision steps correct it, and PositionUpdate alone hands the result to the node and the agent.
// Committing earlier would show positions inside other bodies.
void UnitController::on_update() {
  if (!initialized || !isUpdate) return;
  FightEntity::on_update();
  StyleAttenuationUpdate();
  PhysicsUpdate();
  update_skills_and_buffs();
  if (const auto state = CurState) state->OnUpdate();
  // A skill, a buff or the state may have cleared the unit during this frame, and a cleared unit
  // must not be moved any more.
  if (!initialized) return;
  UnitCollisionUpdate();
  GroundCollisionUpdate();
  PositionUpdate();
}

// Starts the next round with the same fighter: the skill objects and stats stay, and only their
// round state is reset. It needs the fight's flow for the starting place and angle.
void UnitController::ReBattle() {
  if (!initialized) return;
  const BattleFlowBase& flow = require(fightManager->flow);
  WarpPosition(IsEnemy() ? flow.enemy_server_pos : flow.own_server_pos);
  obj->set_angle(IsEnemy() ? flow.enemy_angle : flow.own_angle);
  Idle();
  remove_buffs();
  for (const auto& skill : skills) {
    skill->isBloodSkillUsed = skill->isUsed = false;
    skill->skillState = SkillState::Ready;
  }
  skillRunning.clear();
  drop_hooks_motions_and_style();
  ResetConsumeToMax();
}

void UnitController::Clear() {
  // The flag is dropped first, so a call that comes back here while the state is being left does
  // nothing.
  if (!std::exchange(initialized, false)) return;
  // The state is left while stats, skills and controllers are still there for it to use.
  switch_state(nullptr);
  leave_fight();
  if (obj) event_manager().Post(XEvent::OnUnitClear, *this);
}

// Also runs when Initial fails halfway, hence the tests for controllers that may not be bound yet.
// The buffs go first, because removing them may need the stats that are cleared below.
void UnitController::leave_fight() {
  remove_buffs();
  stop_all_routines();
  enumToFloatStats.clear();
  enumToIntStats.clear();
  enumToBoolStats.clear();
  LastImpacter.reset();
  skills.clear();
  skillRunning.clear();
  unitData.skillList.clear();
  drop_hooks_motions_and_style();
  if (fightManager) fightManager->withdraw(*this);
  if (weaponController) weaponController->DestroyCurrentWeapon();
  StartStageMarker = AllowActiveSkillMarker = false;
  EventMng::dispatch<OnUnitRemoveInterface>(*this);
}

void UnitController::drop_hooks_motions_and_style() {
  OnDoDamageMultiplier.clear();
  OnTakeDamageMultiplier.clear();
  OnDamageAbsorb.clear();
  if (followController) followController->Stop();
  if (linearMotionController) linearMotionController->Stop();
  // Set directly, without UpdateStyle, so no style change is dispatched.
  CurStyle = lastStyle = nullptr;
}

void UnitController::OnRemoveObj() {
  Clear();
  // The ids are taken out of the member before the loop, so a repeated call finds none left to
  // remove.
  for (const std::uint64_t id : std::exchange(hitSfxIDs, {})) SfxEffectManager::Instance()->remove_obj(id);
}

// The model has gone back to its pool: whoever still knows this fighter must not meet the next one.
void UnitController::on_disable() {
  // A unit that is still initialized keeps its identity, so disabling its model in the middle of a
  // fight does not cut off those who refer to it.
  if (!initialized) begin_new_life();
}

}  // namespace kest
