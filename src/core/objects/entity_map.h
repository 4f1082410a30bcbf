// The live entities of one manager by id, and their deferred deletion: a removed entity is marked and leaves the map
// at once, but is deleted only by the next deletion pass. Any callback may add, remove or run a pass meanwhile.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/ordered_map.h"
#include "core/objects/component_root.h"

namespace kest {

class EntityMap {
 public:
  using Entity = std::shared_ptr<ComponentRoot>;

  const OrderedMap<std::uint64_t, Entity>& entries() const { return live_; }
  ComponentRoot* get(std::uint64_t id) const;
  // False if the id is taken.
  bool add(std::uint64_t id, Entity entity);
  // The id under which the entity is filed, which scripts may have made differ from its own.
  std::optional<std::uint64_t> id_of(const ComponentRoot& entity, std::uint64_t own_id) const;

  // Calls `visit` for each entity that is not leaving. Those added meanwhile are left out.
  template <class Visit>
  void for_each(Visit visit) {
    auto walk = std::move(walk_);
    for (const auto& [id, entity] : live_) walk.emplace_back(entity, entity);
    for (const auto& [keep, entity] : walk) {
      if (entity && !entity->is_leaving()) visit(*entity);
    }
    walk.clear();
    walk_ = std::move(walk);
  }

  // An unknown id is ignored.
  void remove(std::uint64_t id);
  // The same, at the end of the next deletion pass.
  void remove_later(std::uint64_t id) { delete_in_frame_end_list_.push_back(id); }
  // Marks an entity that is not in the map, and has it deleted.
  void discard(Entity entity);
  // Removes what `chosen` picks and runs a deletion pass.
  void delete_now(bool (*chosen)(const ComponentRoot&));

  void process_delete();

 private:
  OrderedMap<std::uint64_t, Entity> live_;
  std::vector<std::pair<Entity, Handle<ComponentRoot>>> walk_;  // empty; kept for its capacity
  std::vector<std::pair<Entity, Handle<ComponentRoot>>> delete_list_;
  std::vector<std::uint64_t> delete_in_frame_end_list_;
};

}  // namespace kest
