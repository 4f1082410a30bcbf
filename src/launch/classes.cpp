/*
 * Enters the launch classes in the type registry, where they can be found by name; InitGame has a
 * call of its own because it is registered with engine::Behaviour and the others with void.
 */
#include "launch/classes.h"

#include "base/describe.h"
#include "launch/assembly_loader.h"
#include "launch/init_conf.h"
#include "launch/init_game.h"
#include "launch/init_log.h"
#include "launch/path_utils.h"
#include "launch/version_helper.h"

namespace kest {

void register_launch_classes() {
  register_classes<void, InitConf, InitLog, VersionHelper, AssemblyLoader>();
  register_class<InitGame, engine::Behaviour>();
  register_classes<void, PathUtils, InitConst>();
}

}  // namespace kest
