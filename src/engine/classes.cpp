/*
 * Registers the engine's classes in one call, the base classes first, then the engine's own, and
 * last the groups that have their own functions.
 */
#include "engine/classes.h"

#include "base/classes.h"
#include "base/describe.h"
#include "engine/assets/classes.h"
#include "engine/audio/audio.h"
#include "engine/console.h"
#include "engine/dev_console/developer_console.h"
#include "engine/layers.h"
#include "engine/platform/application.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "engine/tween.h"
#include "engine/ui/classes.h"
#include "engine/world_classes.h"

namespace kest::engine {

void register_engine_classes() {
  register_base_classes();
  // `void` stands where other calls name a base class.
  register_classes<void, Application, DeviceLanguage, Reachability, Device, Preferences, Screen>();
  register_classes<void, LogLevel, Console, DeveloperConsole, Time, Random, Scene, Node, RoutineHandle>();
  register_class<RoutineValue>("Routine");
  // The game has `Layers` and a `Component` of its own.
  register_class<Layers>("NodeLayers");
  // The longer name leaves "Component" free for the game's own class.
  register_class<Component>("NodeComponent");
  // The second type is the base. Each base here is registered before the class that derives from
  // it, an order to keep when adding more.
  register_class<Behaviour, Component>();
  register_class<Tween, Behaviour>();
  register_classes<void, PlaybackState, SoundInstance>();
  register_interface_classes();
  register_asset_classes();
  register_world_classes();
}

}  // namespace kest::engine
