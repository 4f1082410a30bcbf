/*
 * Starts the game in two steps. main sets up the globals and the log, obtains the registry and
 * starts LoadGlobalModule, which waits frame by frame until the registry is ready and then adds
 * the driver to the loader node.
 */
#include "core/startup/main.h"

#include "base/describe.h"
#include "core/global.h"
#include "core/kest_log.h"
#include "core/startup/kest_init.h"
#include "core/systems/system_manager.h"
#include "engine/scene.h"
#include "launch/start_up.h"

namespace kest {

Handle<SystemManager> Main::system_manager_;

void Main::main() {
  // The handle doubles as the mark of an earlier start.
  if (system_manager_) throw StateError("the game has been started already");
  Global::init();
  KestLog::init();
  system_manager_ = SystemManager::Instance();
  Global::StartCoroutine(as_start_up(LoadGlobalModule()));
}

Routine Main::LoadGlobalModule() {
  while (!system_manager_->is_ready()) co_await end_of_frame();
  engine::Node* loader = engine::Scene::current().find(KestInit::kHostName);
  if (!loader) throw StateError("the first scene has no active object \"initLoader\"");
  loader->add<KestInit>();
}

void Main::describe(Class<Main>& c) {
  c.info().name_space = "KestEngine";
  KEST_OPERATIONS(c, main);
}

}  // namespace kest
