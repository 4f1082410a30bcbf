#include "battle/fight_system.h"

#include "base/describe.h"

namespace kest {

void FightSystem::describe(Class<FightSystem>& c) {
  c.property("is_log_fight", &FightSystem::is_log_fight, &FightSystem::set_is_log_fight);
}

}  // namespace kest
