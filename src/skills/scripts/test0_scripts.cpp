// Strikes that charge from the first frame and land at 0.7 s. Their names are keys of the skill table.
#include "base/describe.h"
#include "battle/controllers/unit_weapon_controller.h"
#include "skills/model/skill_script.h"

namespace kest {
namespace {

constexpr Color kBlue{0, 0, 1, 1}, kGreen{0, 1, 0, 1}, kRed{1, 0, 0, 1};
constexpr std::string_view kFromTheLeft = "katana_crucial_left00cam", kFromTheRight = "katana_crucial_right00cam";

// A cut with a glowing weapon, shown in close-up from beginning to end.
class CinematicCut : public SkillScript {
 public:
  EffectParameter chargeEffect;
  EffectParameter castEffect;  // a legal key, never used
  BoxColliderParameter collider;
  ImpactParameter impact;
  KEST_FIELDS(chargeEffect, castEffect, collider, impact, chargeEffectObj_id, cam_id);

  bool SkillCustomCondition() override { return finds_standing_enemy(collider); }
  void undo() override {
    set_no_collision(false);
    hide(chargeEffectObj_id);
    glow_off();
    end_close_up(kBlendOut);
  }

 protected:
  void open_in_close_up(Color glow, std::string_view camera_clip) {
    open();
    chargeEffectObj_id = show(chargeEffect);
    if (casting()) caster().weaponController->SetMatColorBrightness(glow, kBrightness);
    close_up(camera_clip, kFieldOfView);
  }
  void glow_off() {
    if (casting()) caster().weaponController->RestoreWeaponMat();
  }
  Routine close_with_close_up() {
    EnterBackSwing();
    co_await at_unwalkable();
    end_close_up(kBlendOut);
    AllowedCombo();
    SkillCastFinish();
  }

 private:
  static constexpr float kBrightness = 5, kFieldOfView = 35, kBlendOut = 0.3f;
};

// One cut that shakes the camera.
class TEST01 : public CinematicCut {
 public:
  Routine SkillTimeLine() override {
    open_in_close_up(kBlue, kFromTheLeft);
    co_await at(0.4f);
    turn_to(targetPosition);
    co_await at(0.7f);
    hide(chargeEffectObj_id);
    hit(collider, impact);
    shake(15);
    glow_off();
    co_await close_with_close_up();
  }
};

// One cut, after a shorter charge.
class TEST02 : public CinematicCut {
 public:
  Routine SkillTimeLine() override {
    open_in_close_up(kGreen, kFromTheRight);
    co_await at(0.4f);
    hide(chargeEffectObj_id);
    co_await at(0.7f);
    hit(collider, impact);
    glow_off();
    co_await close_with_close_up();
  }
};

// A short slide and two cuts.
class TEST03 : public CinematicCut {
 public:
  ImpactParameter impactFinal;
  KEST_FIELDS(chargeEffect, castEffect, collider, impact, impactFinal, chargeEffectObj_id, cam_id);

  Routine SkillTimeLine() override {
    open_in_close_up(kRed, kFromTheLeft);
    co_await at(0.6f);
    slide(0.5f);
    co_await at(0.7f);
    hide(chargeEffectObj_id);
    hit(collider, impact);
    glow_off();
    co_await at(0.9f);
    turn_to(targetPosition);
    co_await at(1.2f);
    hit(collider, impactFinal);
    co_await close_with_close_up();
  }
};

// A long dash with five quick hits, and a final blow.
class TEST04 : public SkillScript {
 public:
  EffectParameter chargeEffect;
  EffectParameter castEffect;  // a legal key, never used
  BoxColliderParameter collider;
  ImpactParameter impact, impactFinal;
  KEST_FIELDS(chargeEffect, castEffect, collider, impact, impactFinal, chargeEffectObj_id);

  Routine SkillTimeLine() override {
    open();
    chargeEffectObj_id = show(chargeEffect);
    co_await at(0.7f);
    hide(chargeEffectObj_id);
    dash(4, 0.7f);
    co_await quick_hits(5, collider, impact);
    co_await at(1.4f);
    stop_dash();
    hit(collider, impactFinal);
    shake(10);
    co_await close_at_unwalkable();
  }
  void undo() override {
    set_no_collision(false);
    hide(chargeEffectObj_id);
    stop_dash();
  }
};

// A short step and one strike.
class TEST05 : public SkillScript {
 public:
  EffectParameter chargeEffect;
  EffectParameter castEffect;  // a legal key, never used
  BoxColliderParameter collider;
  ImpactParameter impact;
  KEST_FIELDS(chargeEffect, castEffect, collider, impact, chargeEffectObj_id);

  bool SkillCustomCondition() override { return in_melee_range(); }
  Routine SkillTimeLine() override {
    open();
    chargeEffectObj_id = show(chargeEffect);
    co_await at(0.4f);
    hide(chargeEffectObj_id);
    dash(0.5f, 0.3f);
    co_await at(0.7f);
    stop_dash();
    hit(collider, impact);
    shake(10);
    co_await close_at_unwalkable();
  }
  void undo() override {
    set_no_collision(false);
    hide(chargeEffectObj_id);
  }
};

// The same under a second key.
class TEST06 : public TEST05 {};

}  // namespace

void register_test0_scripts() { register_classes<SkillScript, TEST01, TEST02, TEST03, TEST04, TEST05, TEST06>(); }

}  // namespace kest
