// The stretches of timeline that several fighters share, written in the other verbs.
#include "skills/model/skill_script.h"

namespace kest {

Routine SkillScript::slip_to_flank(float left, float beyond) {
  if (!casting()) co_return;
  const Vector3 flank = (targetPosition + look(targetPosition, CasterPosition()) * Vector3{left, 0, -beyond}).flat();
  face(look(flank, targetPosition));
  slide_to(flank);
  set_no_collision(true);
  co_await at(0.2f);
  set_no_collision(false);
  co_await at(0.3f);
  turn_to_target();
}

// NOLINTNEXTLINE(*-coroutine-parameters): it refers to a field, and the frame keeps the object alive
Routine SkillScript::dash_through(float beyond, HitVolume volume, const ImpactParameter& impact) {
  const Vector3 end = (target_now() + castRotation * Vector3{0, 0, beyond}).flat();
  co_await at(0.15f);
  set_no_collision(true);
  set_invincible(true);
  dash(distance_to(end), 0.3f);
  castRotation = backwards();
  face(castRotation, 720);
  co_await at(0.6f);
  hit(volume, impact);
  co_await at(0.9f);
  set_no_collision(false);
  set_invincible(false);
  stop_dash();
}

// NOLINTBEGIN(*-coroutine-parameters): they refer to fields, and the frame keeps the object alive
Routine SkillScript::charge_and_run(const EffectParameter& charge, float charged, HitVolume volume,
                                    const ImpactParameter& impact) {
  // NOLINTEND(*-coroutine-parameters)
  chargeEffectObj_id = show(charge);
  co_await at(charged);
  play("axe_run");
  hide(chargeEffectObj_id);
  dash(5, 0.5f);
  for (const float running : {0.1f, 0.2f, 0.3f, 0.4f, 0.5f}) co_await hit_at(charged + running, volume, impact);
  play("idle");
}

// NOLINTNEXTLINE(*-coroutine-parameters): it refers to a field, and the frame keeps the object alive
Routine SkillScript::charge_and_shoot(const EffectParameter& charge, float charged, const Volley& shots) {
  play("cannon_crucial_charge_2");
  chargeEffectObj_id = show(charge);
  co_await at(charged);
  aim_at(target_now());
  face(castRotation, kSnap);
  play("cannon_crucial_charge_3");
  hide(chargeEffectObj_id);
  co_await at_first_shot(shots, charged);
  co_await shoot(shots, charged);
}

}  // namespace kest
