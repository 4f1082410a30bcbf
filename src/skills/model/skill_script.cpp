// The verbs of a cast's course, and of the caster's own condition. The others lie in skill_script_*.cpp.
#include "skills/model/skill_script.h"

#include "base/scope_exit.h"
#include "battle/camera/battle_camera_base.h"
#include "battle/controllers/unit_animation_controller.h"
#include "battle/controllers/unit_collider_controller.h"
#include "core/kest_log.h"
#include "engine/time.h"
#include "skills/model/fight_services.h"

namespace kest {
namespace {

// Carries out the verbs that timelines call: opening and closing a cast, playing clips, showing
// effects, moving the camera and changing the caster's condition. Verbs that start something test
// `casting()` first, so a cast that ends in the middle of a step turns the rest of that step into
// nothing. Changes to the caster's stats are registered under this cast, and taking them back asks
// only for a caster, so that works after the end too. The closing routines wait on skill time,
// which `reset_clock` can set back to zero.
constexpr float kCameraBlendIn = 0.3f;
// Far more than any skill has, and few enough that each step still moves a float.
constexpr float kMostLoopSteps = 10000;

}  // namespace

void SkillScript::SkillTimeLineEarlyStop() {
  // A second stop, or one after the normal end, must not run `undo` again.
  if (is_done()) return;
  // Listeners go first, so that releasing the victim or undoing effects cannot call back into this
  // cast.
  stop_listening();
  let_victim_go();
  // `undo` may use `caster()`, which dereferences `Creater`, so it is skipped once the caster is
  // gone.
  if (Creater) undo();
  // Comes last because it ends the cast: until then, verbs called from `undo` still pass
  // `casting()`.
  SkillNeedCast::SkillTimeLineEarlyStop();
}

void SkillScript::open() {
  SkillCastStart();
  face();
  play();
}

void SkillScript::open(std::string_view clip_name) {
  SkillCastStart();
  face();
  play(clip_name);
}

Routine SkillScript::open_ultimate() {
  SkillCastStart();
  face();
  co_await cut_in();
  play();
}

Routine SkillScript::close_standard() {
  EnterBackSwing();
  co_await at_unwalkable();
  AllowedCombo();
  // If the clip ends before `extraUnwalkableTime`, or is missing and counts as 0 long, this wait
  // is already over and the finish follows in the same frame.
  co_await at_clip_end();
  SkillCastFinish();
}

Routine SkillScript::close_at_unwalkable() {
  EnterBackSwing();
  co_await at_unwalkable();
  AllowedCombo();
  SkillCastFinish();
}

Routine SkillScript::close_short() {
  // The back swing is not entered before the wait, so the pre-swing speed factor also applies
  // until then.
  co_await at_unwalkable();
  close_now();
}

void SkillScript::close_now() {
  EnterBackSwing();
  AllowedCombo();
  SkillCastFinish();
}

Routine SkillScript::close_after(float time) {
  EnterBackSwing();
  co_await at(time);
  AllowedCombo();
  // Both waits count from the start of the clock: with `time` 0.8 and `extraUnwalkableTime` 0.3,
  // the combo window opens at 0.8 and the cast finishes at 1.1.
  co_await at(time + extraUnwalkableTime);
  SkillCastFinish();
}

void SkillScript::report_missing(std::string_view what) const {
  // Stays silent after the end, when a skipped verb is no fault of the row.
  if (!is_done()) KestLog::err_format("[{0}] skill {1} lacks {2}", type_name(typeid(*this)), skillId, what);
}

bool SkillScript::need_positive(float value, std::string_view field) {
  // Written so that NaN fails as well. Even a good value gives false once the cast is done.
  if (value > 0) return !is_done();
  report_missing("a positive " + std::string(field));
  abort_cast();
  return false;
}

bool SkillScript::need_interval(float interval, float span, std::string_view field) {
  // An interval too small for the span is passed on as 0, which is then rejected. For a span of 5,
  // 0.1 passes (1000 >= 5) but 0.0001 does not (1 < 5).
  return need_positive(interval * kMostLoopSteps >= span ? interval : 0, field);
}

Routine SkillScript::linger(float duration) {
  while (duration >= 0) {
    // Subtracted before the wait, so the current frame's time counts: 0.05 at 0.02 per frame waits
    // three frames.
    duration -= caster().delta_time();
    co_await next_frame();
  }
}

void SkillScript::reset_clock() {
  if (casting()) activeTimer = 0;
}

float SkillScript::clip_length() const {
  if (!animationClip) report_missing("a clip");
  return animationClip ? animationClip->length : 0;
}

void SkillScript::play() { play(animationClip); }

void SkillScript::play(const Clip& clip) { clip ? play(clip->name) : report_missing("a clip"); }

void SkillScript::play(std::string_view clip_name) {
  if (casting()) caster().PlayAni(clip_name);
}

void SkillScript::play(std::string_view clip_name, float fade, float offset) {
  if (casting()) caster().PlayAni(clip_name, fade, offset);
}

void SkillScript::play_at_once(const Clip& clip) { clip ? play_at_once(clip->name) : report_missing("a clip"); }

void SkillScript::play_at_once(std::string_view clip_name) {
  if (casting()) caster().animationController->DirectPlay(clip_name);
}

void SkillScript::play_on(UnitController& unit, std::string_view clip_name) {
  if (casting() && unit.initialized) unit.PlayAni(clip_name);
}

EffectId SkillScript::show(const EffectParameter& effect) { return casting() ? show_effect(effect, caster()) : 0; }

EffectId SkillScript::show_at(std::string_view effect_name, Vector3 place, Quaternion rotation) {
  return casting() ? show_effect_at(effect_name, caster(), place, rotation) : 0;
}

void SkillScript::hide(EffectId effect) { remove_effect(effect); }

void SkillScript::shake(float intensity) {
  if (casting()) shake_camera(caster(), intensity);
}

void SkillScript::close_up(std::string_view camera_clip, float field_of_view) {
  BattleCameraBase* camera = casting() ? camera_of(caster()) : nullptr;
  // The id is kept so that `end_close_up` can name this close-up.
  if (camera) cam_id = camera->ActiveQTECam(camera_clip, kCameraBlendIn, caster(), field_of_view);
}

void SkillScript::end_close_up(float blend_time) {
  BattleCameraBase* camera = casting() ? camera_of(caster()) : nullptr;
  if (camera) camera->DeactiveQTECam(blend_time, cam_id);
}

void SkillScript::prepare_close_up(bool prepared) {
  BattleCameraBase* camera = casting() ? camera_of(caster()) : nullptr;
  if (camera) prepared ? camera->EnterPreQTE(kCameraBlendIn) : camera->ExitPreQTE(kCameraBlendIn);
}

Routine SkillScript::cut_in() {
  UltraEffectStart();
  co_await until([this] { return ultraEffectFinish; });
}

Routine SkillScript::slow_motion() {
  {
    // The game also gets its speed back if the caster is removed meanwhile.
    const ScopeExit restore([] { engine::Time::set_scale(1); });
    engine::Time::set_scale(0.1f);
    // Counted in slowed time, so it lasts about one real second.
    co_await seconds(0.1f);
  }
  // Outside the block, so the speed is restored before the skill may be deactivated.
  OffHandTimeLineFinish();
}

void SkillScript::set_flag(std::shared_ptr<BoolStats> UnitController::* flag, bool on) {
  // Setting needs a running cast, but clearing needs only the caster, so a hold can still be
  // lifted after the end.
  if (Creater && (casting() || !on)) (caster().*flag)->Modify(on, *this);
}

void SkillScript::set_invincible(bool on) { set_flag(&UnitController::isInvincible, on); }
void SkillScript::set_projectile_proof(bool on) { set_flag(&UnitController::isInvincibleToProjectile, on); }
void SkillScript::set_no_collision(bool on) { set_flag(&UnitController::isIgnorUnitCollision, on); }

void SkillScript::add_super_armor() {
  if (casting()) caster().SuperArmorLevel->Add(kFullSuperArmor, *this);
}

void SkillScript::drop_super_armor() {
  if (Creater) caster().SuperArmorLevel->RemoveModify(*this);
}

void SkillScript::scale_damage_taken(float factor) {
  if (casting()) caster().takeDamageMultiplier->Multiply(factor, *this);
}

void SkillScript::restore_damage_taken() {
  if (Creater) caster().takeDamageMultiplier->RemoveModify(*this);
}

void SkillScript::lie_down() {
  if (casting()) caster().colliderController->LayDown();
}

void SkillScript::stand_up() {
  if (casting()) caster().colliderController->StandUp();
}

void SkillScript::buff_on(const Buff& buff) {
  // Tested here as well, because `caster()` is dereferenced before the other overload can check
  // anything.
  if (casting()) buff_on(buff, caster());
}

void SkillScript::buff_on(const Buff& buff, UnitController& receiver) {
  if (casting() && receiver.initialized) receiver.AddBuff(buff, this);
}

void SkillScript::buff_off(const Buff& buff) {
  if (Creater && buff) caster().RemoveBuff(buff);
}

void SkillScript::break_stun() {
  if (casting()) remove_stun_buffs(caster());
}

void SkillScript::reset_ai() {
  if (casting()) caster().RstSkillAIType();
}

void SkillScript::leave_melee_range() {
  if (casting()) caster().nearestEnemyInMeleeRange = false;
}

void SkillScript::listen(UnitController& unit, XEvent event, const XListener& listener) {
  // An early stop returns at once when the cast is done, so it would not clear a listener added
  // after the end.
  if (casting()) subscriptions_.add(unit, event, listener);
}

}  // namespace kest
