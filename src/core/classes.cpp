/*
 * Files the core types in the type registry in one fixed sequence. Base classes go in ahead of the
 * classes filed under them: ICoreSystem is in the first call, before EventSystem, TimerMng and
 * SceneManager.
 */
#include "core/classes.h"

#include "base/describe.h"
#include "core/const.h"
#include "core/events/event_mng.h"
#include "core/events/event_system.h"
#include "core/events/x_event_system.h"
#include "core/global.h"
#include "core/kest_log.h"
#include "core/objects/classes.h"
#include "core/pools/reference_pool.h"
#include "core/scene_manager.h"
#include "core/startup/kest_init.h"
#include "core/startup/main.h"
#include "core/systems/core_system.h"
#include "core/systems/system_manager.h"
#include "core/timers/timer_mng.h"
#include "core/utils/file_tools.h"
#include "core/utils/reflection_utils.h"
#include "core/utils/time_record.h"
#include "core/utils/utils.h"

namespace kest {

void register_core_classes() {
  register_classes<void, Const, KestLog, Global, ESystemInterfaceType, ICoreSystem>();
  register_class<RenderLayers>("Layers");
  register_event_catalogue();
  register_classes<void, EventMng, EventCfg, XEventSystem, LuaTimer>();
  // The base comes first in register_classes, with void for none, but last in register_class, as
  // for SceneManager below.
  register_classes<ICoreSystem, EventSystem, TimerMng>();
  register_classes<void, SystemState, SystemManager, Main>();
  register_class<KestInit, engine::Behaviour>();
  register_class<SceneManager, ICoreSystem>();
  register_classes<void, FileTools, HashUtils, ReflectionUtils, Utils, Util, UtilsM>();
  register_classes<void, ReferencePool, ReferencePoolInfo, TimeRecord, TimeRecordHandle>();
  // Hands over to the object layer, whose types thus follow the core ones.
  register_object_classes();
}

}  // namespace kest
