/*
 * Creates scene objects, files them by id and steps them, while keeping the map unchanged during a
 * pass. An object added in a pass waits in a list until `Update` files it, and removals wait for
 * the end of `Update`. Each kind-specific creator goes through `create_obj`, which sets up the
 * object completely before `admit` files it and starts its model load.
 */
#include "core/objects/obj_manager.h"

#include <algorithm>

#include "base/describe.h"
#include "core/instances/running_instance_base.h"
#include "core/kest_log.h"

namespace kest {

Handle<Obj> ObjManager::create_obj(ObjType obj_type, std::int32_t model_id, std::int32_t camp, std::uint64_t owner_id,
                                   const Obj::Callback& callback, Handle<RunningInstanceBase> running_instance,
                                   bool is_transtion) {
  const auto obj = ReferencePool::Acquire<Obj>();
  obj->obj_type = obj_type;
  obj->owner_id = owner_id;
  obj->set_load_info_id(model_id);
  obj->callback = callback;
  obj->running_instace = std::move(running_instance);
  obj->is_transition = is_transtion;
  // Has to come before `init_from_data`, which writes into the components made here; `admit`
  // follows both because it files the object under the id they produce.
  obj->on_create();
  obj->init_from_data(model_id, camp);
  Handle<Obj> created = obj;
  admit(obj);
  return created;
}

Handle<Obj> ObjManager::create_client_obj(std::int32_t model_id, const Obj::Callback& callback) {
  return create_obj(ObjType::OT_CLIENT_OBJ, model_id, 0, 0, callback, nullptr, false);
}

Handle<Obj> ObjManager::create_scene_obj(std::int32_t model_id, const Obj::Callback& callback,
                                         Handle<RunningInstanceBase> running_instance, bool is_transtion) {
  return create_obj(ObjType::OT_SCENE_OBJ, model_id, 0, 0, callback, std::move(running_instance), is_transtion);
}

Handle<Obj> ObjManager::create_street_building(std::int32_t model_id, const Obj::Callback& callback) {
  return create_obj(ObjType::OT_STREET_BUILDING, model_id, 0, 0, callback, nullptr, false);
}

Handle<Obj> ObjManager::create_product_building(std::int32_t model_id, const Obj::Callback& callback) {
  return create_obj(ObjType::OT_PRODUCT_BUILDING, model_id, 0, 0, callback, nullptr, false);
}

void ObjManager::admit(const std::shared_ptr<Obj>& obj) {
  add_obj(require(obj).get_server_id(), obj);
  // An object that was refused, or is already marked for deletion, must not start loading a model.
  if (obj->is_leaving()) return;
  obj->after_create();
  obj->load_model();
}

void ObjManager::add_obj(std::uint64_t id, const std::shared_ptr<Obj>& obj) {
  // Tells the same object added twice from another one with a taken id. Both are logged, but only
  // the second is discarded, since the first is the live entry.
  const bool is_filed = objects_.id_of(require(obj), id).has_value();
  if (is_filed || objects_.get(id)) {
    KestLog::err_format("[ObjManager](add_obj)obj: {0} already exsited!!!", id);
    if (!is_filed) discard(obj);
  } else if (is_updating_) {
    // Two waiting objects with one id both get in here; the clash shows in `process_add`, where
    // the later one is refused.
    updating_save_obj_.push_back(obj);
  } else {
    objects_.add(id, obj);
  }
}

Handle<Obj> ObjManager::get_obj(std::uint64_t id) const {
  if (ComponentRoot* live = objects_.get(id)) return static_cast<Obj*>(live);
  // Waiting objects can be found by id too, although `get_obj_map` leaves them out.
  const auto waiting = std::ranges::find(updating_save_obj_, id, &Obj::get_server_id);
  return waiting == updating_save_obj_.end() ? nullptr : waiting->get();
}

OrderedMap<std::uint64_t, Handle<Obj>> ObjManager::get_obj_map() const {
  OrderedMap<std::uint64_t, Handle<Obj>> map;
  for (const auto& [id, obj] : objects_.entries()) map.set(id, static_cast<Obj*>(obj.get()));
  return map;
}

// An object that is not in the map yet is queued when it gets there.
void ObjManager::add_to_frame_end_delete(Obj& obj) {
  // A second request is ignored, so an object is queued once.
  if (obj.is_deleteing()) return;
  obj.start_delete_self();
  if (const auto id = objects_.id_of(obj, obj.get_server_id())) objects_.remove_later(*id);
}

void ObjManager::remove_all_objs() {
  objects_.delete_now([](const ComponentRoot&) { return true; });
}

void ObjManager::Update() {
  run_pass(&ComponentRoot::update);
  // After the pass and before the deletions, so a new object is first updated in the next
  // `Update`.
  process_add();
  objects_.process_delete();
}

// Files nothing itself: what is added during this pass waits for the next `Update`.
void ObjManager::FixedUpdate() { run_pass(&ComponentRoot::fix_update); }

// After an error the flag stays set, so additions go on waiting for a pass that completes.
void ObjManager::run_pass(void (ComponentRoot::*pass)()) {
  // While this is set, `add_obj` keeps new objects out of the map that `for_each` is walking.
  is_updating_ = true;
  objects_.for_each([pass](ComponentRoot& obj) { (obj.*pass)(); });
  is_updating_ = false;
}

void ObjManager::process_add() {
  // The list is moved out first, so additions made meanwhile do not touch the one being walked.
  // The id given to `add_obj` was not kept, so the object's own is used.
  for (const auto& obj : std::exchange(updating_save_obj_, {})) add_obj(obj->get_server_id(), obj);
}

void ObjManager::describe(Class<ObjManager>& c) {
  KEST_OPERATIONS(c, create_obj, add_obj, get_obj, get_obj_map, remove_obj, remove_all_objs, before_change_scene,
                  Update, FixedUpdate);
  // The defaults fill the last parameters: `create_scene_obj` with just a model id has no
  // callback, no instance and no transition.
  c.operation("create_client_obj", &ObjManager::create_client_obj).defaults(nullptr);
  c.operation("create_scene_obj", &ObjManager::create_scene_obj).defaults(nullptr, nullptr, false);
  c.operation("create_street_building", &ObjManager::create_street_building).defaults(nullptr);
  c.operation("create_product_building", &ObjManager::create_product_building).defaults(nullptr);
  c.operation("add_to_frame_end_delete", overload<Obj&>(&ObjManager::add_to_frame_end_delete));
  c.operation("add_to_frame_end_delete", overload<std::uint64_t>(&ObjManager::add_to_frame_end_delete));
}

}  // namespace kest
