// A script laid over a fight. A fight manager that has a flow leaves it to the flow when the two sides start, stop
// and are placed again. The manager owns it.
#pragma once

#include "base/delegate.h"
#include "base/math.h"
#include "battle/fight_timers.h"

namespace kest {

class BattleRunningInstanceBase;
class SkillData;
class UnitController;

class BattleFlowBase : public Object {
 public:
  explicit BattleFlowBase(BattleRunningInstanceBase& running_instance);

  // The spawn points; angles in degrees.
  Vector3 own_server_pos;
  float own_angle = 0;
  Vector3 enemy_server_pos;
  float enemy_angle = 0;
  Handle<UnitController> own_side;
  Handle<UnitController> enemy_side;

  // Subscribes to events; the fight manager calls it when it takes the flow.
  virtual void register_() {}
  virtual bool is_take_damage() const { return true; }
  void set_spawn_point(int camp, Vector3 position, float angle);
  void set_sides(UnitController& own, UnitController& enemy);

  // Both sides are present.
  virtual void ready() = 0;
  // Starts both sides; `end` switches their AI off.
  virtual void begin();
  virtual void end();
  virtual void finish() = 0;
  // Every change of state runs this first, and so drops the delayed step.
  virtual void on_enter_state() { del_timer(); }
  virtual void on_skill_activate(SkillData& /*skill*/) {}
  virtual void on_skill_deactive(SkillData& /*skill*/) {}
  virtual void on_skill_update(SkillData& /*skill*/, float /*active_timer*/) {}
  // Cancels every step that is still pending.
  virtual void on_destroy();

  // `delay` is in milliseconds of game time. An earlier step goes on, but `del_timer` cancels only the latest.
  void delay_change_state(int delay, const Action& callback);
  void del_timer();

  static void describe(Class<BattleFlowBase>& c);

 protected:
  Handle<BattleRunningInstanceBase> running_instance_;

 private:
  FightTimers steps_;
};

}  // namespace kest
