/*
 * Drives the start-up from a scene component. on_start launches one coroutine, which initialises
 * the systems in two passes, waits for the network configuration and the scripts, and then asks
 * for the login scene. The frame callbacks pass on to the registry, whose handle init_systems
 * fills; until then they do nothing.
 */
#include "core/startup/kest_init.h"

#include "base/describe.h"
#include "core/kest_log.h"
#include "core/scene_manager.h"
#include "core/systems/system_manager.h"
#include "engine/console.h"
#include "engine/platform/device.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "host/console/commands.h"
#include "host/lua/lua_env_manager.h"
#include "launch/init_conf.h"
#include "launch/start_up.h"
#include "net/client_net.h"
#include "tables/language_config.h"

namespace kest {
namespace {

// The clock's millisecond, second and minute, added up.
std::uint32_t seed_from_clock() {
  // At 250 ms, 30 s and minute 5 the seed is 250 + 30 + 5 = 285.
  const auto now = std::chrono::floor<std::chrono::milliseconds>(engine::Time::wall());
  const std::time_t whole_seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&whole_seconds, &local);
  return static_cast<std::uint32_t>(now.time_since_epoch().count() % 1000 + local.tm_sec + local.tm_min);
}

void show_developer_console() {
  const engine::Node* loader = engine::Scene::current().find(KestInit::kHostName);
  if (!loader) return;
  engine::Console::log("initLoader===>");
  if (engine::Node* console = loader->find("LogRoot")) console->set_active(true);
}

}  // namespace

void KestInit::on_start() {
  // The flag is static and outlives the node, so a driver that starts after a completed start-up
  // removes its own node instead of initialising everything again.
  if (is_inited_) {
    KestLog::log_error("kest init repeat add!");
    return node().destroy(1);
  }
  start_routine(as_start_up(init_all_coroutine()));
}

void KestInit::init_systems() {
  engine::Random::seed(seed_from_clock());
  system_manager_ = SystemManager::Instance();
  // Set ahead of both passes, so that each Init in them already finds the device's language.
  LanguageConfig::set_current_language_type(engine::Device::current().language);
  system_manager_->LoadAndInitSystem(true);
  system_manager_->LoadAndInitSystem(false);
}

Routine KestInit::init_all_coroutine() {
  if (InitConf::open_gm()) load_console_commands();  // first, since the fight system starts from their values
  init_systems();
  if (InitConf::open_gm()) show_developer_console();
  co_await ClientNet::Instance()->load_net_config();
  co_await LuaEnvManager::Instance()->LoadLua();
  // A failed application stops here: is_inited_ stays false and the login scene is not requested.
  if (engine::Application::has_failed()) co_return;
  is_inited_ = true;
  SceneManager::Instance()->change_scene(Const::LOGIN_SCENE_ID);
}

void KestInit::on_fixed_update() {
  if (system_manager_) system_manager_->OnFixedUpdate();
}

void KestInit::on_update() {
  if (system_manager_) system_manager_->OnUpdate();
}

void KestInit::on_late_update() {
  if (system_manager_) system_manager_->OnLateUpdate();
}

void KestInit::describe(Class<KestInit>& c) {
  KEST_GETTERS(c, inst);
  c.property("is_inited_", &is_inited);
}

}  // namespace kest
