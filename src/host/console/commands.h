// The game's commands for the developer console; docs/console.md says how to use them and how to add one.
#pragma once

namespace kest {

namespace engine {
class DeveloperConsole;
}

// Adds them all, and restores their variables. Start-up calls it before the core systems are initialised.
void load_console_commands();

void add_client_commands(engine::DeveloperConsole& console);
void add_diagnostic_commands(engine::DeveloperConsole& console);
void add_picture_commands(engine::DeveloperConsole& console);
void add_server_commands(engine::DeveloperConsole& console);

}  // namespace kest
