/*
 * Plays out what happens to a unit that is hit, blown into the air, blocking or grabbed. For hits
 * and blows, Init records the throw, and OnStart drops the footing, adds the velocity and may push
 * the attacker back. The routines then wait on velocity, height or timers, and end by sending the
 * unit to Idle. A grab has no such end and holds until another state replaces it. Whatever a state
 * switches on for its duration, such as ignored hits or super armour, has to be taken off again on
 * the way out, even when it is cut short.
 */
#include <algorithm>

#include "base/describe.h"
#include "base/format.h"
#include "base/read_only.h"
#include "battle/controllers/unit_agent_controller.h"
#include "battle/controllers/unit_animation_controller.h"
#include "battle/controllers/unit_collider_controller.h"
#include "battle/controllers/unit_weapon_controller.h"
#include "battle/global_controller.h"
#include "core/geometry/vector_extensions.h"
#include "engine/console.h"
#include "host/lua/lua_ui_manager.h"
#include "resources/hud/hud_font_chunk.h"
#include "skills/model/fight_services.h"
#include "skills/model/skill_need_cast.h"
#include "skills/states/states.h"
#include "tables/messages.h"

namespace kest {
namespace {

// A victim is pinned when the walkable area ends this close behind it.
constexpr float kPinnedWithin = 0.2f;

void show_block_text(UnitController& unit) {
  const HudFontChunk text{.uc = unit,
                          .attach_point = AttachPointEnum::Pelvis,
                          .desc = format_text(setting::Messages::text(setting::Messages::EMessageID::FIGHT_BLOCK)),
                          .color = {1, 0.92156863f, 0.015686275f, 1},
                          .move_speed = 200,
                          .fade_time = 0.3f,
                          .fade_speed = 0.5f,
                          .font_size = 100};
  LuaUIManager::Instance()->show_hud_font(text);
}

}  // namespace

void ThrownState::record_impact(UnitController& owner, Quaternion direction, float reach, ISkillImpacter* source) {
  Init(owner);
  rotation = direction;
  distance = reach;
  impacter = source;
  // An impact without a source leaves the attacker empty, and push_back_attacker_at_edge then does
  // nothing.
  attacker = source ? source->Creater : nullptr;
}

void ThrownState::lose_footing() const {
  BaseOnStart();
  unit->weaponController->BackUnitWeapon();
  unit->nearestEnemyInMeleeRange = false;
}

void ThrownState::push_back_attacker_at_edge() const {
  // Only an impact that comes from a SkillData pushes its attacker back.
  if (!attacker || !dynamic_cast<SkillData*>(impacter.get())) return;
  const Vector3 position = unit->position();
  // The ray runs one unit along the throw. If it gets farther than kPinnedWithin, the victim has
  // room to slide and the attacker stays put.
  if ((unit->agentController->Raycast(position + rotation.forward()) - position).length() > kPinnedWithin) return;
  // The attacker gets half the throw, up to the limit: a distance of 1 gives 0.5, and 3 gives 1.2
  // instead of 1.5.
  attacker->AddVelocityByDistance(QuaternionExtension::Opposite(rotation),
                                  std::min(distance * 0.5f, inverseMoveMaxDistance), GlobalController::GROUND_FRICTION);
}

void ThrownState::describe(Class<ThrownState>& c) {
  KEST_READ_ONLY(c, inverseMoveMaxDistance, rotation, distance, attacker, impacter);
}

void Hit::Init(UnitController& owner, Quaternion direction, float knockBack, float stunTime, std::string clip,
               ISkillImpacter* source) {
  record_impact(owner, QuaternionExtension::LeaveY(direction), knockBack, source);
  leastStunTime = stunTime;
  hitAnim = std::move(clip);
}

Routine Hit::OnStart(Handle<State>) {
  const float friction = GlobalController::GROUND_FRICTION;
  lose_footing();
  unit->FacingRotation(QuaternionExtension::Opposite(rotation), 0);
  // Sliding a distance d to rest under friction f takes sqrt(2d / f) seconds, and the stun lasts
  // at least that long. With d = 2 and f = 16 that is 0.5, so a stun of 0.3 becomes 0.5. The test
  // on friction prevents a division by zero.
  if (distance > 0 && friction > 0) leastStunTime = std::max(leastStunTime, std::sqrt(2 * distance / friction));
  leastStunTimer = leastStunTime;
  unit->AddVelocityByDistance(rotation, distance, friction);
  push_back_attacker_at_edge();
  // An empty or unknown clip name falls back to hitA.
  const bool has_own_clip = !hitAnim.empty() && unit->animationController->GetAnimationClip(hitAnim);
  unit->PlayAni(has_own_clip ? std::string_view(hitAnim) : "hitA");
  post_to(*unit, XEvent::OnHitStart);

  co_await next_frame();
  co_await until([this] { return unit->curVelocity.length() <= 1; });
  // The recovery clip needs both a slow slide and less than 0.7 seconds of stun left. A stun of 1
  // second thus holds the first clip for at least 0.3 seconds, while one of 0.5 waits only for the
  // slide.
  co_await until([this] { return leastStunTimer < 0.7f; });
  unit->PlayAni("hitB");
  co_await until([this] { return unit->curVelocity.length() <= 0.01f; });
  co_await until([this] { return leastStunTimer <= 0; });
  unit->Idle();
}

// The timer runs here and not in the routine, which is waiting on the velocity during the same
// time.
void Hit::OnUpdate() { leastStunTimer -= unit->delta_time(); }

Routine BlockState::OnStart(Handle<State>) {
  BaseOnStart();
  // A text that cannot be shown must not leave the unit blocking for ever.
  engine::guarded([this] { show_block_text(*unit); });
  // If the unit has already left this state, going on would play the block clip over the new state
  // and then force Idle.
  if (!is_current()) co_return;
  unit->PlayAni("lh_block");
  blockTimer = 0.2f;
  co_await count_down(blockTimer);
  unit->Idle();
}

void Blow::Init(UnitController& owner, Quaternion direction, float reach, float peak, ISkillImpacter* source) {
  record_impact(owner, direction, reach, source);
  height = peak;
  // A pooled record may still hold DONE from its last use, and leave would then skip its cleanup.
  phrase = BlowPhrase::UP;
}

Routine Blow::OnStart(Handle<State>) {
  launch();
  co_await until([this] { return unit->curVelocity.y <= 0; });
  phrase = BlowPhrase::DOWN;
  unit->PlayAni("blowDown");
  post_to(*unit, XEvent::OnBlowDown);

  // The height is compared with 0, not with the ground beneath the unit.
  co_await until([this] { return unit->position().y <= 0.01f; });
  land();
  // The unit lies for two spans, 0.2 seconds set by land and 0.3 set below, with the camera shake
  // between them.
  co_await count_down(layTimer);
  shake_camera(*unit, 3);
  layTimer = 0.3f;
  co_await count_down(layTimer);

  phrase = BlowPhrase::RISE;
  unit->PlayAni("standUp");
  standUpTimer = 0.3f;
  post_to(*unit, XEvent::OnStandUp);
  co_await count_down(standUpTimer);

  // DONE is set before Idle so that leave does not repeat the cleanup made here. Unit collision
  // was already restored in land.
  phrase = BlowPhrase::DONE;
  unit->colliderController->StandUp();
  unit->isIgnorHit->Modify(false, *this);
  unit->Idle();
}

void Blow::launch() {
  const float gravity = GlobalController::GRAVITY;
  // A height below 0 has no parabola: the unit falls where it stands.
  const float rise_time = height > 0 && gravity > 0 ? std::sqrt(2 * height / gravity) : 0;
  // The flight takes twice the rise time. With height 2, gravity 16 and distance 3, the rise lasts
  // 0.5 seconds, the upward speed is 8 and the forward speed is 3.
  const float forward_speed = rise_time > 0 ? distance / (2 * rise_time) : 0;
  lose_footing();
  unit->AddVelocityParabolically(rotation, forward_speed, 0, rise_time * gravity, gravity, true);
  push_back_attacker_at_edge();
  remove_stun_buffs(*unit);
  // Removing the stun buffs can move the unit to another state. Its exit has then already run, and
  // modifiers set below would not be taken off by it.
  if (!is_current()) return;

  unit->FacingRotation(QuaternionExtension::Opposite(rotation), 0);
  unit->isIgnorHit->Modify(true, *this);
  unit->isIgnorUnitCollision->Modify(true, *this);
  unit->animationController->DirectPlay("blowUp");
  unit->colliderController->InMidAir();
  post_to(*unit, XEvent::OnBlowUp);
}

void Blow::land() {
  unit->is_flying = false;
  phrase = BlowPhrase::LAY;
  unit->colliderController->LayDown();
  unit->PlayAni("blowLay");
  // Other units collide with the body again from here, but hits stay ignored until it has stood
  // up.
  unit->isIgnorUnitCollision->Modify(false, *this);
  layTimer = 0.2f;
  post_to(*unit, XEvent::OnBlowLay);
}

void Blow::leave(const State*) {
  unit->is_flying = false;
  // After a full course only the flying flag needs clearing. A blow cut short in an earlier phase
  // has its collider, both modifiers and its vertical speed reset below.
  if (phrase == BlowPhrase::DONE) return;
  unit->colliderController->StandUp();
  unit->isIgnorHit->Modify(false, *this);
  unit->isIgnorUnitCollision->Modify(false, *this);
  unit->curVelocity.y = 0;
}

std::optional<BlowPhrase> Blow::phrase_of(const UnitController& victim) {
  const auto* blow = dynamic_cast<const Blow*>(victim.CurState.get());
  return blow ? std::optional(blow->phrase) : std::nullopt;
}

void GrabAttacked::Init(UnitController& owner, std::string clip) {
  Init(owner);
  grabAnimation = std::move(clip);
}

Routine GrabAttacked::OnStart(Handle<State>) {
  BaseOnStart();
  // The modifier is keyed by this state, and leave removes it by the same key, so armour from
  // other sources stays.
  unit->SuperArmorLevel->Add(kFullSuperArmor, *this);
  unit->PlayAni(grabAnimation);
  unit->weaponController->UseUnitWeapon();
  co_return;
}

void GrabAttacked::leave(const State*) { unit->SuperArmorLevel->RemoveModify(*this); }

}  // namespace kest
