/*
 * Carries one run of the game from start-up to teardown. The constructor registers the classes,
 * sets the folders and loads the first scene, and hands a failure to Application::fail instead of
 * throwing. After that, run() steps the engine frame by frame until is_over() sees an interrupt,
 * an exit status or the frame limit. The destructor then clears the scene and the state that is
 * shared through statics.
 */
#include "app/client.h"

#include <atomic>
#include <filesystem>
#include <thread>

#include "app/classes.h"
#include "app/systems.h"
#include "core/events/event_mng.h"
#include "core/pools/reference_pool.h"
#include "core/startup/main.h"
#include "core/systems/system_manager.h"
#include "core/timers/lua_timer.h"
#include "engine/assets/builtin_assets.h"
#include "engine/input/auto_tapper.h"
#include "engine/platform/application.h"
#include "engine/random.h"
#include "engine/time.h"
#include "launch/init_game.h"

namespace kest {
namespace {

using engine::Application;

// Atomic, so that another thread may set it while the loop reads it. It is never cleared, and so
// holds for every client of the process.
std::atomic<bool> interrupted = false;

// Holds the game to its target frame rate.
class FramePacer {
 public:
  // Sleeps until the next frame is due, and gives the seconds since the last one began.
  double wait() {
    constexpr int kDefaultRate = 60;
    const int rate = Application::target_frame_rate > 0 ? Application::target_frame_rate : kDefaultRate;
    std::this_thread::sleep_until(last_frame_ + Seconds(1.0 / rate));
    // The next wait counts from the actual wake-up, so lost time is not caught up. At 60 frames a
    // second, a frame that took 25 ms is followed by no sleep, and the result is 0.025.
    const auto previous = std::exchange(last_frame_, Clock::now());
    return Seconds(last_frame_ - previous).count();
  }

 private:
  using Clock = std::chrono::steady_clock;
  using Seconds = std::chrono::duration<double>;

  Clock::time_point last_frame_ = Clock::now();
};

void make_data_folder() {
  const std::string folder = Application::persistent_data_path();
  std::error_code failure;
  // A folder that exists already is no failure.
  std::filesystem::create_directories(folder, failure);
  if (failure) throw IoError("cannot create the data folder " + folder + ": " + failure.message());
}

}  // namespace

Client::Client(ClientOptions options) : options_(std::move(options)) {
  try {
    start();
  } catch (const std::exception& failure) {
    Application::fail(failure.what());
  }
}

void Client::start() {
  register_all_classes();
  declare_core_systems();
  Application::set_folders(options_.package, options_.data);
  make_data_folder();
  if (!options_.headless) Application::url_opener = "xdg-open";
  // Pinned before the first scene loads, so that its random draws repeat as well.
  if (options_.seed) engine::Random::pin(*options_.seed);
  for (const std::string& path_end : options_.taps) engine::service<engine::AutoTapper>().watch(path_end);
  engine::BuiltinAssets::load_first_scene();
  if (!InitGame::g_init_game) throw StateError("the first scene has no active InitGame");
}

// The scene goes first, since the scripts hear of that and may still use any system.
Client::~Client() {
  engine_.clear_scene();
  LuaTimer::DeleteAll();
  EventMng::reset();
  // Null if start-up failed before there was a manager.
  if (Main::system_manager_) Main::system_manager_->destroy_systems();
  ReferencePool::ClearAll();
}

int Client::run(const FrameHooks& hooks) {
  FramePacer pacer;
  while (!is_over()) {
    // A fixed step never sleeps: frames run as fast as they can, and each is told the same length.
    const double seconds = options_.fixed_step ? *options_.fixed_step : pacer.wait();
    hooks.before();
    run_frame(seconds);
    hooks.after();
  }
  // An interrupt or the frame limit leaves no status of its own, and then the result is 0.
  return Application::exit_status().value_or(0);
}

void Client::run_frame(double real_seconds) { engine_.run_frame(real_seconds); }

void Client::interrupt() { interrupted = true; }

bool Client::is_over() const {
  return interrupted || Application::exit_status() || (options_.frames && engine::Time::frame() >= *options_.frames);
}

}  // namespace kest
