#include "launch/init_game.h"

#include "base/describe.h"
#include "engine/console.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/scene.h"
#include "launch/assembly_loader.h"
#include "launch/init_conf.h"
#include "launch/path_utils.h"
#include "launch/start_up.h"
#include "updater/patch_stage.h"

namespace kest {
namespace {

using engine::Application;

void call_script_entry() {
  const TypeInfo* entry = AssemblyLoader::get_type("KestEngine.Main");
  if (!entry) return Application::fail("[InitSceneLoader][enter_game] script entrance class Main not defined");
  const Method* main = entry->find_method("main");
  if (!main) {
    return Application::fail("[InitSceneLoader][enter_game] script entrance method class not defined: " +
                             InitConf::init_entry());
  }
  main->call({});
}

}  // namespace

std::string InitGame::g_machine_code_() { return engine::Device::current().unique_id; }

void InitGame::on_create() {
  g_init_game = this;
  node().survives_scene_load = true;
}

void InitGame::on_start() {
  // By now the whole first scene stands.
  if (engine::Node* global = engine::Scene::current().find("GlobalModule")) global->survives_scene_load = true;
  engine::Screen::sleep_timeout = engine::Screen::kNeverSleep;
  PathUtils::init_language_prefix();
  init_stage();
  start_routine(as_start_up(enter_game()));
}

void InitGame::init_stage() {
  if (InitConf::patch_on()) enter_stages_.push_back(std::make_shared<PatchStage>());
  enter_stages_.push_back(std::make_shared<AssemblyLoader>());
}

Routine InitGame::enter_game() {
  for (const auto& stage : enter_stages_) {
    const EnterStage& running = *stage;
    engine::Console::log("enter_game init stage: " + type_name(typeid(running)));
    stage->init();
    co_await until([&] { return !running.keepWaiting(); });
  }
  if (enter_stages_.size() > 1) PatchStage::SetPatchEnd();
  call_script_entry();
}

void InitGame::describe(Class<InitGame>& c) {
  KEST_GETTERS(c, g_machine_code_);
  c.property("g_init_game", [] { return g_init_game; });
}

}  // namespace kest
