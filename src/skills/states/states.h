// The states of a fighter, which is always in exactly one. They are pooled records: the unit takes one from the
// ReferencePool, calls its `Init` and switches to it; the state that was left goes back. `Init` or `OnStart` sets
// every field that a state reads. Timers count seconds of the unit's own clock.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/enum.h"
#include "base/math.h"
#include "core/pools/reference_pool.h"
#include "engine/routine.h"

namespace kest {

class ISkillImpacter;
class SkillNeedCast;
class UnitController;

class State : public Object, public IReference {
 public:
  Handle<UnitController> unit;

  virtual void Init(UnitController& owner);
  // The entry, and in the longer states the whole course; the unit stops it when the state is left.
  virtual Routine OnStart(Handle<State> lastState) = 0;
  virtual void OnUpdate() {}
  // The exit. It is done inside this call, so that it also runs on a model that is no longer active; the routine
  // that it gives is empty.
  Routine OnStop(Handle<State> nextState);
  // There is no next state when the unit is being cleared.
  virtual void leave(const State* /*nextState*/) {}
  void Clear() override {}

  // A turn begun under the previous state does not go on into this one.
  void BaseOnStart() const;

  static void describe(Class<State>& c);

 protected:
  // False once a listener has moved the unit on to another state, or cleared it.
  bool is_current() const;
  // Counts `timer` down to 0, beginning in this very step.
  Routine count_down(float& timer);
};

class Idle final : public State {
 public:
  Routine OnStart(Handle<State> lastState) override;
};

// Until the fight starts. The unit turns to the first enemy that appears.
class Born final : public State {
 public:
  bool isFacedEnemy = false;
  KEST_FIELDS(isFacedEnemy);

  Routine OnStart(Handle<State> lastState) override;
  void OnUpdate() override;
};

class Die final : public State {
 public:
  Handle<UnitController> killer;

  using State::Init;
  void Init(UnitController& owner, UnitController* killedBy);
  Routine OnStart(Handle<State> lastState) override;

  static void describe(Class<Die>& c);
};

// Binds a cast to its caster: leaving the state ends the cast.
class Skill final : public State {
 public:
  std::shared_ptr<SkillNeedCast> CastingSkill;

  using State::Init;
  void Init(UnitController& owner, SkillNeedCast& skillNeedCast);
  Routine OnStart(Handle<State> lastState) override;
  void leave(const State* nextState) override;
  void DeactiveSkill();

  // The cast that `caster` is making, or null.
  static SkillNeedCast* cast_of(const UnitController& caster);

  static void describe(Class<Skill>& c);
};

// A walk over the navigation mesh. The agent only gives the direction; speed, step and turn are made here.
class Move final : public State {
 public:
  KEST_MEMBER_ENUM(MoveMode, std::int32_t, ToPosition, ToUnit);

  // Steering round projectiles: the weight of the planned direction, the reach of a projectile's influence, and the
  // box ahead of the unit that is searched for them.
  static constexpr float destinationPriority = 0.2f;
  static constexpr float affectMaxDistance = 20;
  static constexpr Vector3 projectileAvoidanceCheckArea{3, 5, 20};

  MoveMode moveMode = MoveMode::ToPosition;
  Vector3 destination;
  Handle<UnitController> targetUnit;

  using State::Init;
  void Init(UnitController& owner, Vector3 point);
  void Init(UnitController& owner, UnitController& target);
  Routine OnStart(Handle<State> lastState) override;
  void OnUpdate() override;
  void leave(const State* nextState) override;

  // True while there is still a way to go.
  static bool CheckMoveToUnitCondition(const UnitController& moveUnit, const UnitController& target);
  static bool CheckMoveToPositionCondition(const UnitController& moveUnit, Vector3 point);

  static void describe(Class<Move>& c);

 private:
  bool has_arrived() const;
  Vector3 steer_round_projectiles(Vector3 planned) const;
};

// What `Hit` and `Blow` share: an impact throws the unit along `rotation`.
class ThrownState : public State {
 public:
  // The farthest that an attacker is pushed back by a victim pinned against the edge.
  static constexpr float inverseMoveMaxDistance = 1.2f;

  Quaternion rotation;
  float distance = 0;
  Handle<UnitController> attacker;
  Handle<ISkillImpacter> impacter;

  static void describe(Class<ThrownState>& c);

 protected:
  void record_impact(UnitController& owner, Quaternion direction, float reach, ISkillImpacter* source);
  void lose_footing() const;
  void push_back_attacker_at_edge() const;
};

// Slides back, staggers and recovers.
class Hit final : public ThrownState {
 public:
  float leastStunTime = 0;
  float leastStunTimer = 0;
  std::string hitAnim;
  KEST_FIELDS(leastStunTime, leastStunTimer, hitAnim);

  using State::Init;
  void Init(UnitController& owner, Quaternion direction, float knockBack, float stunTime, std::string clip,
            ISkillImpacter* source);
  Routine OnStart(Handle<State> lastState) override;
  void OnUpdate() override;
};

class BlockState final : public State {
 public:
  float blockTimer = 0;
  KEST_FIELDS(blockTimer);

  Routine OnStart(Handle<State> lastState) override;
};

KEST_ENUM(BlowPhrase, std::int32_t, UP, DOWN, LAY, RISE, DONE);

// Flies, falls, lies and stands up.
class Blow final : public ThrownState {
 public:
  BlowPhrase phrase = BlowPhrase::UP;
  float height = 0;
  float layTimer = 0;
  float standUpTimer = 0;
  KEST_FIELDS(phrase, height, layTimer, standUpTimer);

  using State::Init;
  void Init(UnitController& owner, Quaternion direction, float reach, float peak, ISkillImpacter* source);
  Routine OnStart(Handle<State> lastState) override;
  void leave(const State* nextState) override;

  // How far `victim` is through a blow; nothing if it is in another state.
  static std::optional<BlowPhrase> phrase_of(const UnitController& victim);

 private:
  void launch();
  void land();
};

// Held by a grab, under full super armour, until the grabbing skill releases the unit into another state.
class GrabAttacked final : public State {
 public:
  std::string grabAnimation;
  KEST_FIELDS(grabAnimation);

  using State::Init;
  void Init(UnitController& owner, std::string clip);
  Routine OnStart(Handle<State> lastState) override;
  void leave(const State* nextState) override;
};

}  // namespace kest
