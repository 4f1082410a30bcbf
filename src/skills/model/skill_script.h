// The verbs in which every cast is written, generic actions and the fighters' own scripts alike.
//
//   class TwinCut : public SkillScript {
//    public:
//     EffectParameter castEffect;
//     BoxColliderParameter collider;
//     ImpactParameter impact, impactFinal;
//     // The keys of the row's `Param`, with the working state that the class shows.
//     KEST_FIELDS(castEffect, collider, impact, impactFinal, castEffectObj_id);
//
//     bool SkillCustomCondition() override { return in_melee_range(); }
//     Routine SkillTimeLine() override {
//       open();
//       castEffectObj_id = show(castEffect);
//       co_await at(0.4f);
//       hit(collider, impact);
//       co_await at(0.9f);
//       hit(collider, impactFinal);
//       co_await close_standard();
//     }
//     void undo() override { hide(castEffectObj_id); }
//   };
//
// A family's file ends with `register_classes<SkillScript, TwinCut, ...>()`, listed in skills/families.inc.
// Classes that share a base of their own list their fields after the base's with KEST_FIELDS_AFTER(Base, ...), or
// name them all, the base's among them, where the row's order mixes the two.
//
// Times are skill time and count from the start of the cast; lengths are metres. A timeline needs no checks of its own:
//  - Once the cast is done, even in the middle of a step, verbs do nothing. Those that only take back something of
//    this cast's own (an effect, a buff, a hold, a listener) always work, and are harmless when there is nothing.
//  - A volume, impact, clip or list entry that the row lacks is logged and skipped.
//  - A verb that needs the target ends the cast through `Idle` if the target is gone.
#pragma once

#include <cstdint>
#include <utility>
#include <variant>
#include <vector>

#include "battle/unit/unit_controller.h"
#include "engine/animation/animation_clip.h"
#include "skills/buffs/buff_data.h"
#include "skills/model/skill_need_cast.h"
#include "skills/model/subscriptions.h"
#include "skills/projectiles/projectile_data.h"
#include "skills/zones/warning_zone.h"

namespace kest {

// Names an effect that a cast has shown; 0 is none.
using EffectId = std::uint64_t;
// The type of a field that takes a buff id.
using Buff = std::shared_ptr<BuffData>;
// The type of a field that takes a list of projectiles.
using Volley = std::vector<ProjectileParameter>;
// At each test it is placed where the caster then stands, turned by `castRotation` and not by the caster's facing.
using HitVolume = std::variant<BoxColliderParameter, SphereColliderParameter>;

// The lowest peak of a somersault, in metres. A flatter one would need an endless speed.
inline constexpr float kLowestSomersault = 0.01f;

class SkillScript : public SkillNeedCast {
 public:
  // Working state that most casts need. Rows never set it. Each is a field only of the classes that list it among
  // theirs, where it is also a key of the row's `Param`.
  EffectId chargeEffectObj_id = 0;
  EffectId castEffectObj_id = 0;
  std::uint64_t cam_id = 0;           // of the close-up
  Handle<UnitController> grabTarget;  // the victim

  // Lets the victim go and stops listening, around `undo`; then ends the cast, which takes its warning zones away.
  void SkillTimeLineEarlyStop() final;

 protected:
  // What an early stop takes back, without knowing how far the timeline got. What it does not name stays.
  virtual void undo() {}

  UnitController& caster() const { return *Creater; }

  // ---- Beginning and end. For any other order call `SkillCastStart`, `EnterBackSwing`, `AllowedCombo` and
  // `SkillCastFinish` one by one.

  // Starts the cast, turns to `castRotation` and plays the row's clip, or the one named.
  void open();
  void open(std::string_view clip_name);
  // The same with the ultimate's cut-in before the clip.
  Routine open_ultimate();
  // Back swing now; combo window at `extraUnwalkableTime`; finish at the clip's end.
  Routine close_standard();
  // Back swing now; combo window and finish at `extraUnwalkableTime`.
  Routine close_at_unwalkable();
  // All three at `extraUnwalkableTime`, so the cast keeps its super armour to the last.
  Routine close_short();
  // All three now.
  void close_now();
  // Back swing now; combo window at `time`, or at the clip's end; finish `extraUnwalkableTime` after that.
  Routine close_after(float time);
  Routine close_after_clip() { return close_after(clip_length()); }

  // ---- What a cast cannot do without. Each of these ends the cast through `Idle` if it gives false:
  //   if (!need(warningZoneFound)) co_return;

