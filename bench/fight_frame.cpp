// One frame of the whole client, at 60 frames a second, with that many of the sample's duels running, each in an
// instance of its own. The fighters have too much health to die.
#include "fight_frame.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <optional>

#include "battle/fight_manager.h"
#include "battle/hosts/battle_running_instance.h"
#include "battle/unit/unit_controller.h"
#include "core/instances/running_instance_manager.h"
#include "devserver/fighters.h"
#include "engine/random.h"
#include "host/lua/lua_ui_manager.h"
#include "net/protocol/instance_messages.h"
#include "support/offline_client.h"
#include "tables/presentation_tables.h"

namespace kest {
namespace {

using test::OfflineClient;

constexpr int kHealth = 10'000'000;
constexpr std::uint64_t kFirstInstanceId = 1000;

std::optional<OfflineClient> client;

// Keeps the client's log out of the report. Its errors go to the other stream, and are still seen.
class MutedOutput {
 public:
  MutedOutput() {
    const int nowhere = open("/dev/null", O_WRONLY);
    redirect_to(nowhere);
  }
  MutedOutput(const MutedOutput&) = delete;
  MutedOutput& operator=(const MutedOutput&) = delete;
  ~MutedOutput() { redirect_to(terminal_); }

 private:
  static void redirect_to(int file) {
    std::fflush(stdout);
    dup2(file, STDOUT_FILENO);
    close(file);
  }

  int terminal_ = dup(STDOUT_FILENO);
};

void add_fighter(const devserver::Placement& placement, devserver::Bag fighter) {
  for (const int id : {Const::PROPERTY_ID_HP, Const::PROPERTY_ID_CUR_HP}) fighter.set(id, kHealth);
  OfflineClient::receive(devserver::add_fighter_body(placement, fighter));
}

// Runs until its first hit has landed.
void start_duel(std::uint64_t id) {
  using namespace devserver;
  OfflineClient::receive(body_of(protocal::ST_INSTANCE_CREATE{.instance_id = id, .scene_id = kArenaScene}));
  add_fighter({id, kFirstObjId + 2 * id, -5, 0, 90}, own_fighter());
  add_fighter({id, kFirstObjId + 2 * id + 1, 5, 0, 270}, enemy_fighter());
  const auto& host = cast<BattleRunningInstanceBase>(require(RunningInstanceManager::Instance()->GetInstance(id)));
  client->run_until([&] {
    return std::ranges::any_of(host.fight_manager->all_units,
                               [](const auto& unit) { return unit->curHealth < kHealth; });
  });
}

void fight_frame(benchmark::State& state) {
  const MutedOutput muted;
  if (!client) client.emplace();
  engine::Random::pin(1);
  LuaUIManager::Instance()->open_ui(static_cast<int>(setting::UIPanelData::UI_PANEL::FightMainPanel));
  for (int duel = 0; duel < state.range(0); ++duel) start_duel(kFirstInstanceId + duel);

  while (state.KeepRunning()) client->run_frames(1);

  state.counters["game_seconds"] = {1.0 / OfflineClient::kFrameRate, benchmark::Counter::kIsIterationInvariantRate};
  RunningInstanceManager::Instance()->DestroyAllBattleInstances();
  client->run_frames(5 * OfflineClient::kFrameRate);
}

}  // namespace

void add_fight_benchmarks() { benchmark::RegisterBenchmark("fight_frame", fight_frame)->Arg(1)->Arg(16); }

void end_fight_benchmarks() {
  const MutedOutput muted;
  client.reset();
}

}  // namespace kest
