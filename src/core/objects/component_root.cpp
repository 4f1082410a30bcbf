/*
 * Moves components in and out of an entity's slots and runs the hooks that are switched on. Each
 * kind of hook has a list of slot ids, walked by `run_pass`, and a list of switches that wait
 * while a pass is running. One lock covers both kinds.
 */
#include "core/objects/component_root.h"

#include <algorithm>

#include "base/describe.h"
#include "engine/engine.h"

namespace kest {

bool ComponentRoot::register_COM(std::int32_t id, std::shared_ptr<Component> com, bool is_update, bool is_fix_update) {
  // Checked before the slot is cleared, so a refused component leaves the old one in place. This
  // also refuses the component that already lies in this very slot.
  if (require(com).get_owner()) throw StateError("the component lies in a slot already");
  unregister_COM(id);
  checked_at(components_, id) = com;
  com->init(id, *this);  // finds itself in its slot
  if (is_update) auto_update_COM(id, true);
  if (is_fix_update) auto_fix_update_COM(id, true);
  return true;
}

bool ComponentRoot::unregister_COM(std::int32_t id) {
  if (!has_COM(id)) return false;
  // Both switches come before the slot is emptied, because `switch_hook` does nothing for an empty
  // slot.
  auto_update_COM(id, false);
  auto_fix_update_COM(id, false);
  // `com` keeps the component alive until it is handed to the pool.
  const auto com = std::exchange(checked_at(components_, id), nullptr);
  com->delete_self();
  ReferencePool::Release(com);
  return true;
}

void ComponentRoot::unregister_all_COM(bool back_pool) {
  for (auto& slot : components_) {
    // A copy, since clearing the slot could otherwise destroy the component before it is pooled or
    // kept to the end of the frame.
    const auto com = slot;
    if (!com) continue;
    com->delete_self();  // still in its slot, unlike a component taken out alone
    slot = nullptr;
    if (back_pool) {
      ReferencePool::Release(com);
    } else {
      com->end_life();
      engine::Engine::keep_until_frame_end(com);
    }
  }
  updates_.slots.clear();
  fix_updates_.slots.clear();
}

void ComponentRoot::delete_self(bool back_pool) {
  unregister_all_COM(back_pool);
  Root::delete_self(back_pool);
}

bool ComponentRoot::is_update_frame(const Component& com) const {
  const std::uint8_t period = get_frame_period(com.get_id());
  // Periods 0 and 1 both mean every pass; this also keeps 0 away from `get_update_frame`, which
  // throws on it.
  return period <= 1 || com.get_update_frame(period) == 0;
}

// True means that the switch was accepted, which during a pass means only queued.
bool ComponentRoot::switch_hook(Hooks& hooks, std::int32_t id, bool on) {
  Component* com = get_COM(id);
  if (!com || (_lock_update_list && com->is_update == on)) return false;
  com->is_update = on;
  if (_lock_update_list) {
    // One entry for each slot: off and then on again leaves just the last request.
    const auto earlier = std::ranges::find(hooks.pending, id, &std::pair<std::int32_t, bool>::first);
    (earlier != hooks.pending.end() ? *earlier : hooks.pending.emplace_back()) = {id, on};
  } else if (!on) {
    std::erase(hooks.slots, id);
  } else if (std::ranges::find(hooks.slots, id) == hooks.slots.end()) {
    // An id that is already listed keeps its place in the order.
    hooks.slots.push_back(id);
  }
  return true;
}

// After an error in a hook the lock stays set, so switches go on waiting for a pass that completes.
void ComponentRoot::run_pass(Hooks& hooks, void (Component::*hook)()) {
  if (hooks.slots.empty()) return;
  _lock_update_list = true;
  // A hook may delete the whole entity, which empties the list.
  for (std::size_t left = hooks.slots.size(); left > 0 && left <= hooks.slots.size(); --left) {
    // The copy keeps a component alive while its own hook takes it out of the slot. A slot emptied
    // earlier in the pass is skipped.
    const auto com = checked_at(components_, hooks.slots[left - 1]);
    if (com && is_update_frame(*com)) ((*com).*hook)();
  }
  // Must come before the waiting switches are applied: under the lock `switch_hook` would take
  // them as done, since `is_update` was set when they were queued, or queue them again.
  _lock_update_list = false;
  for (const auto& [id, on] : hooks.pending) switch_hook(hooks, id, on);
  hooks.pending.clear();
}

void Root::describe(Class<Root>& c) { KEST_OPERATIONS(c, start_delete_self, delete_self, is_deleteing, is_deleted); }

void ComponentRoot::describe(Class<ComponentRoot>& c) {
  KEST_GETTERS(c, components);
  KEST_OPERATIONS(c, get_COM, has_COM, register_COM, unregister_COM, unregister_all_COM, auto_update_COM,
                  auto_fix_update_COM, update, fix_update, get_frame_period, is_model_load_succ, Clear, on_out_pool);
  c.operation("Item", &ComponentRoot::get_COM);
}

}  // namespace kest