  // A unit, a zone, a projectile.
  template <class T>
  bool need(const Handle<T>& thing) {
    if (!thing) abort_cast();
    return !is_done();
  }
  // A duration that is divided by. The row's fault is logged under the field's name.
  bool need_positive(float value, std::string_view field);
  // The step of a loop over `span`, which must come to an end.
  bool need_interval(float interval, float span, std::string_view field);
  // Nothing, with the row's fault logged, if the list is too short. The cast goes on.
  template <class T>
  std::optional<T> entry(const std::vector<T>& list, std::size_t index, std::string_view field) const {
    if (index < list.size()) return list[index];
    report_missing("entry " + std::to_string(index) + " of " + std::string(field));
    return std::nullopt;
  }

  // ---- Waits. One that is already over goes on in the same frame. See also `until`, `next_frame` and `seconds`.

  bool reached(float time) const { return activeTimer && *activeTimer >= time; }
  auto at(float time) const {
    return until([this, time] { return reached(time); });
  }
  auto at_unwalkable() const { return at(extraUnwalkableTime); }
  auto at_clip_end() const { return at(clip_length()); }
  // The first frame in which the clock has moved on; after a hit, that sits out its frame lock.
  auto clock_moves() const {
    return until([this, now = activeTimer] { return activeTimer > now; });
  }
  // On the ground.
  auto landed() const {
    return until([this] { return CasterPosition().y <= 0.01f; });
  }
  // On the ground and not rising, for a wait that begins at take-off.
  auto come_down() const {
    return until([this] { return CasterPosition().y <= 0.01f && caster().curVelocity.y <= 0; });
  }
  // The caster has all but stopped.
  auto at_rest() const {
    return until([this] { return caster().curVelocity.length() <= 0.1f; });
  }
  // On the caster's clock, without its cast speed. 0 lasts one frame, and less than 0 none.
  Routine linger(float duration);
  // Later times count from now.
  void reset_clock();
  // Of the row's clip; 0 without one.
  float clip_length() const;

  // ---- Clips.

  // Cross-fades to the row's clip, or to another.
  void play();
  void play(const Clip& clip);
  void play(std::string_view clip_name);
  void play(std::string_view clip_name, float fade, float offset);
  // From its start, without a cross-fade.
  void play_at_once(const Clip& clip);
  void play_at_once(std::string_view clip_name);
  // On another unit.
  void play_on(UnitController& unit, std::string_view clip_name);

  // ---- Geometry.

  // The rotation that looks from one point to another: as they lie, or along the ground.
  static Quaternion look(Vector3 from, Vector3 to) { return Quaternion::look_rotation(to - from); }
  static Quaternion look_level(Vector3 from, Vector3 to) { return Quaternion::look_rotation((to - from).flat()); }
  static Quaternion opposite(Quaternion rotation);
  Quaternion backwards() const { return opposite(castRotation); }
  // The point at (right, up, forward) from the caster, in the frame of `castRotation` or of another rotation.
  Vector3 from_caster(Vector3 offset) const { return from_caster(offset, castRotation); }
  Vector3 from_caster(Vector3 offset, Quaternion frame) const { return CasterPosition() + frame * offset; }
  float distance_to(Vector3 place) const { return (place - CasterPosition()).length(); }
  // Where a straight walk of the caster towards `place` ends.
  Vector3 walkable(Vector3 place) const;
  // The end of the longer of two such walks, to places that are equally far; the first if neither is cut shorter.
  Vector3 roomier(Vector3 first, Vector3 second) const;
  // Where the target is now; `targetPosition` is where it was at the last aim.
  Vector3 target_now();
  // The gap between the caster's body and the target's.
  float gap_to_target();
  // Between their centres when the two bodies touch.
  float contact_distance();
  // Of the places within a straight walk of `radius`, the farthest from the target.
  Vector3 retreat_point(float radius);

  // ---- Aiming sets `castRotation`, which later volumes, motions and impacts follow. It does not turn the caster.

  // Along the ground.
  void aim_at(Vector3 place);
  // Also renews `targetPosition`.
  void aim_at_target();
  // As the caster's last search found it.
  void aim_at_nearest_enemy();
  // With the back to `retreat_point(radius)`; gives the distance to it.
  float aim_for_retreat(float radius);

  // ---- Turning, in degrees per second: at the caster's own speed unless one is given. A turn replaces the one before.

  // Faces that way at once, and holds it until the next turn or the next state.
  static constexpr float kSnap = 0;
  void face() { face(castRotation); }
  void face(Quaternion rotation, std::optional<float> speed = {});
  void face_point(Vector3 place, std::optional<float> speed = {});
  // Follows the target as it moves, until it is faced. A target that is gone is not turned to; the cast goes on.
  void face_target();
  // These aim, and turn that way.
  void turn_to(Vector3 place);
  void turn_to_target();
  // Keeps turning to the target until it is unlocked.
  void lock_aim(std::optional<float> speed = {});
  void unlock_aim();

