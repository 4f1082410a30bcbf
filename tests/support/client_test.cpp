/*
 * Drives the client frame by frame from the test's own thread. The waiting methods share one
 * helper, which tests a condition between steps until it holds, the program is to end or the
 * allowed steps run out. start() builds on launch(), and frames can be run only after launch() has
 * made the client.
 */
#include "support/client_test.h"

#include <thread>

#include "core/scene_manager.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "host/lua/lua_env_manager.h"
#include "launch/init_conf.h"
#include "launch/launch_document.h"

namespace kest::test {
namespace {

bool has_entered(int scene_id) {
  const auto scenes = SceneManager::Instance();
  return scenes && scenes->get_current_scene_id() == scene_id && !scenes->is_changing_scene_;
}

// The condition is tested before the first step, so one that already holds runs no frame.
testing::AssertionResult repeat(const std::function<void()>& step, double most_steps,
                                const std::function<bool()>& done) {
  for (int steps = 0; !done(); ++steps) {
    if (engine::Application::exit_status()) return testing::AssertionFailure() << "the program ended first";
    // By default `run_until` allows 60 / 0.02 = 3000 frames, and the condition is tested once more
    // after the last. A fraction rounds up: 0.05 s allows 2.5 steps, so 3 are run.
    if (steps >= most_steps) return testing::AssertionFailure() << "still false after " << steps << " frames";
    step();
  }
  return testing::AssertionSuccess();
}

}  // namespace

ClientTest::ClientTest() : options{.package = KEST_SAMPLE_PACKAGE, .data = data.path(), .headless = true, .seed = 1} {
  // The same device wherever the tests run.
  engine::Device& device = engine::Device::current();
  device.language = DeviceLanguage::English;
  device.memory_mb = 8192;
  device.processor_type = "Test";
}

void ClientTest::launch(std::string_view initconf) {
  // A second launch destroys the earlier client before it makes the new one.
  client.emplace(options);
  read_launch_document("the test's settings", InitConf::inst(), [&] { return initconf; });
}

void ClientTest::start(std::string_view initconf) {
  launch(initconf);
  const auto entered = run_until([] { return has_entered(Const::LOGIN_SCENE_ID); });
  if (!entered) throw StateError(std::string("the client did not reach the login scene: ") + entered.message());
}

void ClientTest::run_frames(int count, double step) {
  for (int i = 0; i < count; ++i) client.value().run_frame(step);
}

testing::AssertionResult ClientTest::run_until(const Condition& condition, double seconds) {
  return repeat([this] { run_frames(1); }, seconds / kStep, condition);
}

testing::AssertionResult ClientTest::wait_until(const Condition& condition, double seconds) {
  constexpr double kShortStep = 0.002;
  const auto step = [&] {
    std::this_thread::sleep_for(std::chrono::duration<double>(kShortStep));
    // The frame advances the game by as much as the thread has just slept, so game time roughly
    // follows real time. Sleeping longer than asked stretches the real limit, as only steps are
    // counted: 30 s is 15000 of them.
    run_frames(1, kShortStep);
  };
  return repeat(step, seconds / kShortStep, condition);
}

testing::AssertionResult ClientTest::change_scene(int id) {
  SceneManager::Instance()->change_scene(id);
  return run_until([&] { return has_entered(id); });
}

Value ClientTest::lua(std::string_view code) {
  const ValueList results = require(LuaEnvManager::luaenv()).run(code, "test");
  // Code that returns nothing gives an empty Value.
  return results.empty() ? Value() : results.front();
}

}  // namespace kest::test
