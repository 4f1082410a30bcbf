#include "host/classes.h"

#include "base/describe.h"
#include "host/crash/exception_probe.h"
#include "host/http_dloader.h"
#include "host/lua/lua_behaviour.h"
#include "host/lua/lua_env_manager.h"
#include "host/lua/lua_obj_manager.h"
#include "host/lua/lua_ui_manager.h"
#include "host/platform/message_handler.h"
#include "host/platform/platform_util.h"
#include "host/tools/common_tool.h"
#include "host/tools/editor_aids.h"
#include "host/widgets/classes.h"

namespace kest {

void register_host_classes() {
  using Probe = CrashReportSystem::ExceptionProbe;
  register_classes<ICoreSystem, HttpDLoader, LuaEnvManager, LuaObjManager, LuaUIManager, CrashReportSystem>();
  register_classes<void, PlatformUtil, DeviceDataList, CommonTool, CalendarTime, Probe, Probe::ExceptionType>();
  register_class<LuaBehaviour, engine::Behaviour>();
  register_class<MessageHandler, engine::Component>();
  register_class<BaseDataItem>();
  register_class<MonsterDataItem, BaseDataItem>();
  register_class<EditorSpawnInfo, engine::Component>();
  register_class<EditorSpawnInfoMonster, EditorSpawnInfo>();
  register_class<TestScript, engine::Behaviour>();
  register_widget_classes();
}

}  // namespace kest
