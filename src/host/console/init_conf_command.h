// The console's editor of the launch configuration. A change acts on the running client at once, and on the next launch
// only after `SaveInitConf`.
#pragma once

#include "engine/dev_console/console_command.h"

namespace kest {

class InitConfCommand final : public engine::ConsoleCommand {
 public:
  InitConfCommand();

  void OnVariableValueLoaded() override;
  void OnValueChanged(const std::string& varName) override;
};

}  // namespace kest
