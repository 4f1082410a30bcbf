// The console command that holds the fight log's switches between runs. The FightSystem starts from its statics.
#pragma once

#include <string>

#include "engine/dev_console/console_command.h"

namespace kest {

class FightLog final : public engine::ConsoleCommand {
 public:
  static inline bool is_log_fight = false;
  static inline std::string log_file_suffix;
  static inline bool is_log_skill_detail = true;

  FightLog();

  void OnVariableValueLoaded() override;

  // Gives the FightSystem the suffix and a new log file. A suffix unfit for a file name is an error that changes
  // nothing.
  static void start_new_file(const std::string& suffix);

 private:
  void set_is_log_fight() const;
  void set_log_file_suffix() const;
  void set_is_log_skill_detail() const;
};

}  // namespace kest
