// The developer console without its looks: the commands, and whether it is there and open. A window draws it; scripts
// reach the same commands by path, as in Kest.DeveloperConsole.run("Server/AddItem", "Add").
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/dev_console/console_command.h"
#include "engine/engine.h"

namespace kest::engine {

class DeveloperConsole final : public Service {
 public:
  static constexpr const char* kNodeName = "Log Console";
  static constexpr const char* kFpsCounterName = "FPS Counter Text";

  static DeveloperConsole& current() { return service<DeveloperConsole>(); }
  // Whether these nodes are active in the scene.
  static bool is_shown();
  static bool shows_fps();

  bool is_open = false;  // the window, as against the button that opens it

  // Two commands of one path are a StateError.
  ConsoleCommand& add(std::unique_ptr<ConsoleCommand> command);
  ConsoleCommand& add(std::string name, std::string path);
  // Once all are added: puts them in order and restores their variables.
  void load();

  // By top folder, list order and path, so that the commands of one folder lie together.
  const std::vector<std::unique_ptr<ConsoleCommand>>& commands() const { return commands_; }
  // An ArgumentError if there is none.
  ConsoleCommand& at(std::string_view path) const;
  // Runs the command itself. The window closes, unless the command opens it again.
  void execute(ConsoleCommand& command);

  static void describe(Class<DeveloperConsole>& c);

 private:
  ConsoleCommand* find(std::string_view path) const;

  std::vector<std::unique_ptr<ConsoleCommand>> commands_;
};

}  // namespace kest::engine
