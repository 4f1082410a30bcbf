// Skills that hold one enemy on the grab bone and beat it in close-up.
#include "base/describe.h"
#include "skills/model/fight_services.h"
#include "skills/model/skill_script.h"

namespace kest {
namespace {

// The condition picks the victim: the last standing enemy in the box that `impact` overpowers. The strikes land on
// everyone in the box, held or not.
class GrabStrike : public SkillScript {
 public:
  EffectParameter castEffect;
  BoxColliderParameter collider;
  ImpactParameter impact, impactFinal;
  KEST_FIELDS(castEffect, collider, impact, impactFinal, grabTarget, castEffectObj_id, cam_id);

  bool SkillCustomCondition() override { return choose_standing_victim(collider, impact) && in_melee_range(); }

 protected:
  // Without a victim there is no close-up either.
  void begin_scene(std::string_view camera_clip) {
    castEffectObj_id = show(castEffect);
    reset_ai();
    leave_melee_range();
    if (!grabTarget) return;
    grab("idle");
    close_up(camera_clip);
  }
  void end_scene() {
    end_close_up();
    hide(castEffectObj_id);
  }
  Routine strike_at(float time, const char* victim_clip) {
    co_await at(time);
    hit(collider, impact, victim_clip);
  }
  void undo() override { end_scene(); }
};

// An ultimate: three strikes, and a final blow as it lets go.
class AJ07 : public GrabStrike {
 public:
  Routine SkillTimeLine() override {
    co_await open_ultimate();
    begin_scene("unarmed_combo06_1cam");
    co_await strike_at(0.15f, "hit_right");
    co_await strike_at(0.4f, "hit_left");
    co_await at(1);
    slide(1);
    co_await strike_at(1.1f, "hit_blow");
    co_await at(2.45f);
    release();
    hit(collider, impactFinal);
    EnterBackSwing();
    co_await at_clip_end();
    end_scene();
    co_await at_unwalkable();
    AllowedCombo();
    SkillCastFinish();
  }
  void undo() override {
    stop_moving();
    end_scene();
  }
};

// An ultimate: four strikes and a toss. The final blow is for the victim alone, who passes through other units for a
// moment more.
class AJ26 : public GrabStrike {
 public:
  Routine SkillTimeLine() override {
    co_await open_ultimate();
    begin_scene("unarmed_combo15_1cam");
    co_await strike_at(0.3f, "hit");
    co_await strike_at(0.65f, "hit_left");
    co_await strike_at(1.1f, "hit_belly");
    co_await strike_at(1.5f, "hit_left");
    co_await at(1.9f);
    victim_plays("hit_toss");

    co_await at(2.55f);
    drop_victim();
    if (is_in_fight(grabTarget)) grabTarget->ResetMove(true);
    free_victim();
    strike_victim(impactFinal);
    co_await at(3.1f);
    unhold_victim();
    EnterBackSwing();
    co_await at_clip_end();
    end_scene();
    co_await at_unwalkable();
    AllowedCombo();
    SkillCastFinish();
  }
  void undo() override {
    stop_moving();
    end_scene();
  }
};

// Five strikes, and a final blow as it lets go.
class AJ27 : public GrabStrike {
 public:
  Routine SkillTimeLine() override {
    open();
    begin_scene("unarmed_combo16_1cam");
    co_await strike_at(0.15f, "hit_right");
    co_await strike_at(0.4f, "hit_left");
    co_await strike_at(0.8f, "hit");
    co_await strike_at(1.1f, "hit_left");
    co_await strike_at(1.65f, "hit_blow");
    co_await at(2.75f);
    release();
    hit(collider, impactFinal);
    EnterBackSwing();
    co_await at_clip_end();
    end_scene();
    co_await at_unwalkable();
    AllowedCombo();
    SkillCastFinish();
  }
};

// Five strikes and a final blow. Its combo window opens as soon as the close-up ends.
class AP24 : public GrabStrike {
 public:
  Routine SkillTimeLine() override {
    open();
    begin_scene("unarmed_combo11_4cam");
    co_await strike_at(0.3f, "hit_belly_floating");
    co_await strike_at(0.7f, "hit_belly_floating");
    co_await strike_at(1.3f, "hit_right");
    co_await strike_at(1.65f, "hit_left");
    co_await strike_at(1.95f, "hit_belly");
    co_await at(2.38f);
    release();
    hit(collider, impactFinal);
    EnterBackSwing();
    co_await at_clip_end();
    end_scene();
    AllowedCombo();
    co_await at_unwalkable();
    SkillCastFinish();
  }
};

}  // namespace

void register_grab_strike_scripts() { register_classes<SkillScript, AJ07, AJ26, AJ27, AP24>(); }

}  // namespace kest
