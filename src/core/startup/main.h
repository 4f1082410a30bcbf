// The game's entry point, which the launcher finds as "KestEngine.Main". It creates the registry of core systems, and
// hands over to KestInit once the tables have been loaded.
#pragma once

#include "engine/routine.h"

namespace kest {

class SystemManager;

class Main {
 public:
  // Empty until `main` has run.
  static Handle<SystemManager> system_manager_;

  static void main();
  static Routine LoadGlobalModule();

  static void describe(Class<Main>& c);
};

}  // namespace kest
