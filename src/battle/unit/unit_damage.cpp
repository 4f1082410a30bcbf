// UnitController: impacts, damage and health. Any event or hook here may end the fight, hence the many checks.
#include <algorithm>
#include <cmath>

#include "base/format.h"
#include "battle/camera/battle_camera_base.h"
#include "battle/camps.h"
#include "battle/fight_manager.h"
#include "battle/fighter_properties.h"
#include "battle/flows/battle_flow_base.h"
#include "battle/global_controller.h"
#include "battle/hosts/battle_running_instance.h"
#include "battle/unit/unit_controller.h"
#include "core/events/event_mng.h"
#include "core/events/x_event_system.h"
#include "core/geometry/vector_extensions.h"
#include "core/objects/obj.h"
#include "engine/console.h"
#include "engine/random.h"
#include "host/lua/lua_env_manager.h"
#include "host/lua/lua_ui_manager.h"
#include "resources/audio/audio_manager.h"
#include "resources/effects/sfx_effect_manager.h"
#include "resources/hud/hud_font_chunk.h"
#include "skills/model/parameters.h"
#include "skills/model/skill_data.h"
#include "skills/states/states.h"
#include "skills/stats/stats.h"
#include "tables/fight_tables.h"

namespace kest {
namespace {

// A unit blocks this often, in percent, when its block stat outclasses the attacker's by the factor and the margin.
constexpr int kBlockChance = 21;
// The victim's block must exceed the attacker's times the factor plus the margin: against 1000 it
// has to be above 1200, against 0 above 100.
constexpr float kBlockFactor = 1.1f;
constexpr float kBlockMargin = 100;

// A source whose creator has left the fight deals nothing; a creator who is merely dead still counts.
bool has_attacker(const ISkillImpacter& source) { return source.Creater && source.Creater->initialized; }

// The skill in the source's slot. Null if the source deals nothing, or, with an error logged, if there is no such slot.
std::shared_ptr<SkillData> skill_behind(const ISkillImpacter& source) {
  if (!has_attacker(source)) return nullptr;
  const UnitController& attacker = *source.Creater;
  if (source.SlotUID >= 0 && source.SlotUID < std::ssize(attacker.skills)) {
    // Shared ownership lets TakeDamage go on using the skill even if a script empties the
    // attacker's list meanwhile.
    return attacker.skills[static_cast<std::size_t>(source.SlotUID)];
  }
  engine::Console::error(format_text("[{0}] has no skill in slot {1}", attacker.unitData.nameID, source.SlotUID));
  return nullptr;
}

float raw_damage(UnitController& attacker, UnitController& victim, const SkillData& skill) {
  const ValueList results =
      LuaEnvManager::Global().call("SkillSystem.CalculateResult", attacker, victim, skill.formula, skill.append_damage);
  // Both results must be numbers, though only the first becomes the damage.
  if (results.size() < 2 || !is_number(results[0]) || !is_number(results[1])) {
    throw ScriptError("SkillSystem.CalculateResult must return two numbers");
  }
  return results[0].as<float>();
}

// By index, since a hook may add or remove hooks.
float through(const std::vector<DamageHook>& hooks, float damage, ISkillImpacter& source) {
  for (std::size_t i = 0; i < hooks.size(); ++i) damage = hooks[i](damage, source);
  return damage;
}

// Whole, and at least 1.
float final_damage(float damage, const UnitController& attacker, const UnitController& victim, ISkillImpacter& source) {
  // The order matters: the attacker's hooks come first, then the victim's, then both multipliers,
  // and absorption last, so that it sees the scaled figure. With multipliers 1.5 and 0.5, 100
  // becomes 75, and a hook absorbing 30 leaves 45.
  damage = through(attacker.OnDoDamageMultiplier, damage, source);
  damage = through(victim.OnTakeDamageMultiplier, damage, source);
  damage = damage * attacker.doDamageMultiplier->value * victim.takeDamageMultiplier->value;
  damage = std::floor(through(victim.OnDamageAbsorb, damage, source));
  // A fully absorbed hit still costs 1. NaN fails the comparison too and also gives 1.
  return damage >= 1 ? damage : 1;
}

void show_number(UnitController& unit, std::string text, Color color, int font_size, int robot_id) {
  const HudFontChunk chunk{.uc = unit,
                           .attach_point = AttachPointEnum::Chest,
                           .desc = std::move(text),
                           .color = color,
                           .move_speed = 200,
                           .fade_time = 0.3f,
                           .fade_speed = 1.5f,
                           .font_size = font_size,
                           .robot_id = robot_id};
  // The hit counts even if the scripts fail to show it.
  engine::guarded([&] { LuaUIManager::Instance()->show_hud_font(chunk); });
}

void show_robot_reward(UnitController& victim, const Obj& robot, float impact_share) {
  // The reward shrinks with the hit's share: properties of 0.5 and 40 with a share of 0.25 show
  // +5.
  const float reward = required_property<float>(robot, Const::PROPERTY_ID_ROBOT_SDR) *
                       static_cast<float>(required_property<int>(robot, Const::PROPERTY_ID_ROBOT_PROP1)) * impact_share;
  const int robot_id = required_property<int>(robot, Const::PROPERTY_ID_ROBOT_ID);
  show_number(victim, format_text("+{0:f0}", reward), Color::white, 35, robot_id);
}

}  // namespace

// Takes one hit through its steps in order: the event before it, buff, push, stagger or block,
// effects, damage, style, and the events after it. The checks are repeated between them because a
// script run by one step may clear either fighter.
void UnitController::TakeSkillImpact(const ImpactParameter& impact, Quaternion impactRotation,
                                     ISkillImpacter& Impacter) {
  if (!initialized || !skill_behind(Impacter)) return;
  // Keeps the source alive through the scripts run below, and lets LastImpacter hold on to it
  // afterwards.
  const std::shared_ptr<ISkillImpacter> source = share(Impacter);
  const auto goes_on = [&] { return initialized && has_attacker(Impacter); };

  event_manager().Post(XEvent::OnBeforeTakeImpact, impact, impactRotation, Impacter);
  // Read after the event, so a listener can still grant invincibility for this very hit.
  if (!goes_on() || isInvincible->value) return;
  AudioManager::Instance()->player_fighting_audio(impact.hitAudio);
  LastImpacter = source;
  AddBuff(impact.buff, &Impacter);
  if (!goes_on()) return;
  Push(impactRotation, impact.push, &Impacter);
  // A tie breaks the armour: level 2 withstands an attack of 1 but not of 2.
  if (impact.toughnessAttack >= SuperArmorLevel->value) stagger_or_block(impact, impactRotation, Impacter);
  if (!goes_on()) return;
  show_impact(impact, Impacter);

  // A faulty formula ends this impact, not the attacker's timeline.
  UnitController& attacker = *Impacter.Creater;
  const bool taken =
      engine::guarded([&] { TakeDamage(impact.damagePct, Impacter, IsEnemy() ? attacker.CurStyle : nullptr); });
  if (!taken || !goes_on()) return;
  // Style belongs to the local player's side: hitting an enemy earns it for the attacker, being
  // hit costs the victim.
  if (IsEnemy()) {
    attacker.AddStyleValue(impact, attacker.IsSkillStyleCD(Impacter.SlotUID), Impacter);
  } else {
    DecStyleValue(impact, Impacter);
  }
  // Each side is tested by itself, since the steps above or the first of these events may have
  // cleared one and not the other.
  if (attacker.initialized) attacker.event_manager().Post(XEvent::OnDoImpact, Impacter);
  if (initialized) event_manager().Post(XEvent::OnTakeImpact, Impacter);
}

void UnitController::Push(Quaternion direction, const PushParameter& push, ISkillImpacter* /*impacter*/) {
  if (isDead || push.distance == 0) return;
  // Hands over the global friction, by which the unit really slows, so that the start speed fits
  // the distance asked for.
  AddVelocityByDistance(QuaternionExtension::RemoveX(direction), push.distance, GlobalController::GROUND_FRICTION);
}

void UnitController::stagger_or_block(const ImpactParameter& impact, Quaternion direction, ISkillImpacter& impacter) {
  const bool lucky = engine::Random::range(0, 100) < kBlockChance;
  const bool outclasses = block->value > impacter.Creater->block->value * kBlockFactor + kBlockMargin;
  const bool from_skill = dynamic_cast<const SkillData*>(&impacter) != nullptr;
  // A unit already in its block state needs neither luck nor a better stat, and the source need
  // not be a skill. An unstop impact gets past any block. Blocking replaces only Hit and Blow; the
  // push has already been applied and TakeDamage still follows.
  if (!impact.unstop && (is_in<BlockState>() || (outclasses && from_skill && lucky))) {
    Block();
  } else {
    Hit(direction, impact.hit, &impacter);
    Blow(direction, impact.blow, &impacter);
  }
  RstSkillAIType();
}

void UnitController::show_impact(const ImpactParameter& impact, ISkillImpacter& impacter) {
  SfxEffectManager& effects = *SfxEffectManager::Instance();
  // A training fight never ends, and this list would grow with it.
  std::erase_if(hitSfxIDs, [&](std::uint64_t id) { return !effects.get_sfx(id); });
  const EffectParameter& effect = impact.hitEffect;
  hitSfxIDs.push_back(effects.create_battle_sfx(host(), effect.visualEffectName, attachPoints.Get(effect.attachTo)));

  // The freeze also reaches the caster when the source is a skill.
  if (!is_robot_training(fightManager->instance_id())) FrameLock(impact.frameLock, &impacter);
  if (BattleCameraBase* camera = host().battle_camera_manager.get()) camera->Shake(impact.cameraShake);
}

// Returns 0 when the hit is refused. In the two training modes it returns the computed damage
// although health stays as it was.
float UnitController::TakeDamage(float impactPct, ISkillImpacter& Impacter, Style styleCfg) {
  if (!initialized) return 0;
  const std::shared_ptr<SkillData> skill = skill_behind(Impacter);
  if (!skill) return 0;
  const std::shared_ptr<ISkillImpacter> source = share(Impacter);
  UnitController& attacker = *Impacter.Creater;
  // Read now, because the events below may end the fight before the id is needed again.
  const std::uint64_t instance_id = fightManager->instance_id();

  if (is_robot_training(instance_id)) show_robot_reward(*this, *attacker.obj, impactPct);
  // Tested again because showing the reward runs scripts. A fight without a flow allows damage.
  if (!can_act() || (fightManager->flow && !fightManager->flow->is_take_damage())) return 0;

  // A raw 200 with an impactPct of 0.5 gives 100, and a style Buff of 0.2 makes that 120 before
  // the hooks.
  float damage = raw_damage(attacker, *this, *skill) * impactPct;
  if (styleCfg) damage *= 1 + styleCfg->Buff;
  damage = final_damage(damage, attacker, *this, Impacter);

  // Both events go out before the health changes, so listeners still read the old curHealth.
  if (attacker.initialized) attacker.event_manager().Post(XEvent::OnDoDamage, damage, Impacter);
  if (initialized) event_manager().Post(XEvent::OnTakeDamage, damage, Impacter);
  if (!is_virtual_training(instance_id) && !is_robot_training(instance_id)) {
    SetHealth(curHealth - damage, &attacker);
    if (initialized) show_number(*this, format_text("-{0:f0}", damage), {1, 0, 0, 1}, 90, 0);
  }
  return damage;
}

void UnitController::SetHealth(float amount, UnitController* setter) {
  if (!initialized) return;
  // Keeps health between 0 and the maximum, whatever the caller subtracts or adds.
  curHealth = amount > 0 ? std::min(amount, maxHealth->value) : 0;
  const float fraction = curHealth / maxHealth->value;
  // Rounded down, so 5 of 1000 reads as 0 percent on a living unit. Test curHealth for death, as
  // the last line does.
  curHealthPerent = std::floor(fraction * 100);
  // Fetched before the events, after which obj may be gone.
  const std::uint64_t id = obj->get_server_id();
  event_manager().Post(XEvent::OnHealthPercentChange, fraction);
  EventMng::dispatch<OnHPChange>(id, fraction, round_to_int(curHealth), round_to_int(maxHealth->value));
  if (!initialized) return;
  // Rounds down where the event above rounds to the nearest: 99.6 is reported as 99 but dispatched
  // as 100.
  fightManager->report_health(id, floor_to_int(curHealth));
  // Comes last, so the zero has been announced and reported before the unit dies.
  if (curHealth <= 0) Die(setter);
}

}  // namespace kest
