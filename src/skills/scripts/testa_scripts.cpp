// The TESTA group: seven close strikes and one retreating volley. Their names are keys of the skill table.
#include "base/describe.h"
#include "skills/model/skill_script.h"

namespace kest {
namespace {

// Two hits on the spot.
class TESTA_2 : public SkillScript {
 public:
  BoxColliderParameter collider;
  ImpactParameter impact, impactFinal;
  KEST_FIELDS(collider, impact, impactFinal);

  bool SkillCustomCondition() override { return in_melee_range(); }
  Routine SkillTimeLine() override {
    open();
    co_await at(0.35f);
    hit(collider, impact);
    co_await at(0.55f);
    hit(collider, impactFinal);
    co_await close_standard();
  }
};

// Slips to just beside the target, lunges and strikes twice.
class TESTA_3 : public SkillScript {
 public:
  BoxColliderParameter collider;
  std::vector<float> hitTime;
  ImpactParameter impact, impactFinal;
  KEST_FIELDS(collider, hitTime, impact, impactFinal);

  bool SkillCustomCondition() override { return in_melee_range(); }
  Routine SkillTimeLine() override {
    SkillCastStart();
    play();
    co_await slip_to_flank(contact_distance() + 0.2f, 0.1f);
    co_await at(0.4f);
    slide(1.5f);
    co_await hit_at(entry(hitTime, 0, "hitTime"), collider, impact);
    co_await hit_at(entry(hitTime, 1, "hitTime"), collider, impactFinal);
    co_await close_standard();
  }
  void undo() override { set_no_collision(false); }
};

// Dashes untouchable to just behind the target, turning about on the way, and strikes back at it.
class TESTA_4 : public SkillScript {
 public:
  BoxColliderParameter collider;
  ImpactParameter impact;
  KEST_FIELDS(collider, impact);

  bool SkillCustomCondition() override { return in_melee_range(); }
  Routine SkillTimeLine() override {
    open();
    co_await dash_through(contact_distance() + 0.5f, collider, impact);
    co_await close_standard();
  }
  void undo() override {
    set_no_collision(false);
    set_invincible(false);
    stop_dash();
  }
};

// A short charged slide and one heavy hit.
class TESTA_5 : public SkillScript {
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
    slide(0.5f);
    co_await at(0.7f);
    hide(chargeEffectObj_id);
    hit(collider, impact);
    shake(15);
    co_await close_at_unwalkable();
  }
  void undo() override {
    set_no_collision(false);
    hide(chargeEffectObj_id);
  }
};

// A step, a long slide and two hits.
class TESTA_6 : public SkillScript {
 public:
  BoxColliderParameter collider;
  ImpactParameter impact, impactFinal;
  KEST_FIELDS(collider, impact, impactFinal);

  Routine SkillTimeLine() override {
    open();
    dash(0.5f, 0.2f);
    co_await at(0.2f);
    slide(4);
    co_await at(0.37f);
    hit(collider, impact);
    co_await at(0.68f);
    hit(collider, impactFinal);
    co_await close_at_unwalkable();
  }
  void undo() override {
    stop_dash();
    stop_moving();
  }
};

// Two hits towards the target, without turning to it.
class TESTA_7 : public SkillScript {
 public:
  BoxColliderParameter collider;
  std::vector<float> hitTime;
  ImpactParameter impact, impactFinal;
  KEST_FIELDS(collider, hitTime, impact, impactFinal);

  bool SkillCustomCondition() override { return finds_enemy(collider) && in_melee_range(); }
  Routine SkillTimeLine() override {
    SkillCastStart();
    play();
    co_await hit_at(entry(hitTime, 0, "hitTime"), collider, impact);
    co_await hit_at(entry(hitTime, 1, "hitTime"), collider, impactFinal);
    co_await close_at_unwalkable();
  }
};

// Backs away untouchable, charges its cannon and shoots.
class TESTA_8 : public SkillScript {
 public:
  EffectParameter chargeEffect;
  EffectParameter castEffect;  // a legal key, never used
  Volley projectile;
  ImpactParameter impact;  // a legal key, never used
  KEST_FIELDS(chargeEffect, castEffect, projectile, impact, chargeEffectObj_id);

  Routine SkillTimeLine() override {
    SkillCastStart();
    const float back = aim_for_retreat(4);
    face(castRotation, kSnap);
    play();
    dash(back, 0.3f, backwards());
    set_invincible(true);
    set_no_collision(true);
    co_await at(0.3f);
    set_invincible(false);
    set_no_collision(false);
    co_await charge_and_shoot(chargeEffect, 0.8f, projectile);
    co_await close_at_unwalkable();
  }
  void undo() override {
    set_invincible(false);
    set_no_collision(false);
    stop_dash();
    hide(chargeEffectObj_id);
    prepare_close_up(false);
  }
};

// Three quick hits; the first strips the buffs of the row that `removeBuff` names.
class TESTA_10 : public SkillScript {
 public:
  EffectParameter castEffect;  // a legal key, never used
  BoxColliderParameter collider;
  ImpactParameter impact1, impact2, impact3;
  std::string removeBuff;
  KEST_FIELDS(castEffect, collider, impact1, impact2, impact3, removeBuff);

  bool SkillCustomCondition() override { return finds_enemy(collider) && in_melee_range(); }
  Routine SkillTimeLine() override {
    aim_at_nearest_enemy();
    open();
    co_await at(0.33f);
    hit_stripping(collider, impact1, removeBuff);
    co_await at(0.39f);
    hit(collider, impact2);
    co_await at(0.45f);
    hit(collider, impact3);
    co_await at(1);
    co_await close_at_unwalkable();
  }
};

}  // namespace

void register_testa_scripts() {
  register_classes<SkillScript, TESTA_2, TESTA_3, TESTA_4, TESTA_5, TESTA_6, TESTA_7, TESTA_8, TESTA_10>();
}

}  // namespace kest
