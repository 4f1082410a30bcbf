// A fight in the sample's arena, in the real client, without a server. The floor reaches 11.5 m from the centre, with
// a 2 m obstacle at (3, 0, 4). An impact with a `damage_pct` of 1 takes 100 of a fighter's 1000 health.
//
//   TEST_F(FightTest, AJabHurts) {
//     add_rows("impact", R"({"jab": {"damage_pct": 0.5}})");
//     add_skill("jab", "MeleeAttack", "{hitTime=0.3,collider={0,1,1,2,2,2},impact=jab}");
//     begin_fight({.skills = {"jab"}}, {.x = 1.0f});
//     cast(*own, "jab");
//     run_seconds(1);
//     EXPECT_EQ(enemy->curHealth, 950);
//   }
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/fight_manager.h"
#include "battle/hosts/battle_running_instance.h"
#include "battle/unit/unit_controller.h"
#include "support/client_test.h"
#include "support/engine_test.h"

namespace kest::test {

struct Fighter {
  // From the arena's centre. By default the own fighter stands at x = -0.6 and the enemy at 0.6, in melee range, and
  // each faces along x towards the other.
  std::optional<float> x;
  float z = 0;
  std::optional<float> angle;
  std::vector<std::string> skills;   // at level 1, in the react slots 1, 2, ...
  std::vector<std::string> talents;  // buff ids
  std::string unit;                  // by default "blue", who has a sword, or the unarmed "red"
  FightManager::BornMap properties;  // replace the usual server properties; nil leaves one out
};

// Damage that a fighter has taken.
struct Damage {
  float time = 0;  // game seconds since the fight began, or since the last `cast`
  bool to_own = false;
  float amount = 0;
  int slot = 0;
  bool operator==(const Damage&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Damage& damage);

class FightTest : public ClientTest {
 protected:
  static constexpr std::uint64_t kPlayerId = 7;
  static constexpr std::uint64_t kInstanceId = 1000;
  static constexpr int kArenaScene = 101;
  enum class Side { Own, Enemy };
  enum class AI { Off, On };

  void SetUp() override;

  // Adds or replaces rows, given in the table's JSON form. A row under a text key gets that key as its `Id`.
  static void add_rows(std::string_view table, std::string_view json);
  // A `skill_config` row that plays "attack1" (1.7 s), with a `ForbidMoveTime` of 1.5 and no range or cooldown.
  // `columns` is a JSON object.
  static void add_skill(const std::string& id, const std::string& script, const std::string& param = {},
                        std::string_view columns = "{}");

  // Opens an arena and starts a fight in it at once, with both fighters idle. May be called again after `end_fight`.
  void begin_fight(const Fighter& own_fighter = {}, const Fighter& enemy_fighter = {}, AI ai = AI::Off);
  // Destroys the arena, and runs until what it held is back in the pools.
  void end_fight();

  // The steps of `begin_fight`, for tests of how a fight comes about.
  void open_arena(std::uint64_t instance_id = kInstanceId);
  static FightManager::BornMap born_map(Side side, const Fighter& fighter = {});
  // Only asks for the fighter; `add_fighter` also waits until it has been set up.
  Handle<Obj> request_fighter(Side side, const Fighter& fighter = {});
  UnitController& add_fighter(Side side, const Fighter& fighter = {});

  // The skill in its slot now.
  static SkillData& skill_of(const UnitController& unit, std::string_view skill_id);
  // Whether the AI could choose it now.
  static bool can_cast(UnitController& unit, std::string_view skill_id);
  // Aims it at the nearest enemy and activates it, whatever its conditions say. Gives the copy that runs.
  std::shared_ptr<SkillData> cast(UnitController& unit, std::string_view skill_id);
  // Lets `victim` take the `impact` row from the attacker's first skill, without a cast.
  static void strike(UnitController& attacker, UnitController& victim, std::string_view impact_id);

  void run_seconds(double seconds);
  // A point of the arena in the world.
  Vector3 at(float x, float z = 0) const { return host->GetCorePos() + Vector3{x, 0, z}; }
  FightManager& fight() const { return *host->fight_manager; }

  Handle<BattleRunningInstanceBase> host;
  Handle<UnitController> own, enemy;  // the last of each side to be added
  std::vector<Damage> damages;
  // What the server would have got: "start 1000" with the instance, "own 950" and "enemy -1" with the health.
  std::vector<std::string> reports;

 private:
  void record_report(const Value& message);

  double clock_start_ = 0;
  std::vector<std::uint64_t> own_ids_;
};

}  // namespace kest::test
