// One duel of the sample's, begun by its scripts and served as a server would, between fighters with random skills.
// It is disturbed at random while it runs, and comes to one of several ends. Afterwards the client is in the city.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/enum.h"
#include "soak/random_rows.h"
#include "support/offline_client.h"

namespace kest {
class FightManager;
class ISkillImpacter;
class SkillData;
class UnitController;
}  // namespace kest

namespace kest::soak {

// What is done if nobody has died by the time planned.
KEST_ENUM(Ending, int,
          Death,         // one of them is killed
          Truce,         // the AI stops, and each cast must come to its end
          Leaving,       // the player leaves, perhaps while the fight is loading or paused
          LeavingInHit,  // the same from inside the next hit
          SceneChange);  // to the login scene

class RandomFight : public Object {
 public:
  RandomFight(test::OfflineClient& client, std::uint32_t seed, int number);

  // A StateError if the fight breaks a rule.
  void play();

  Ending ending() const { return ending_; }
  const std::set<std::string>& classes_cast() const { return classes_cast_; }
  // The fight manager and the skills that were cast, where somebody still holds them.
  std::vector<std::string> survivors() const;

 private:
  void begin();
  void add_fighter(bool is_own);
  void step();
  // A StateError that names `what` if it takes too long.
  void await(std::string_view what, const std::function<bool()>& done);
  void watch_fighters();
  void disturb();
  void cast_something();
  void come_to_an_end();
  void await_death();
  void await_truce();
  void leave();

  void on_sent(const Value& message);
  void on_cast(SkillData& skill, int slot);
  void on_damage(float amount, ISkillImpacter& source);

  test::OfflineClient& client_;
  Dice dice_;
  RandomRows rows_{dice_};
  Ending ending_;
  double frame_seconds_;
  std::uint64_t next_obj_id_;

  Handle<FightManager> fight_;
  std::vector<Handle<UnitController>> watched_;
  std::vector<std::weak_ptr<SkillData>> casts_;
  std::set<std::string> classes_cast_;
  bool is_paused_ = false;
  bool leaves_in_hit_ = false;
  bool has_left_ = false;
  bool death_reported_ = false;
};

}  // namespace kest::soak
