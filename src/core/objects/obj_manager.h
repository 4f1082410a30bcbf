// The core system that owns every scene object by its id, steps them, and deletes them between its passes.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/objects/entity_map.h"
#include "core/objects/obj.h"
#include "core/systems/core_system.h"

namespace kest {

class ObjManager final : public TCoreSystem<ObjManager>, public IUpdateable, public IFixedUpdateable {
 public:
  // The fighters that this player owns are in the own camp. Written by the scripts.
  std::uint64_t player_id = 0;
  KEST_FIELDS(player_id);

  // `callback` runs once the model has loaded; for all but fighters and scenes that may be inside the call.
  Handle<Obj> create_obj(ObjType obj_type, std::int32_t model_id, std::int32_t camp, std::uint64_t owner_id,
                         const Obj::Callback& callback, Handle<RunningInstanceBase> running_instance,
                         bool is_transtion);
  Handle<Obj> create_client_obj(std::int32_t model_id, const Obj::Callback& callback);
  Handle<Obj> create_scene_obj(std::int32_t model_id, const Obj::Callback& callback,
                               Handle<RunningInstanceBase> running_instance, bool is_transtion);
  Handle<Obj> create_street_building(std::int32_t model_id, const Obj::Callback& callback);
  Handle<Obj> create_product_building(std::int32_t model_id, const Obj::Callback& callback);

  // The last steps of every creation: `add_obj` under the object's id, its `after_create` and its `load_model`.
  void admit(const std::shared_ptr<Obj>& obj);
  // An object whose id is taken is refused with an error, and deleted. During a pass it joins only after that pass.
  void add_obj(std::uint64_t id, const std::shared_ptr<Obj>& obj);
  // Deletes an object whose creation has failed before it was added.
  void discard(const std::shared_ptr<Obj>& obj) { objects_.discard(obj); }

  Handle<Obj> get_obj(std::uint64_t id) const;
  OrderedMap<std::uint64_t, Handle<Obj>> get_obj_map() const;

  // The object leaves the map now and is deleted at the end of the next `Update`.
  void remove_obj(std::uint64_t id) { objects_.remove(id); }
  // The object leaves the map at the end of the next `Update`, and is deleted one later.
  void add_to_frame_end_delete(Obj& obj);
  void add_to_frame_end_delete(std::uint64_t id) { objects_.remove_later(id); }
  // Deletes at once.
  void remove_all_objs();
  void before_change_scene() { remove_all_objs(); }

  void Update() override;
  void FixedUpdate() override;

  static void describe(Class<ObjManager>& c);

 private:
  void run_pass(void (ComponentRoot::*pass)());
  void process_add();

  EntityMap objects_;
  std::vector<std::shared_ptr<Obj>> updating_save_obj_;  // added during a pass
  bool is_updating_ = false;
};

}  // namespace kest
