// UnitController: stats, flags, and the power, overload and style meters.
#include <limits>

#include "battle/camps.h"
#include "battle/controllers/unit_animation_controller.h"
#include "battle/controllers/unit_collider_controller.h"
#include "battle/fight_manager.h"
#include "battle/fighter_properties.h"
#include "battle/hosts/battle_running_instance.h"
#include "battle/unit/unit_controller.h"
#include "core/events/event_mng.h"
#include "core/events/x_event_system.h"
#include "engine/time.h"
#include "skills/model/parameters.h"
#include "skills/model/skill_data.h"
#include "skills/states/states.h"
#include "skills/stats/stats.h"
#include "tables/settings_extension.h"

namespace kest {
namespace {

float parameter(std::string_view name) { return SettingsExtension::get_func_para_float(setting::func_para::pkg, name); }

// What an impact is worth to the style meters: its share of the style value of the skill behind it.
float style_worth(const ImpactParameter& impact, const setting::SkillConfigRow& row) {
  // A damagePct of 0.5 on a skill with a StyleValue of 40 is worth 20. AddStyleValue and
  // DecStyleValue both start from this amount and scale it differently.
  return impact.damagePct * static_cast<float>(row.StyleValue);
}

// Creater is dereferenced here without a test, so both callers return early when it is null. The
// row comes from whatever now sits in the creator's slot, which after ActivateSkill is the fresh
// copy rather than the object in use.
const setting::SkillConfigRow& row_of(const ISkillImpacter& impacter) {
  return require(checked_at(impacter.Creater->skills, impacter.SlotUID)->table_data);
}

}  // namespace

// Runs in the constructor and again in RenewUnitAttribute. Each run makes new stat objects, so
// modifiers and OnChange hooks on the earlier ones are left behind, and a pointer kept from before
// no longer reaches the unit's current stat.
void UnitController::build_stats() {
  const auto stat = [this](FloatStatsEnum key, float base, float min, float max = kInfinity) {
    // The assignment yields the map's entry, so the member and the map share one object and a
    // change through either is seen by both.
    return enumToFloatStats[key] = std::make_shared<FloatStats>(base, min, max);
  };
  using Key = FloatStatsEnum;
  timeScale = stat(Key::TimeScale, 1, 0, kMaxTimeScale);
  maxHealth = stat(Key::MaxHealth, unitData.maxHealth, 1);
  maxEnergy = stat(Key::MaxPower, unitData.maxEnergy, 1);
  maxHpCount = stat(Key::MaxHpCount, static_cast<float>(unitData.hpCount), 1);
  block = stat(Key::Block, static_cast<float>(unitData.block), 0);
  PhysicalDamage = stat(Key::PhysicalDamage, unitData.PhysicalDamage, 1);
  PhysicalDefence = stat(Key::PhysicalDefence, unitData.PhysicalDefence, 1);
  // Both start at 0, and RenewUnitAttribute then adds the unit's own amounts as modifiers with the
  // unit as their source.
  PhysicalInc = stat(Key::PhysicalInc, 0, 0);
  PhysicalDec = stat(Key::PhysicalDec, 0, 0);
  maxMoveSpeed = stat(Key::MoveSpeed, unitData.maxMoveSpeed, 1);
  moveAcceleration = stat(Key::Acceleration, unitData.moveAcceleration, 1);
  angularSpeed = stat(Key::AngularSpeed, unitData.moveAngularSpeed, 1);
  skillCastSpeed = stat(Key::SkillCastSpeed, 1, 0);
  takeDamageMultiplier = stat(Key::TakeDamageMultiplier, 1, 0);
  doDamageMultiplier = stat(Key::DoDamageMultiplier, 1, 0);
  styleDecFactor = stat(Key::StyleDecFactor, 1, 0, 1);
  SuperArmorLevel = std::make_shared<IntStats>(0, 0, std::numeric_limits<std::int32_t>::max());
  enumToIntStats[IntStatsEnum::SuperArmorLevel] = SuperArmorLevel;
}

void UnitController::build_flags() {
  const auto flag = [this](BoolStatsEnum key) { return enumToBoolStats[key] = std::make_shared<BoolStats>(); };
  using Key = BoolStatsEnum;
  isIgnorHit = flag(Key::IsIgnorHit);
  isInvincible = flag(Key::IsInvincible);
  isInvincibleToProjectile = flag(Key::IsInvincibleToProjectile);
  isIgnorUnitCollision = flag(Key::IsIgnorUnitCollision);
  isStun = flag(Key::IsStun);
  isDodgeProjectile = flag(Key::IsStopDodgeProjectile);
}

// Needs the animation controller, so Initial calls it after bind_controllers. The stats must be
// rebuilt before the meters, because the power meter takes its ceiling from maxEnergy.
void UnitController::RenewUnitAttribute() {
  const auto power = static_cast<float>(required_property<int>(*obj, Const::PROPERTY_ID_CUR_ENERGY));
  build_stats();
  build_flags();
  PhysicalInc->Add(unitData.physicalInc, *this);
  PhysicalDec->Add(unitData.physicalDec, *this);
  // The hooks belong to the stat objects that build_stats has just replaced, so they have to be
  // set again on every renewal.
  timeScale->OnChange = {this, &UnitController::on_time_scale_change};
  skillCastSpeed->OnChange = {this, &UnitController::on_cast_speed_change};
  isInvincible->OnChange = {this, &UnitController::on_invincible_change};
  isStun->OnChange = {this, &UnitController::on_stun_change};

  const auto meter = [this](float value, float max, void (UnitController::*on_change)(float, float)) {
    return std::make_shared<FloatValue>(value, 0.0f, max, FloatValue::Callback(this, on_change));
  };
  // The ceiling is handed over as a number: the meter gets the value maxEnergy has at this moment,
  // not the stat itself.
  curPower = meter(power, maxEnergy->value, &UnitController::OnPowerChange);
  curOverloadValue =
      meter(0, parameter(setting::func_para::OVERLOAD_VALUE_MAX), &UnitController::OnOverloadValueChange);
  curOverloadChunk =
      meter(0, parameter(setting::func_para::OVERLOAD_CHUNK_MAX), &UnitController::OnOverloadChunkChange);
  curHealth = maxHealth->value;
  horizontalDecceleration = 0;

  host().adapt_time_scale(*this);
  animationController->RenewPlaySpeed();
}

void UnitController::on_time_scale_change(float /*value*/, float /*delta*/) {
  if (obj) event_manager().Post(XEvent::OnTimeScaleChange);
}

void UnitController::on_cast_speed_change(float /*value*/, float /*delta*/) {
  if (obj) event_manager().Post(XEvent::OnSkillCastSpeedChange);
}

// An invincibility that runs out must not give a corpse its body back.
void UnitController::on_invincible_change(bool invincible) { colliderController->Invincible(invincible || isDead); }

// The animation follows both edges, but the rest happens only when a stun begins. Only a move or a
// skill is broken off to idle; other states run on. OnStun is posted last, so its listeners meet a
// unit that has already left the move or skill.
void UnitController::on_stun_change(bool stunned) {
  animationController->SetStun(stunned);
  if (!stunned) return;
  if (is_in<Move>() || is_in<Skill>()) Idle();
  event_manager().Post(XEvent::OnStun);
}

// Power goes first: a rise reported by its meter makes OnPowerChange lower the overload, which in
// turn adds chunks, and the next two lines then settle both at their maximum.
void UnitController::ResetConsumeToMax() {
  curPower->ResetValueToMax();
  curOverloadValue->ResetValueToMax();
  curOverloadChunk->ResetValueToMax();
}

// Power that is spent becomes overload, and overload that is worked off becomes chunks.
void UnitController::OnPowerChange(float /*power*/, float delta) { curOverloadValue->Add(-delta); }

// Spending 30 power arrives as a delta of -30 and adds 30 overload, which leaves the chunks alone;
// when the overload later falls by 30, the chunks gain 30. Regained power also lowers overload and
// so feeds the chunks. The event carries a share, such as 0.5 for 50 out of 100.
void UnitController::OnOverloadValueChange(float value, float delta) {
  event_manager().Post(XEvent::OnOverloadChange, value / parameter(setting::func_para::OVERLOAD_VALUE_MAX));
  if (delta < 0) curOverloadChunk->Add(-delta);
}

// The ceiling is the NextLv of the last style, so an empty table leaves nothing to build from and
// throws. The meter is replaced, not emptied, and rangeMin returns to 0 with it.
void UnitController::reset_style_meter() {
  const Style top = SettingsExtension::get_last_style();
  if (!top) throw StateError("the style table is empty");
  styleValue = std::make_shared<FloatValue>(0.0f, 0.0f, static_cast<float>(top->NextLv),
                                            FloatValue::Callback(this, &UnitController::UpdateStyle));
  rangeMin = 0;
}

bool UnitController::has_style() const { return !IsEnemy() && !is_virtual_training(fightManager->instance_id()); }

void UnitController::AddStyleValue(const ImpactParameter& impact, bool isCD, ISkillImpacter& impacter) {
  if (!has_style() || !impacter.Creater) return;
  const setting::SkillConfigRow& row = row_of(impacter);
  // With a worth of 20 and a FatigueFactor of 0.5, a hit on cooldown adds 10 and any other adds
  // the full 20.
  styleValue->Add(style_worth(impact, row) * (isCD ? row.FatigueFactor : 1));
}

void UnitController::DecStyleValue(const ImpactParameter& impact, ISkillImpacter& impacter) {
  if (!has_style() || !impacter.Creater) return;
  // Fatigue plays no part in a loss; styleDecFactor, kept between 0 and 1, can only soften it. A
  // worth of 20 at a factor of 0.5 takes away 10.
  styleValue->Add(-style_worth(impact, row_of(impacter)) * styleDecFactor->value);
}

// The meter's callback, also called directly by StyleAttenuationUpdate. The current style is an
// input to the choice of the next one. When the style stays the same, nothing is dispatched and
// rangeMin keeps its value.
void UnitController::UpdateStyle(float newVal, float /*interval*/) {
  if (!has_style()) return;
  lastStyle = CurStyle;
  CurStyle = SettingsExtension::get_style(newVal, CurStyle);
  if (CurStyle == lastStyle) return;
  rangeMin = CurStyle ? static_cast<float>(CurStyle->PreviousLv) : 0;
  EventMng::dispatch<OnChangeStyle>(Style(CurStyle), SettingsExtension::get_prev_style(CurStyle));
}

void UnitController::StyleAttenuationUpdate() {
  if (!CurStyle) return;
  // Add is told false here, and the style is looked up by hand only once the value is below
  // rangeMin. With an Attenuatio of 5 and a frame of 0.02 s the loss is 0.1, so at a rangeMin of
  // 100 a value of 100.05 drops to 99.95 and triggers the look-up.
  styleValue->Add(-engine::Time::delta() * static_cast<float>(CurStyle->Attenuatio), false);
  if (styleValue->value < rangeMin) UpdateStyle(styleValue->value);
}

bool UnitController::IsSkillStyleCD(int slotUID) const { return checked_at(skills, slotUID)->isStyleFatigue; }

}  // namespace kest
