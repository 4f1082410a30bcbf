/*
 * Copies the console's log switches into the system at Init, so later changes there need another
 * Init, and hands out one logger.
 */
#include "battle/fight_system.h"

#include "base/describe.h"
#include "battle/log/fight_logger.h"
#include "host/console/fight_log.h"

namespace kest {

void FightSystem::Init() {
  is_log_fight_ = FightLog::is_log_fight;
  log_file_suffix = FightLog::log_file_suffix;
  is_log_skill_detail = FightLog::is_log_skill_detail;
}

FightLogger& FightSystem::get_logger() {
  // Later calls reuse the same logger; logger_ keeps it alive behind the returned reference.
  if (!logger_) logger_ = std::make_shared<FightLogger>();
  return *logger_;
}

void FightSystem::describe(Class<FightSystem>& c) {
  KEST_OPERATIONS(c, get_logger);
  c.property("logger", &FightSystem::get_logger);
  c.property("is_log_fight", &FightSystem::is_log_fight, &FightSystem::set_is_log_fight);
}

}  // namespace kest