  // ---- Motion, along `castRotation` unless a direction is given.

  // A push that ground friction brings to rest after `length`. It replaces the caster's velocity.
  void slide(float length) { slide(length, castRotation); }
  void slide(float length, Quaternion direction);
  void slide_back(float length) { slide(length, backwards()); }
  void slide_to(Vector3 place) { slide(distance_to(place), look(CasterPosition(), place)); }
  // At a steady speed for `duration` seconds of frame time. It is ignored while another dash runs.
  void dash(float length, float duration) { dash(length, duration, castRotation); }
  void dash(float length, float duration, Quaternion direction);
  void stop_dash();
  // A push at the speed from which an even slowing would cover `length` in `duration`; at none if there is no time.
  void lunge(float length, float duration) { lunge(length, duration, castRotation); }
  void lunge(float length, float duration, Quaternion direction);
  // Speeds, and the decelerations that the caster records. While it is flying no friction slows it.
  struct Leap {
    float forward = 0, forward_slowing = 0, up = 0, up_slowing = 0;
    bool flying = false;
  };
  void jump(Leap leap) { jump(leap, castRotation); }
  void jump(Leap leap, Quaternion direction);
  // A jump, not flying, that peaks at `peak` (at least `kLowestSomersault`) and is meant to cover `length`.
  void somersault(float length, float peak, Quaternion direction);
  void stop_flying();
  // No velocity, and back on the ground.
  void stop_moving();
  // The speed that covers `length` in `duration`; 0 if there is no time.
  static float speed_for(float length, float duration) { return duration > 0 ? length / duration : 0; }
  static float gravity();
  static float friction();

  // ---- Hits. Each is one test at that moment, with no memory of earlier ones. True if anybody was hit.

  bool hit(const HitVolume& volume, const ImpactParameter& impact);
  // Each unit plays the clip after it has taken the impact.
  bool hit(const HitVolume& volume, const ImpactParameter& impact, std::string_view victim_clip);
  // Waits for each time in turn, and hits. `impact` must be a field.
  Routine hits_at(std::vector<float> times, HitVolume volume, const ImpactParameter& impact);
  // The same for a time from a list, `entry(hitTime, 0, "hitTime")`: without one there is no hit.
  Routine hit_at(std::optional<float> time, HitVolume volume, const ImpactParameter& impact);
  // Each is followed by 0.1 s of game time, so like a dash they keep their pace at any cast speed.
  Routine quick_hits(int count, HitVolume volume, const ImpactParameter& impact);
  // Each unit first loses its buffs of that row. An empty id names none.
  bool hit_stripping(const HitVolume& volume, const ImpactParameter& impact, std::string_view buff_id);
  void strip_buff(UnitController& unit, std::string_view buff_id);
  // The two halves of a hit, for one that does more to each unit.
  bool for_each_enemy(const HitVolume& volume, const UnitAction& action);
  void strike(UnitController& unit, const ImpactParameter& impact);

  // ---- Tests, for conditions.

  // Not in a `Blow`.
  static bool is_standing(const UnitController& unit);
  bool in_melee_range() const { return caster().nearestEnemyInMeleeRange; }
  bool finds_enemy(const HitVolume& volume);
  bool finds_standing_enemy(const HitVolume& volume);
  // The first enemy zone about to strike the caster if it stood at `place`: by default, of any kind within a second.
  static constexpr WarningZoneParameter kAnyZone{1, true, true}, kUnitZone{1, true, false};
  static constexpr WarningZoneParameter kProjectileZone{1, false, true};
  WarningZoneController* threat_at(Vector3 place, WarningZoneParameter kinds = kAnyZone) const;

  // ---- Grabs. The verbs that act on the victim do nothing without one.

  // The unit's super armour does not exceed the impact's toughness attack.
  static bool overpowers(const ImpactParameter& impact, const UnitController& unit);
  // The last enemy in the volume that the impact overpowers becomes the victim. If there is none these give false, and
  // an earlier victim stays.
  bool choose_victim(const HitVolume& volume, const ImpactParameter& impact);
  bool choose_standing_victim(const HitVolume& volume, const ImpactParameter& impact);

  // The whole grab is the next three, in their order.
  void grab(std::string_view victim_clip, float glide_time = 0.5f);
  // It passes through other units.
  void hold_victim();
  // It enters `GrabAttacked`.
  void seize_victim(std::string_view victim_clip);
  // It glides onto the caster's grab bone, and stays there.
  void carry_victim(float glide_time = 0.5f);

