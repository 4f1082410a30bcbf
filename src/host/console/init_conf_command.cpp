#include "host/console/init_conf_command.h"

#include "core/const.h"
#include "core/kest_log.h"
#include "core/utils/file_tools.h"
#include "core/utils/reflection_utils.h"
#include "host/lua/lua_ui_manager.h"
#include "launch/init_conf.h"

namespace kest {
namespace {

constexpr int kLoginPanel = 5;
// The configuration alone holds this key: it is neither stored with the console's variables nor logged.
constexpr const char* kGroupKey = "qq_group_key_";

bool is_setting(const std::string& name) { return type_of<InitConf>().find_field(name) != nullptr; }

std::string logged_value(const engine::ConsoleCommand& command, const std::string& name) {
  if (name == kGroupKey) return "(hidden)";
  if (name == "login_server_type_") return enum_name(command.get<InitConf::Login_Server_Type>(name));
  return command.value(name).to_string();
}

}  // namespace

InitConfCommand::InitConfCommand() : ConsoleCommand("InitConfCommand", "Client/InitConf") {
  order = 10;
  choice("login_server_type_", InitConf::Login_Server_Type::InnerServer);
  choice("bULLET", Const::BULLET_TYPE::LINE);
  variable("isinner_", true);
  variable("is_crash_report_", false);
  variable("is_crash_report_debug_", false);
  variable("lua_debug_", false);
  variable("open_hotload_asset_", false);
  variable("output_log_", true);
  variable("check_external_bundle_", false);
  variable({.name = kGroupKey, .value = "", .choices = {}, .on_change = {}, .is_stored = false});
  action("SaveInitConf",
         [](ConsoleCommand&) { FileTools::WriteText(InitConf::external_file(), InitConf::inst().to_document()); });
  action("ReturnLogin", [](ConsoleCommand&) { LuaUIManager::Instance()->open_ui(kLoginPanel); });
}

void InitConfCommand::OnVariableValueLoaded() {
  for (const Variable& cell : variables()) {
    if (is_setting(cell.name)) show(cell.name, ReflectionUtils::get_value(borrow(InitConf::inst()), cell.name));
  }
}

void InitConfCommand::OnValueChanged(const std::string& varName) {
  if (!is_setting(varName)) return;
  ReflectionUtils::set_value(borrow(InitConf::inst()), varName, value(varName));
  KestLog::log_format("[InitConfCommand] varName: {0}, value: {1}", varName, logged_value(*this, varName));
}

}  // namespace kest
