/*
 * Drives the life of a component from its flags and its node, and lets behaviours host routines.
 * Changes lead to `refresh`, which compares what should be live with what is and calls the
 * callbacks that are due.
 */
#include "engine/component.h"

#include "base/describe.h"
#include "engine/console.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/routine_runner.h"
#include "engine/scene.h"

namespace kest::engine {

void Component::set_enabled(bool enabled) {
  enabled_ = enabled;
  refresh();
}

void Component::destroy(float delay) {
  if (node_ && !dying_) Scene::current().destroy_later(*this, delay);
}

// Any callback may change the node or this component again, so each condition is read afresh.
void Component::refresh() {
  const auto is_active = [this] { return !dying_ && node_ && node_->active_in_hierarchy(); };
  if (is_active() && !created_) {
    created_ = true;
    guarded([this] { on_create(); });
  }
  // Routines stop before `on_disable` runs. Disabling the component alone does not get here, so
  // its routines go on.
  if (!is_active() && created_) lose_activity();
  if (live_ == (is_active() && enabled_)) return;
  // Flipped before the callback, so that a nested `refresh` sees the new state and does not call
  // it twice.
  live_ = !live_;
  guarded([this] { live_ ? on_enable() : on_disable(); });
}

void Component::announce_destruction() {
  // A second announcement does nothing. With `dying_` set, the `refresh` below takes a live
  // component through `on_disable` before `on_destroy`.
  if (std::exchange(dying_, true)) return;
  refresh();
  if (created_) guarded([this] { on_destroy(); });
  if (created_) lose_activity();
}

void Component::describe(Class<Component>& c) {
  KEST_GETTERS(c, node);
  c.property("enabled", &Component::enabled, &Component::set_enabled);
  c.operation("destroy", &Component::destroy).defaults(0.0f);
}

RoutineHandle Behaviour::start_routine(Routine routine) {
  RoutineHandle handle;
  start_routine(std::move(routine), handle);
  return handle;
}

void Behaviour::start_routine(Routine routine, RoutineHandle& handle) {
  // Cleared first, so a refused start does not leave the caller with an old routine.
  handle = {};
  if (alive() && node().active_in_hierarchy()) {
    Engine::current().routines().start(std::move(routine), *this, handle);
  } else {
    Console::error("a routine cannot start on the inactive " + type_name(typeid(*this)));
  }
}

void Behaviour::stop_all_routines() { Engine::current().routines().stop_hosted_by(*this); }

void Behaviour::enter_scene() { Scene::current().enlist(*this); }

void Behaviour::describe(Class<Behaviour>& c) {
  KEST_OPERATIONS(c, stop_all_routines);
  c.operation("start_routine", overload<Routine>(&Behaviour::start_routine));
}

}  // namespace kest::engine
