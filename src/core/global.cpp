/*
 * Starts routines on one shared host object, which `init` must set first, since `StartCoroutine`
 * goes straight through that handle.
 */
#include "core/global.h"

#include "base/describe.h"
#include "core/timers/lua_timer.h"
#include "launch/init_game.h"

namespace kest {

Handle<engine::Behaviour> Global::g_obj_tick_;

void Global::init() {
  g_obj_tick_ = InitGame::g_init_game;
  LuaTimer::init();
}

RoutineHandle Global::StartCoroutine(Routine routine) { return g_obj_tick_->start_routine(std::move(routine)); }

// The routine's own handle ends it, so this works without the host.
void Global::StopCoroutine(const RoutineHandle& routine) { routine.stop(); }

void Global::describe(Class<Global>& c) {
  KEST_OPERATIONS(c, init, StartCoroutine);
  c.property("g_obj_tick_", [] { return g_obj_tick_; });
  // The name is overloaded, so each version has to be picked by its parameter type.
  c.operation("StopCoroutine", overload<const RoutineHandle&>(&StopCoroutine));
  c.operation("StopCoroutine", overload<std::string_view>(&StopCoroutine));
}

}  // namespace kest
