/*
 * Takes entities out of the map and deletes them in passes. Every removal ends in `discard`, which
 * lists and marks the entity; `process_delete` then pools it or ends its life. An id given to
 * `remove_later` needs two passes: the first removes it, the second deletes it.
 */
#include "core/objects/entity_map.h"

#include <ranges>

#include "engine/console.h"
#include "engine/engine.h"

namespace kest {
namespace {

void delete_entity(const EntityMap::Entity& entity) {
  const bool back_pool = entity->is_model_load_succ();
  // Only an entity that was deleted without an error is pooled; after a failure it is ended
  // instead of being reused.
  if (engine::guarded([&] { entity->delete_self(back_pool); }) && back_pool) {
    ReferencePool::Release(entity);
  } else {
    entity->end_life();
    engine::Engine::keep_until_frame_end(entity);
  }
}

}  // namespace

ComponentRoot* EntityMap::get(std::uint64_t id) const {
  const Entity* found = live_.get(id);
  return found ? found->get() : nullptr;
}

bool EntityMap::add(std::uint64_t id, Entity entity) {
  // Read before the move below empties the pointer.
  const bool leaving = require(entity).is_leaving();
  if (!live_.add(id, std::move(entity))) return false;
  if (leaving) remove_later(id);
  return true;
}

std::optional<std::uint64_t> EntityMap::id_of(const ComponentRoot& entity, std::uint64_t own_id) const {
  if (get(own_id) == &entity) return own_id;
  for (const auto& [id, filed] : live_) {
    if (filed.get() == &entity) return id;
  }
  return std::nullopt;
}

void EntityMap::remove(std::uint64_t id) {
  const Entity* found = live_.get(id);
  if (!found) return;
  // Copied before the erase, as `found` points into the map.
  Entity entity = *found;
  live_.erase(id);
  discard(std::move(entity));
}

void EntityMap::discard(Entity entity) {
  delete_list_.emplace_back(entity, entity);
  entity->start_delete_self();
}

void EntityMap::delete_now(bool (*chosen)(const ComponentRoot&)) {
  // Ids are gathered first because `remove` erases from the map that the loop walks.
  std::vector<std::uint64_t> ids;
  for (const auto& [id, entity] : live_) {
    if (chosen(*entity)) ids.push_back(id);
  }
  for (const std::uint64_t id : ids) remove(id);
  process_delete();
}

// What is removed during the pass waits for the next one.
void EntityMap::process_delete() {
  const auto due = std::exchange(delete_list_, {});
  // The entity removed last is deleted first.
  for (const auto& [entity, same_life] : due | std::views::reverse) {
    if (same_life) delete_entity(entity);  // once, even if it was listed twice
  }
  for (const std::uint64_t id : std::exchange(delete_in_frame_end_list_, {})) remove(id);
}

}  // namespace kest
