// The developer console's commands as a tree of folders, each command with its cells and buttons.
#pragma once

#include <functional>
#include <vector>

#include "engine/dev_console/console_command.h"

namespace kest::display {

class CommandView {
 public:
  // Calls ImGui, and only notes what the user asks for: a command may change anything, this tree included.
  void describe();
  void run_requests();

 private:
  using Commands = std::vector<engine::ConsoleCommand*>;

  // `depth` is the number of folders that the commands' paths share.
  void describe_folder(const Commands& commands, std::size_t depth);
  void describe_command(engine::ConsoleCommand& command, const std::string& label);
  void describe_variable(engine::ConsoleCommand& command, const engine::ConsoleCommand::Variable& variable);

  Value draft_;  // of the cell that is being edited
  std::vector<std::function<void()>> requests_;
};

}  // namespace kest::display