  // The whole release is the next three, in their order. An early stop does the first two by itself, and the third
  // if the victim is still in the grab.
  void release();
  void drop_victim();
  void unhold_victim();
  // It goes to `Idle` from whatever state it is in.
  void free_victim();

  void victim_plays(std::string_view clip_name, std::optional<float> fade = {}, std::optional<float> offset = {});
  void strike_victim(const ImpactParameter& impact);
  // Releases the victim and strikes it wherever it is, then strikes everyone else in the volume.
  void throw_victim(const HitVolume& volume, const ImpactParameter& impact);

  // ---- Projectiles. Each leaves at `base` + its `startTime`. `shots` must be a field.

  // Waits for the time of the first.
  Routine at_first_shot(const Volley& shots, float base = 0);
  // The first leaves now, and each of the others at its time, but never before the one ahead of it.
  Routine shoot(const Volley& shots, float base = 0);

  // ---- Set pieces: stretches of timeline that several fighters share. Arguments by reference must be fields.

  // Slides to `left` of `targetPosition` and `beyond` it, as the caster sees it, without collision for 0.2 s.
  // Ends at 0.3 s, turning to the target.
  Routine slip_to_flank(float left, float beyond);
  // Dashes to `beyond` the target, invincible and without collision, turns about on the way, and hits. Ends at 0.9 s.
  Routine dash_through(float beyond, HitVolume volume, const ImpactParameter& impact);
  // Charges until `charged`, then hits five times on a dash of 5 m. Ends half a second later.
  Routine charge_and_run(const EffectParameter& charge, float charged, HitVolume volume, const ImpactParameter& impact);
  // Charges a cannon until `charged`, snaps to the target and shoots. The shots' times count from then.
  Routine charge_and_shoot(const EffectParameter& charge, float charged, const Volley& shots);

  // ---- Warning zones in the shape of a hit that lands in `countdown` seconds. They follow the caster.

  void warn(const HitVolume& volume, float countdown);

  // ---- Effects and camera.

  // On the caster. An effect whose id is not kept ends by itself, or never.
  EffectId show(const EffectParameter& effect);
  EffectId show_at(std::string_view effect_name, Vector3 place, Quaternion rotation = {});
  static void hide(EffectId effect);
  void shake(float intensity);
  // The close-up camera plays that clip on the caster; its id goes into `cam_id`.
  void close_up(std::string_view camera_clip, float field_of_view = 55);
  // If this cast has opened none, it ends anyone's.
  void end_close_up(float blend_time = 0.5f);
  // Tells the camera that a close-up may follow, and that it no longer may.
  void prepare_close_up(bool prepared);
  // The ultimate's pose, with the whole game frozen; skill time stands still meanwhile.
  Routine cut_in();
  Routine cut_in_if_ultra() { return isUltra ? cut_in() : Routine(); }
  // An off-hand timeline: the whole game runs at a tenth of its speed for 0.1 s of game time.
  Routine slow_motion();

  // ---- The caster's own condition. Holds are this cast's alone, and leave those of others be.

  void set_invincible(bool on);
  void set_projectile_proof(bool on);
  void set_no_collision(bool on);
  void add_super_armor();
  // All that this cast gives, the row's toughness defence included.
  void drop_super_armor();
  void scale_damage_taken(float factor);
  void restore_damage_taken();
  // The shape of its body.
  void lie_down();
  void stand_up();
  void buff_on(const Buff& buff);
  void buff_on(const Buff& buff, UnitController& receiver);
  // Does nothing to an earlier buff that this one only renewed.
  void buff_off(const Buff& buff);
  // Removes the buffs that stun it.
  void break_stun();
  // The AI may choose each of its skills again.
  void reset_ai();
  // Until its next search finds an enemy in reach.
  void leave_melee_range();

  // ---- Events: listen(caster(), XEvent::OnTakeDamage, {this, &Guard::on_damage}). An early stop ends them all.

  void listen(UnitController& unit, XEvent event, const XListener& listener);
  void stop_listening() { subscriptions_.clear(); }

  // For whatever no verb covers: false once the cast is done.
  bool casting() const { return !is_done() && Creater; }

 private:
  void report_missing(std::string_view what) const;
  bool has_volume(const HitVolume& volume);
  void let_victim_go();
  void set_flag(std::shared_ptr<BoolStats> UnitController::* flag, bool on);
  bool choose_victim_if(const HitVolume& volume, const ImpactParameter& impact, bool must_stand);
  UnitController* victim() const;

  Subscriptions subscriptions_;
  Handle<UnitController> held_, seized_, carried_;
  bool volume_reported_ = false;
};

}  // namespace kest
