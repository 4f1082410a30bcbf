// A table of casts. Each case builds a class from a row, casts it at a dummy, and compares what a player would notice
// with values worked out by hand. It is then cast again and cut short: at each moment when what it holds changes, from
// inside its first and its last hit as a parry does, and by the end of the fight. Nothing may be left behind.
//
//   KEST_CAST_CASES(Strikes,
//       {.script = "AB002", .param = "{collider=BOX,impact=a,impactFinal=b}",
//        .hits = {{0.5f, "a"}, {1.15f, "b"}}, .phases = {1.15f, 1.5f, 1.7f}},
//       {.script = "KSF05", .param = "{chargeEffect=GLOW,collider=BOX,impact=a}",
//        .hits = {{0.7f, "a"}}, .phases = {0.7f, 1.5f, 1.7f}, .moved = forward(0.5f), .holds = {{Held::Effect, 0,
//        0.7f}}});
//
// In `param`, BOX and SPHERE stand for volumes that reach the dummy wherever it is, and GLOW for an effect that lasts
// until it is removed. These rows are there:
//   impacts "a" to "f"   1 damage, no reaction, toughness attack 0 (enough to grab the dummy)
//   buffs "mark", "mark2"   do nothing, for ever
//   projectile "shot"    a ball of radius 0.3 that stands for 1 s and hits nothing
// The row's clip lasts 1.7 s. Ground friction is 20 and gravity 30; the caster's radius is 0.45 and the dummy's 0.5.
//
// Times are the skill's own, so they begin again when it resets its clock. Each may be late by one frame of 0.02 s.
#pragma once

#include <functional>
#include <set>

#include "base/enum.h"
#include "core/events/x_event_system.h"
#include "skills/model/skill_need_cast.h"
#include "support/fight_test.h"

namespace kest::test {

class CastTest;

// What a cast can hold. The first seven are its shares in the caster's stats.
KEST_ENUM(Held, int, Invincible, ProjectileProof, NoCollision, SuperArmor, DamageFactor, CastSpeed, OtherStat, Dash,
          AimLock, Flying, Lying, Buff, Effect, Zone, CloseUp, TimeScale, Listener, VictimHold, VictimCarried,
          VictimGrabbed);

struct HitAt {
  float time = 0;
  std::string impact;
};

// When each is reached or passed; a phase that the cast skips has the time of the next.
struct PhaseTimes {
  float back_swing = 0, combo = 0, done = 0;
};

// From the first moment at which the thing is held until it is let go for the last time.
struct HeldSpan {
  Held what{};
  float from = 0, to = 0;
};

struct CastCase {
  std::string script;
  std::string variant;  // tells two cases of one class apart: letters and digits
  std::string param;
  float unwalkable = 1.5f;
  std::string columns = "{}";                             // more of the row, as JSON
  std::vector<std::pair<std::string, std::string>> rows;  // further rows: the table, and JSON as for `add_rows`

  // The dummy stands this far ahead, centre to centre; 1.2 is in melee range. Unless solid, the caster passes through.
  float dummy_at = 1.2f;
  bool solid_dummy = false;
  std::function<void(CastTest&)> arrange;  // in the fight, just before each cast
  bool castable = true;                    // what the conditions say; it is cast all the same

  std::vector<HitAt> hits;   // all that the dummy takes from the cast itself
  std::vector<float> shots;  // projectiles, each of which may take three frames more to appear
  PhaseTimes phases;
  // Where the caster comes to rest: (right, up, forward) from its start, as it faced the dummy. Nothing: anywhere.
  std::optional<Vector3> moved = Vector3();
  std::vector<HeldSpan> holds;  // only those listed are compared

  float time_slack = 0;     // for times that follow from the physics
  float move_slack = 0.3f;  // a motion falls short by up to one frame's travel
  std::set<Held> may_leave;
  std::set<Held> outlasts_whole_cast;     // left by a cast that runs to its end, though its early stop takes it back
  std::function<void(CastTest&)> verify;  // after the whole cast
};

constexpr Vector3 forward(float metres) { return {0, 0, metres}; }

class CastTest : public FightTest {
 public:
  using FightTest::add_rows, FightTest::add_skill, FightTest::at, FightTest::can_cast, FightTest::cast;
  using FightTest::damages, FightTest::enemy, FightTest::fight, FightTest::log, FightTest::own;
  using FightTest::run_frames, FightTest::run_seconds, FightTest::strike;

  // Fills in BOX, SPHERE and GLOW.
  static std::string expand(const std::string& param);
  // What `skill` holds on the two fighters, and what else of the above is there that was not when the cast began.
  std::set<Held> held() const;

  std::shared_ptr<SkillNeedCast> skill;  // of the case that runs

 protected:
  // What one whole cast did.
  struct Record {
    std::vector<HitAt> hits;
    std::vector<float> shots;
    PhaseTimes phases;
    Vector3 moved;
    std::vector<HeldSpan> holds;
    std::vector<int> turning_frames;  // in which the phase or what it held changed
    int fullest_frame = 0;
  };

  void SetUp() override;
  // Everything described above, for one case.
  void check(const CastCase& cast_case);

 private:
  void stage(const CastCase& cast_case);
  void begin_cast(const CastCase& cast_case);
  void follow_cast();
  void compare(const CastCase& cast_case);
  void expect_nothing_left(const CastCase& cast_case, bool interrupted);
  void interrupt_at_frame(const CastCase& cast_case, int frame);
  void interrupt_inside_hit(const CastCase& cast_case, std::size_t hit_number);
  void end_fight_at_frame(const CastCase& cast_case, int frame);
  std::size_t listener_count() const;
  bool glows() const;
  float skill_time() const { return skill->activeTimer.value_or(0); }

  Record record_;
  Vector3 start_;
  std::size_t parried_hit_ = 0;  // counted from 1; 0 is none
  std::size_t listeners_before_ = 0;
  std::uint64_t effect_id_before_ = 0;
};

class CastTable : public CastTest, public testing::WithParamInterface<CastCase> {};

std::ostream& operator<<(std::ostream& out, const CastCase& cast_case);
std::ostream& operator<<(std::ostream& out, Held what);

#define KEST_CAST_CASES(Family, ...)                                                                 \
  INSTANTIATE_TEST_SUITE_P(Family, CastTable, testing::ValuesIn(std::vector<CastCase>{__VA_ARGS__}), \
                           [](const auto& named) { return named.param.script + named.param.variant; })

}  // namespace kest::test
