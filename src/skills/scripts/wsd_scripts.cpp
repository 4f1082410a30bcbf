// The WSD fighters' strikes, which take them round the target or through it.
#include "base/describe.h"
#include "skills/model/skill_script.h"

namespace kest {
namespace {

// Slips to the flank, steps in and strikes.
class WSD00 : public SkillScript {
 public:
  BoxColliderParameter collider;
  ImpactParameter impact;
  KEST_FIELDS(collider, impact);

  bool SkillCustomCondition() override { return in_melee_range(); }
  Routine SkillTimeLine() override {
    SkillCastStart();
    play();
    co_await slip_to_flank(1, 0.5f);
    co_await at(0.4f);
    slide(1);
    co_await at(0.5f);
    hit(collider, impact);
    co_await close_standard();
  }
  void undo() override { set_no_collision(false); }
};

// Steps to the left, strikes, and slides on through the target.
class WSD02 : public SkillScript {
 public:
  BoxColliderParameter collider;
  ImpactParameter impact;
  ImpactParameter impactFinal;  // a legal key, never used
  KEST_FIELDS(collider, impact, impactFinal);

  bool SkillCustomCondition() override { return target && is_standing(*target); }
  Routine SkillTimeLine() override {
    SkillCastStart();
    play();
    const Vector3 side = from_caster({-2, 0, 1});
    slide_to(side);
    castRotation = look(side, target_now());
    face();
    co_await at(0.4f);
    const Vector3 enemy = target_now();
    castRotation = look(CasterPosition(), enemy);
    face();
    const Vector3 end = (enemy + look(enemy, CasterPosition()) * Vector3{0, 0, -1.5f}).flat();
    co_await at(0.5f);
    hit(collider, impact);
    slide(distance_to(end));
    set_no_collision(true);
    co_await at(0.7f);
    set_no_collision(false);
    co_await close_standard();
  }
  void undo() override { set_no_collision(false); }
};

// Slips to the flank, takes a longer step in, and strikes twice.
class WSD03 : public SkillScript {
 public:
  BoxColliderParameter collider;
  std::vector<float> hitTime;
  ImpactParameter impact, impactFinal;
  KEST_FIELDS(collider, hitTime, impact, impactFinal);

  bool SkillCustomCondition() override { return in_melee_range(); }
  Routine SkillTimeLine() override {
    SkillCastStart();
    play();
    co_await slip_to_flank(1, 0.5f);
    co_await at(0.4f);
    slide(1.5f);
    co_await hit_at(entry(hitTime, 0, "hitTime"), collider, impact);
    co_await hit_at(entry(hitTime, 1, "hitTime"), collider, impactFinal);
    co_await close_standard();
  }
  void undo() override { set_no_collision(false); }
};

// Dashes through the target untouchable, turning about on the way, and strikes back at it.
class WSD05 : public SkillScript {
 public:
  BoxColliderParameter collider;
  ImpactParameter impact;
  KEST_FIELDS(collider, impact);

  bool SkillCustomCondition() override { return in_melee_range(); }
  Routine SkillTimeLine() override {
    open();
    co_await dash_through(1.5f, collider, impact);
    co_await close_standard();
  }
  void undo() override {
    set_no_collision(false);
    set_invincible(false);
    stop_dash();
  }
};

}  // namespace

void register_wsd_scripts() { register_classes<SkillScript, WSD00, WSD02, WSD03, WSD05>(); }

}  // namespace kest
