/*
 * Fills the catalogue of core systems and the factories of running instances. The two loaders go
 * into one list, and the other systems into a second list that marks each with its pass. Each
 * class goes through system_class on its way into a list, which checks that it can be made and
 * gives it an Instance property for scripts. The classes must therefore be registered first, or
 * the call ends with a StateError.
 */
#include "app/systems.h"

#include "base/describe.h"
#include "battle/fight_system.h"
#include "battle/hosts/preview_running_instance.h"
#include "battle/hosts/robot_running_instance.h"
#include "core/events/event_system.h"
#include "core/instances/running_instance_manager.h"
#include "core/objects/obj_manager.h"
#include "core/scene_manager.h"
#include "core/systems/system_manager.h"
#include "core/timers/timer_mng.h"
#include "host/crash/crash_report_system.h"
#include "host/http_dloader.h"
#include "host/lua/lua_env_manager.h"
#include "host/lua/lua_obj_manager.h"
#include "host/lua/lua_ui_manager.h"
#include "net/bf_server.h"
#include "net/client_net.h"
#include "net/rts_msg.h"
#include "net/scene_msg.h"
#include "resources/audio/audio_manager.h"
#include "resources/effects/sfx_effect_manager.h"
#include "resources/hud/hud_font_manager.h"
#include "resources/quality/lod_manager.h"
#include "resources/resource_loader.h"
#include "resources/resource_util.h"
#include "tables/table_loader_system.h"

namespace kest {
namespace {

// Scripts reach every system as `Kest.Name.Instance`.
template <class System>
const TypeInfo* system_class() {
  // An empty make_default is taken as the sign of a class that was never registered, and the error
  // names that class.
  const TypeInfo& type = type_of<System>();
  if (!type.make_default) throw StateError(type.name + " is missing from its folder's classes.cpp");
  // A class that already describes its own Instance keeps it, and the property is not added a
  // second time.
  if (!type.find_field("Instance")) Class<System>().property("Instance", &System::Instance);
  return &type;
}

// Both helpers pair the class with a flag, true for the first pass and false for the second; they
// differ in nothing else.
template <class System>
RegisterSystemAttribute first_pass() {
  return {system_class<System>(), true};
}

template <class System>
RegisterSystemAttribute second_pass() {
  return {system_class<System>(), false};
}

}  // namespace

// Among systems of equal execute order, this is also the order in which they are initialised and updated.
void declare_core_systems() {
  // Both lists are assigned whole, so another call replaces them instead of appending.
  SystemManager::catalogue().with_registry = {system_class<ResourceLoader>(), system_class<TableLoaderSystem>()};
  // A braced list is evaluated from left to right, so of several unregistered classes the topmost
  // is the one reported. The two Lua managers at the end are the only entries of the second pass.
  SystemManager::catalogue().in_passes = {
      first_pass<SceneManager>(),
      first_pass<FightSystem>(),
      first_pass<HttpDLoader>(),
      first_pass<BfServer>(),
      first_pass<ClientNet>(),
      first_pass<RTSMsg>(),
      first_pass<SceneMsg>(),
      first_pass<CrashReportSystem>(),
      first_pass<EventSystem>(),
      first_pass<ResourceUtil>(),
      first_pass<TimerMng>(),
      first_pass<AudioManager>(),
      first_pass<RunningInstanceManager>(),
      first_pass<HudFontManager>(),
      first_pass<LodManager>(),
      first_pass<ObjManager>(),
      first_pass<SfxEffectManager>(),
      first_pass<LuaEnvManager>(),
      second_pass<LuaObjManager>(),
      second_pass<LuaUIManager>(),
  };
  // Only the addresses of the factories are stored; no instance is made here.
  RunningInstanceManager::host_factories = {.standard = &make_instance<BattleRunningInstanceBase>,
                                            .preview = &make_instance<BattlePreviewRunningInstance>,
                                            .robot = &make_instance<BattleRobotRunningInstance>};
}

}  // namespace kest
