/*
 * Plays numbered fights in a single client and compares the world after each with a census taken
 * before the first. `run` drives a Soak, which owns the client, gathers failures from the log and
 * gives leftovers some frames to go away. Whatever is wrong is thrown, so the first failure ends
 * the run and the closing report and memory check are skipped.
 */
#include "soak/soak.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>

#include "base/format.h"
#include "base/text.h"
#include "battle/controllers/weapon.h"
#include "core/events/event_mng.h"
#include "core/instances/running_instance_manager.h"
#include "core/pools/reference_pool.h"
#include "engine/console.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/time.h"
#include "host/lua/lua_env_manager.h"
#include "resources/effects/sfx_effect_manager.h"
#include "skills/states/states.h"
#include "soak/random_fight.h"

namespace kest::soak {
namespace {

// By then the pools and caches have their size.
constexpr int kWarmFights = 100;
// Both limits hold: 60 MB when warm allows 63, but 98 MB is held to 100 although the factor would
// allow 102.9.
constexpr double kMostGrowth = 1.05;
constexpr double kMostMegabytes = 100;
// The sanitizer keeps freed memory back.
constexpr bool kMeasuresMemory = !__has_feature(address_sanitizer);
// A death's report and an effect's end may come after the fight.
constexpr double kSettleStep = 0.25;
// With steps of 0.25 this waits 5 in all, after the first three frames.
constexpr int kMostSettleSteps = 20;
// An arena listens also while it waits in its pool.
constexpr std::size_t kPooledListeners = 10;

// How much there is of each thing that a fight must give back.
using Census = std::map<std::string, double>;

// The amounts are compared exactly, so each must be one that returns to the very same value. The
// sphere for the colliders is large enough to take in every arena near the origin or far from it.
Census take_census() {
  const auto count = [](auto number) { return static_cast<double>(number); };
  Census census{
      {"time scale", engine::Time::scale()},
      {"current instances", count(RunningInstanceManager::Instance()->GetCurrentInstance() != nullptr)},
      {"objects", count(ObjManager::Instance()->get_obj_map().size())},
      {"effects", count(SfxEffectManager::Instance()->count())},
      {"navigation meshes", engine::Navigation::mesh_count()},
      {"colliders", count(engine::Physics::overlap_sphere({}, 1e6f).size())},
  };
  // Not objects and effects: one that goes before its model has come is freed, and its pool never hears of that.
  for (const auto& pool : ReferencePool::GetAllReferencePoolInfos()) {
    // A pool may have no type, which is tested before the type is used.
    const bool always_returns = pool.Type && (pool.Type->is_a(type_of<State>()) || pool.Type == &type_of<Weapon>());
    if (always_returns) census[pool.Type->name + " in use"] = pool.UsingReferenceCount;
  }
  return census;
}

std::int64_t next_arena_slot() { return RunningInstanceManager::Instance()->GetNextPosIdx(); }

// The file gives its sizes in pages, total first and resident second: 10000 resident pages of 4096
// bytes are 40.96 MB.
double resident_megabytes() {
  double size = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> size >> resident;
  return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

class Soak : public Object {
 public:
  // Listening starts once the members are made, so what the client logs while it is built is not
  // gathered.
  explicit Soak(std::uint32_t seed) : seed_(seed) { engine::Console::add_listener({this, &Soak::on_log}); }

  // A StateError says what is wrong.
  void play(int number) {
    // Held until this method ends, so the fight's rows are still in the tables while the world
    // settles. They must be gone before the next fight, whose ids start again at soak1.
    const auto fight = std::make_shared<RandomFight>(client_, seed_, number);
    fight->play();
    settle(*fight);
    // Checked after settling, so that errors logged by late events count too. If the fight or the
    // settling throws, that is reported instead.
    if (!errors_.empty()) throw StateError("errors in the log:\n" + join(errors_, "\n"));
    classes_cast_.insert(fight->classes_cast().begin(), fight->classes_cast().end());
    ++endings_[fight->ending()];
    // Counts the fights of this run, not their numbers: a run that starts at 500 takes its warm
    // figure after fight 599.
    if (++played_ == kWarmFights) warm_megabytes_ = resident_megabytes();
    if (played_ % kWarmFights == 0) std::cerr << format_text("{0} fights, {1:F1} MB\n", played_, resident_megabytes());
  }

  void report() const {
    std::cerr << format_text("{0} fights in {1} frames; {2} of {3} skill classes were cast\n", played_,
                             engine::Time::frame(), classes_cast_.size(), skill_classes().size());
    for (const TypeInfo* type : skill_classes()) {
      // A short run leaves classes uncast by mere chance, so they are named only after more than a
      // hundred fights.
      const bool is_worth_naming = played_ > kWarmFights && !classes_cast_.contains(type->name);
      if (is_worth_naming) std::cerr << "  never cast: " << type->name << '\n';
    }
    for (const auto& [ending, count] : endings_) std::cerr << format_text("  ended by {0}: {1}\n", ending, count);
  }

  void check_memory() const {
    // Up to the warm count there is no earlier figure to compare with.
    if (!kMeasuresMemory || played_ <= kWarmFights) return;
    const double now = resident_megabytes();
    const std::string figures =
        format_text("{0:F1} MB after {1} fights, {2:F1} MB after {3}", warm_megabytes_, kWarmFights, now, played_);
    if (now > warm_megabytes_ * kMostGrowth || now > kMostMegabytes) throw StateError("too much memory: " + figures);
    std::cerr << "memory: " << figures << '\n';
  }

 private:
  void on_log(std::string message, std::string /*stack_trace*/, engine::LogLevel level) {
    if (is_failure(level)) errors_.push_back(std::move(message));
  }

  // What the scripts no longer reach is not left behind, however late their collector would have come by.
  std::vector<std::string> remains_of(const RandomFight& fight) const {
    require(LuaEnvManager::luaenv()).collect_garbage();
    std::vector<std::string> remains = fight.survivors();
    for (const auto& [what, amount] : take_census()) {
      // A pool that came into being since the first census has no entry there, and counts as
      // having had nothing in use.
      const double before = before_.contains(what) ? before_.at(what) : 0;
      // Fewer than before is reported as well as more.
      if (amount != before) remains.push_back(format_text("{0} {1}, not {2}", what, amount, before));
    }
    if (EventMng::listener_count() > listeners_before_ + kPooledListeners) remains.emplace_back("listeners");
    return remains;
  }

  void settle(const RandomFight& fight) {
    client_.run_frames(3);
    // The check comes before each step, so a fight that leaves nothing costs no further frames.
    for (int steps = 0; !remains_of(fight).empty(); ++steps) {
      if (steps == kMostSettleSteps) throw StateError("left behind: " + join(remains_of(fight), "; "));
      client_.run_frames(1, kSettleStep);
    }
  }

  test::OfflineClient client_;
  std::uint32_t seed_;
  // Members are made in the order declared, so `client_` must stay above this and the listener
  // count for both to describe a started client.
  Census before_ = take_census();
  std::size_t listeners_before_ = EventMng::listener_count();
  std::vector<std::string> errors_;
  int played_ = 0;
  double warm_megabytes_ = 0;
  std::set<std::string> classes_cast_;
  std::map<Ending, int> endings_;
};

}  // namespace

bool run(const Options& options, const std::function<void(const Progress&)>& on_fight) try {
  // Only the client's log: `std::cerr` and the sanitizers keep the terminal.
  if (!options.verbose) stdout = stderr = &require(std::fopen("/dev/null", "w"));
  RandomRows::logs_rows = options.verbose;
  const auto soak = std::make_shared<Soak>(options.seed);
  // Read after the client is built and before any fight, so this is the slot that a fresh client's
  // first fight takes.
  const std::int64_t first_slot = next_arena_slot();
  Progress progress;
  for (int number = options.first; number <= options.fights; ++number) {
    progress.fight = number;
    // True for the first fight, so `repeats_from` is set from the start. If the slot comes round
    // again at fight 31 and fight 40 fails, starting at 31 repeats it.
    if (next_arena_slot() == first_slot) progress.repeats_from = number;
    // Told before the fight is played, so the caller knows where the run stands even if the
    // process dies in it.
    on_fight(progress);
    soak->play(number);
  }
  soak->report();
  soak->check_memory();
  return true;
} catch (const std::exception& failure) {
  std::cerr << "kest-soak: " << failure.what() << '\n';
  return false;
}

}  // namespace kest::soak
