#include "host/console/commands.h"

#include "engine/dev_console/developer_console.h"
#include "host/console/fight_log.h"
#include "host/console/init_conf_command.h"

namespace kest {

void load_console_commands() {
  auto& console = engine::DeveloperConsole::current();
  add_client_commands(console);
  add_diagnostic_commands(console);
  add_picture_commands(console);
  add_server_commands(console);
  console.add(std::make_unique<FightLog>());
  console.add(std::make_unique<InitConfCommand>());
  console.load();
}

}  // namespace kest
