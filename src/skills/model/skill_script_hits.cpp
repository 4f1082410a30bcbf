// The verbs that reach other units: hits, probes, grabs, projectiles and warning zones.
#include "battle/controllers/unit_motion_controllers.h"
#include "engine/console.h"
#include "skills/factory/create.h"
#include "skills/model/fight_services.h"
#include "skills/model/skill_script.h"
#include "skills/states/states.h"

namespace kest {
namespace {

constexpr std::string_view kGrabBone = "Actor/Root/qte";

}  // namespace

bool SkillScript::has_volume(const HitVolume& volume) {
  if (std::visit([](const auto& shape) { return shape.given(); }, volume)) return true;
  // Once: a condition asks several times a second.
  if (!std::exchange(volume_reported_, true)) report_missing("a hit volume");
  return false;
}

bool SkillScript::for_each_enemy(const HitVolume& volume, const UnitAction& action) {
  if (!casting() || !has_volume(volume)) return false;
  bool found = false;
  const auto visit = [&](UnitController& unit) {
    if (!casting()) return;
    found = true;
    action(unit);
  };
  if (const auto* box = std::get_if<BoxColliderParameter>(&volume)) {
    ForEachEnemyUnitCollide(from_caster(box->center), box->size, castRotation, std::cref(visit));
  } else {
    const auto& sphere = std::get<SphereColliderParameter>(volume);
    ForEachEnemyUnitCollideWithSphere(from_caster(sphere.center), sphere.radius, std::cref(visit));
  }
  return found;
}

void SkillScript::strike(UnitController& unit, const ImpactParameter& impact) {
  if (!casting() || !unit.initialized) return;
  if (!impact.given()) return report_missing("an impact");
  // An error in the scripts' damage formula spoils this impact, not the cast.
  engine::guarded([&] { unit.TakeSkillImpact(impact, castRotation, *this); });
}

bool SkillScript::hit(const HitVolume& volume, const ImpactParameter& impact) {
  return for_each_enemy(volume, [&](UnitController& unit) { strike(unit, impact); });
}

bool SkillScript::hit(const HitVolume& volume, const ImpactParameter& impact, std::string_view victim_clip) {
  return for_each_enemy(volume, [&](UnitController& unit) {
    strike(unit, impact);
    play_on(unit, victim_clip);
  });
}

// NOLINTNEXTLINE(*-coroutine-parameters): it refers to a field, and the frame keeps the object alive
Routine SkillScript::hits_at(std::vector<float> times, HitVolume volume, const ImpactParameter& impact) {
  for (const float time : times) {
    co_await at(time);
    hit(volume, impact);
  }
}

// NOLINTNEXTLINE(*-coroutine-parameters): it refers to a field, and the frame keeps the object alive
Routine SkillScript::hit_at(std::optional<float> time, HitVolume volume, const ImpactParameter& impact) {
  if (!time) co_return;
  co_await at(*time);
  hit(volume, impact);
}

// NOLINTNEXTLINE(*-coroutine-parameters): it refers to a field, and the frame keeps the object alive
Routine SkillScript::quick_hits(int count, HitVolume volume, const ImpactParameter& impact) {
  for (int i = 0; i < count; ++i) {
    hit(volume, impact);
    co_await seconds(0.1f);
  }
}

bool SkillScript::hit_stripping(const HitVolume& volume, const ImpactParameter& impact, std::string_view buff_id) {
  return for_each_enemy(volume, [&](UnitController& unit) {
    strip_buff(unit, buff_id);
    strike(unit, impact);
  });
}

void SkillScript::strip_buff(UnitController& unit, std::string_view buff_id) {
  // A buff made without a row has the empty id.
  if (casting() && !buff_id.empty()) unit.RemoveBuffByTableId(buff_id);
}

bool SkillScript::is_standing(const UnitController& unit) { return !unit.is_in<Blow>(); }

bool SkillScript::finds_enemy(const HitVolume& volume) {
  return for_each_enemy(volume, [](UnitController&) {});
}

bool SkillScript::finds_standing_enemy(const HitVolume& volume) {
  bool found = false;
  for_each_enemy(volume, [&](UnitController& unit) { found = found || is_standing(unit); });
  return found;
}

WarningZoneController* SkillScript::threat_at(Vector3 place, WarningZoneParameter kinds) const {
  return caster().IsInEnemyWarningZone(place, &kinds);
}

bool SkillScript::overpowers(const ImpactParameter& impact, const UnitController& unit) {
  return impact.toughnessAttack >= unit.SuperArmorLevel->value;
}

bool SkillScript::choose_victim_if(const HitVolume& volume, const ImpactParameter& impact, bool must_stand) {
  UnitController* chosen = nullptr;
  const auto consider = [&](UnitController& unit) {
    if (overpowers(impact, unit) && (!must_stand || is_standing(unit))) chosen = &unit;
  };
  for_each_enemy(volume, std::cref(consider));
  if (chosen) grabTarget = chosen;
  return chosen != nullptr;
}

bool SkillScript::choose_victim(const HitVolume& volume, const ImpactParameter& impact) {
  return choose_victim_if(volume, impact, false);
}

bool SkillScript::choose_standing_victim(const HitVolume& volume, const ImpactParameter& impact) {
  return choose_victim_if(volume, impact, true);
}

UnitController* SkillScript::victim() const {
  return casting() && is_in_fight(grabTarget) ? grabTarget.get() : nullptr;
}

void SkillScript::grab(std::string_view victim_clip, float glide_time) {
  hold_victim();
  seize_victim(victim_clip);
  carry_victim(glide_time);
}

void SkillScript::hold_victim() {
  if (!victim()) return;
  if (held_ != grabTarget) unhold_victim();
  held_ = grabTarget;
  held_->isIgnorUnitCollision->Modify(true, *this);
}

void SkillScript::seize_victim(std::string_view victim_clip) {
  if (!victim()) return;
  seized_ = grabTarget;
  seized_->GrabAttacked(std::string(victim_clip));
}

void SkillScript::carry_victim(float glide_time) {
  if (!victim()) return;
  if (carried_ != grabTarget) drop_victim();
  engine::Node* bone = caster().node().find(kGrabBone);
  if (!bone) return report_missing("the bone " + std::string(kGrabBone));
  // One that another grabber carries stays on that bone, until either of them lets go.
  grabTarget->followController->Run(*bone, glide_time, true);
  carried_ = grabTarget;
}

void SkillScript::release() {
  drop_victim();
  unhold_victim();
  free_victim();
}

void SkillScript::drop_victim() {
  if (const auto unit = std::exchange(carried_, nullptr); is_in_fight(unit)) unit->followController->Stop();
}

void SkillScript::unhold_victim() {
  if (const auto unit = std::exchange(held_, nullptr)) unit->isIgnorUnitCollision->Modify(false, *this);
}

void SkillScript::free_victim() {
  if (!victim()) return;
  seized_.reset();
  grabTarget->Idle();
}

// A victim that has died or broken out keeps its state, but must not stay on the bone.
void SkillScript::let_victim_go() {
  drop_victim();
  unhold_victim();
  const auto unit = std::exchange(seized_, nullptr);
  if (is_in_fight(unit) && unit->is_in<GrabAttacked>()) unit->Idle();
}

void SkillScript::victim_plays(std::string_view clip_name, std::optional<float> fade, std::optional<float> offset) {
  if (UnitController* unit = victim()) unit->PlayAni(clip_name, fade, offset);
}

void SkillScript::strike_victim(const ImpactParameter& impact) {
  if (UnitController* unit = victim()) strike(*unit, impact);
}

void SkillScript::throw_victim(const HitVolume& volume, const ImpactParameter& impact) {
  release();
  strike_victim(impact);
  for_each_enemy(volume, [&](UnitController& unit) {
    if (&unit != grabTarget.get()) strike(unit, impact);
  });
}

// NOLINTNEXTLINE(*-coroutine-parameters): it refers to a field, and the frame keeps the object alive
Routine SkillScript::at_first_shot(const Volley& shots, float base) {
  if (!shots.empty()) co_await at(base + shots.front().startTime);
}

// NOLINTNEXTLINE(*-coroutine-parameters): it refers to a field, and the frame keeps the object alive
Routine SkillScript::shoot(const Volley& shots, float base) {
  if (shots.empty()) report_missing("projectiles");
  // By index: a script may replace the list between two shots.
  for (std::size_t i = 0; i < shots.size(); ++i) {
    const ProjectileParameter shot = shots[i];
    if (i > 0 && shot.startTime > shots[i - 1].startTime) co_await at(base + shot.startTime);
    if (casting()) Create::ProjectileAccordingToCaster(shot, castRotation, *this);
  }
}

void SkillScript::warn(const HitVolume& volume, float countdown) {
  if (!casting() || !has_volume(volume)) return;
  if (const auto* box = std::get_if<BoxColliderParameter>(&volume)) {
    CreateWarningZone({}, castRotation, box->center, Quaternion::identity, box->size, caster(), countdown);
  } else {
    const auto& sphere = std::get<SphereColliderParameter>(volume);
    CreateWarningZone({}, castRotation, sphere.center, castRotation, sphere.radius, caster(), countdown);
  }
}

}  // namespace kest
