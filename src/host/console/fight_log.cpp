#include "host/console/fight_log.h"

#include "base/scope_exit.h"
#include "battle/fight_system.h"
#include "battle/log/fight_logger.h"

namespace kest {

FightLog::FightLog() : ConsoleCommand("FightLog", "Client/FightLog") {
  variable("is_log_fight_", false, [this](ConsoleCommand&) { set_is_log_fight(); });
  variable("log_file_suffix_", "", [this](ConsoleCommand&) { set_log_file_suffix(); });
  variable("is_log_skill_detail_", true, [this](ConsoleCommand&) { set_is_log_skill_detail(); });
}

void FightLog::OnVariableValueLoaded() {
  is_log_fight = get<bool>("is_log_fight_");
  log_file_suffix = get<std::string>("log_file_suffix_");
  is_log_skill_detail = get<bool>("is_log_skill_detail_");
}

void FightLog::set_is_log_fight() const {
  is_log_fight = get<bool>("is_log_fight_");
  if (const auto fights = FightSystem::Instance()) fights->set_is_log_fight(is_log_fight);
}

void FightLog::set_log_file_suffix() const {
  const auto suffix = get<std::string>("log_file_suffix_");
  // Before anything keeps it: a refused suffix would come back with every start.
  FightLogger::file_name(suffix);
  if (FightSystem::Instance()) start_new_file(suffix);
  log_file_suffix = suffix;
}

void FightLog::start_new_file(const std::string& suffix) {
  FightSystem& fights = *FightSystem::Instance();
  ScopeExit take_back([&fights, before = fights.log_file_suffix] { fights.log_file_suffix = before; });
  fights.log_file_suffix = suffix;
  fights.get_logger().create_logger(true);
  take_back.dismiss();
}

void FightLog::set_is_log_skill_detail() const {
  is_log_skill_detail = get<bool>("is_log_skill_detail_");
  if (const auto fights = FightSystem::Instance()) fights->is_log_skill_detail = is_log_skill_detail;
}

}  // namespace kest
