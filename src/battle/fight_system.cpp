#include "battle/fight_system.h"

#include "base/describe.h"
#include "battle/log/fight_logger.h"

namespace kest {

FightLogger& FightSystem::get_logger() {
  if (!logger_) logger_ = std::make_shared<FightLogger>();
  return *logger_;
}

void FightSystem::describe(Class<FightSystem>& c) {
  KEST_OPERATIONS(c, get_logger);
  c.property("logger", &FightSystem::get_logger);
  c.property("is_log_fight", &FightSystem::is_log_fight, &FightSystem::set_is_log_fight);
}

}  // namespace kest
