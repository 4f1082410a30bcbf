// The console commands that change the client's settings or call into the scripts.
#include "core/const.h"
#include "core/events/event_mng.h"
#include "core/events/events.h"
#include "core/kest_log.h"
#include "engine/console.h"
#include "engine/dev_console/developer_console.h"
#include "engine/platform/preferences.h"
#include "engine/time.h"
#include "host/console/commands.h"
#include "host/lua/lua_env_manager.h"
#include "host/platform/platform_impl.h"
#include "net/client_net.h"
#include "tables/language_config.h"
#include "tables/translate_lan.h"

namespace kest {
namespace {

using Command = engine::ConsoleCommand;
using engine::DeveloperConsole;
using engine::Preferences;

KEST_ENUM(language_template, std::int32_t, chinese, english);

// Calls a function of a script module on that module's singleton.
template <class... Args>
void call_script(const std::string& module, const std::string& function, const Args&... args) {
  const lua::Table globals = LuaEnvManager::Global();
  globals.call(module + "." + function, globals.table(module + ".instance"), args...);
}

void add_script_commands(DeveloperConsole& console) {
  console.add("ClearAccount", "Client/ClearAccount")
      .variable("test", false)
      .variable("guide_id", 0)
      .variable("clear_other_guide", false)
      .action("clear", [](Command&) { Preferences::set_string("accountkey", ""); })
      .action("add_guide", [](Command& c) {
        call_script("GuideSystem", "force_add_guide", c.value("guide_id"), c.value("clear_other_guide"));
      });
  console.add("StartGuide", "Client/StartGuide").variable("group_id", 1).action("Start", [](Command& c) {
    call_script("GuideSystem", "gm_start_group", c.value("group_id"));
  });
  console.add("SkipAllGuide", "Client/SkipAllGuide").variable("group_id", 1).action("Skip", [](Command&) {
    call_script("GuideSystem", "gm_skip_all_guide");
    ClientNet::send_gm_command("finish_all_guide", "");
  });

  const auto show_item = [](Command& c) {
    KestLog::log("ShowVirtualItemLog---------------------------------------");
    call_script("BagSystem", "show_virtual_item", c.value("item_id"));
  };
  console.add("ShowVirtualItem", "Client/ShowVirtualItem")
      .variable("item_id", 0)
      .action("show_virtual_item", show_item);

  const auto show_keys = [](Command& c) {
    KestLog::log("ShowHeroUniqueKeyLog---------------------------------------");
    call_script("HeroSystem", "gm_show_hero_hide_info", c.value("show_hero_uniquekey"));
  };
  console.add("ShowHeroUniqueKey", "Client/ShowHeroUniqueKey")
      .variable("show_hero_uniquekey", false)
      .action("show", show_keys, "show");
}

// It takes effect with the next connection.
void apply_cipher_switches(Command& c) {
  const auto set = [](ClientNet::ServerType server, bool on) {
    ClientNet::crypt_of_servers_.at(static_cast<std::size_t>(server)) = on ? 1 : 0;
  };
  set(ClientNet::ServerType::LoginServer, c.get<bool>("loginserver_crypt_"));
  set(ClientNet::ServerType::GameServer, c.get<bool>("gameserver_crypt_"));
}

void add_connection_commands(DeveloperConsole& console) {
  console.add("ReconnectCommand", "Client/ReconnectGameServer")
      .variable("isBackToLogin", false)
      .action("ReconnectCommandEvent", [](Command& c) {
        if (c.get<bool>("isBackToLogin")) return EventMng::dispatch<ReLoginScene>(true);
        EventMng::dispatch<ReLoginGMEvevt>();
      });
  console.add("SystemTestCommand", "Client/System")
      .variable("gameserver_crypt_", true, apply_cipher_switches)
      .variable("loginserver_crypt_", true, apply_cipher_switches)
      .action("NetworkType", [](Command&) {
        engine::Console::log("Client NetworkType: " + PlatformSystem::platform_().get_network_type());
      });
}

void change_language(Command& c) {
  const auto language = c.get<language_template>("language");
  if (language == language_template::chinese)
    LanguageConfig::set_current_language_type(engine::DeviceLanguage::Chinese);
  if (language == language_template::english)
    LanguageConfig::set_current_language_type(engine::DeviceLanguage::English);
  Preferences::save();
}

void add_setting_commands(DeveloperConsole& console) {
  console.add("AutoCompound", "Client/AutoCompound")
      .variable("is_auto_", false)
      .action("open_auto_compound",
              [](Command& c) { Preferences::set_int("AutoCompoud", c.get<bool>("is_auto_") ? 1 : 0); });

  const auto is_show_rect = [](Command& c) { Const::is_show_rect_ = c.get<bool>("is_show_rect_"); };
  const auto set_time_scale = [](Command& c) { engine::Time::set_scale(c.get<float>("time_scale")); };
  console.add("Fight", "Client/Fight")
      .variable("is_show_rect_", Const::is_show_rect_, is_show_rect)
      .variable("time_scale", 1.0f)
      .action("set_time_scale", set_time_scale, "time_scale");

  console.add("LanguageCheck", "Client/LanguageCheck")
      .variable("open_", setting::TranslateLan::IS_OPEN_LANGUAGE_CHECK, [](Command& c) {
        setting::TranslateLan::IS_OPEN_LANGUAGE_CHECK = c.get<bool>("open_");
        EventMng::dispatch<ReLoginScene>(true);
      });
  console.add("ChangeLanguage", "Client/ChangeLanguage")
      .choice("language", language_template::chinese)
      .action("show", change_language, "show");
}

}  // namespace

void add_client_commands(DeveloperConsole& console) {
  add_script_commands(console);
  add_connection_commands(console);
  add_setting_commands(console);
}

}  // namespace kest
