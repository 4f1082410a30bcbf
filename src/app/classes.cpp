/*
 * Gathers the registration of every module's classes into one call, the engine's first and the
 * host's last. Client::start makes this call before it loads the first scene, whose content may
 * name those classes.
 */
#include "app/classes.h"

#include "battle/classes.h"
#include "core/classes.h"
#include "engine/classes.h"
#include "host/classes.h"
#include "launch/classes.h"
#include "lua/classes.h"
#include "net/classes.h"
#include "resources/classes.h"
#include "skills/classes.h"
#include "tables/classes.h"
#include "updater/classes.h"

namespace kest {

void register_all_classes() {
  engine::register_engine_classes();
  register_lua_classes();
  register_launch_classes();
  register_updater_classes();
  register_core_classes();
  register_table_classes();
  register_resource_classes();
  register_net_classes();
  register_battle_classes();
  register_skill_classes();
  register_host_classes();
}

}  // namespace kest
