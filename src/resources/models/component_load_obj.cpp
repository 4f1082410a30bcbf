/*
 * Gives a scene object its model and keeps the model's placement. load_model finds the table row
 * and starts load_async_obj, which waits its turn, takes an idle model or loads one, and passes it
 * to do_load_model_succ or back to the pool. The setters store each value before they touch the
 * node, so what is set early is applied on arrival. delete_model undoes it all and can be followed
 * by another load.
 */
#include "resources/models/component_load_obj.h"

#include "base/describe.h"
#include "base/scope_exit.h"
#include "core/global.h"
#include "core/instances/running_instance_manager.h"
#include "core/kest_log.h"
#include "core/objects/behaviours.h"
#include "core/objects/obj.h"
#include "core/utils/utils.h"
#include "engine/time.h"
#include "host/lua/lua_ui_manager.h"
#include "resources/models/model_loading.h"
#include "tables/presentation_tables.h"

namespace kest {
namespace {

bool in_transition() { return LuaUIManager::Instance()->is_transition(); }

// Only one scene is loaded at a time, and nothing else starts to load meanwhile.
Routine load_scene_model(Handle<Obj> owner, std::string path, int key, std::shared_ptr<PooledPrefabResource> model) {
  const auto instances = RunningInstanceManager::Instance();
  // Raised before the wait, since other loads check this flag before they begin. The manager may
  // be gone when the load ends, hence the test in the guard.
  instances->is_changing_instance = true;
  const ScopeExit lower_flag([instances] {
    if (instances) instances->is_changing_instance = false;
  });
  co_await load_model_for(std::move(owner), std::move(path), key, std::move(model));
}

}  // namespace

void ComponentLoadObj::init(std::int32_t id, ComponentRoot& owner) {
  com_owner_ = cast<Obj>(owner);
  Component::init(id, owner);
}

void ComponentLoadObj::set_position(Vector3 pos) {
  pos_ = pos;
  if (model_) model_->set_position(pos_);
}

void ComponentLoadObj::set_rotation_xyz(Vector3 angles) {
  vct_angle_ = angles;
  if (model_) model_->set_rotation(Quaternion::euler(vct_angle_));
}

void ComponentLoadObj::set_scale(float x, float y, float z) {
  scale_ = {x, y, z};
  if (model_) model_->local_scale = scale_;
}

void ComponentLoadObj::load_model() {
  // The old model stays in view until the new one arrives, but from here on it counts as not
  // loaded, and socket lookups return null.
  is_loaded_ = false;
  if (const auto row = setting::model_info::pkg[load_info_id_]) {
    Global::StartCoroutine(load_async_obj(row->Path, load_info_id_));
  } else {
    // Without a row nothing is started, and is_model_load_succ() stays false.
    KestLog::err_format("load_model has no model info {0}", load_info_id_);
  }
}

// Each wait may outlast the component or its owner, so both are held by handles and tested again
// after the last wait. The owner's handle is a copy, because delete_self() empties the member.
Routine ComponentLoadObj::load_async_obj(std::string path, std::int32_t model_id) {
  const Handle<ComponentLoadObj> self(this);
  const Handle<Obj> owner = com_owner_;
  const auto is_wanted = [&] { return self && owner && !owner->is_leaving(); };
  const bool is_scene = owner && owner->obj_type == ObjType::OT_SCENE_OBJ;
  // Whoever creates one of these is not ready for its model until the call has returned.
  const bool arrives_later = is_scene || (owner && owner->obj_type == ObjType::OT_FIGHT_BOT);
  // Taken before the first wait, to tell later whether the load ended in the frame of the request.
  const std::int64_t asked_in_frame = engine::Time::frame();

  while (RunningInstanceManager::Instance()->is_changing_instance || in_transition()) co_await end_of_frame();
  // A scene whose owner asks for a transition starts one and loads only when it is over.
  if (is_scene && is_wanted() && owner->is_transition) {
    LuaUIManager::Instance()->start_transition();
    while (in_transition()) co_await end_of_frame();
  }

  const auto model = take_idle_model(path, model_id);
  const bool was_idle = static_cast<bool>(model->go_);
  // An idle model needs no load, so even a scene's does not raise the flag that holds back the
  // others.
  if (!was_idle) co_await (is_scene ? load_scene_model : load_model_for)(owner, path, model_id, model);
  // Asked in frame 100, a load that also ends in frame 100 is delivered in 101, while one that
  // ends in 103 goes on at once. An idle model waits one more frame however long the loops above
  // took.
  if (arrives_later && (was_idle || engine::Time::frame() == asked_in_frame)) co_await next_frame();

  if (is_wanted() && model->go_) {
    do_load_model_succ(model);
  } else {
    // Nobody wants the model any more, or the load failed. Recycling returns an instance to its
    // pool and does nothing if there is none.
    model->recycle();
  }
}

// The owner hears of its model before that is turned, and may be deleted when it does.
void ComponentLoadObj::do_load_model_succ(std::shared_ptr<PooledPrefabResource> prefab_resource) {
  // The previous model is given back only now that its successor is here. The cached sockets are
  // nodes of the old model and must go with it.
  if (prefab_resource_) prefab_resource_->recycle();
  socket_cache_dict_.clear();
  prefab_resource_ = std::move(prefab_resource);
  is_loaded_ = true;
  model_ = prefab_resource_->go_;
  model_->set_position(pos_);
  model_->local_scale = scale_;
  com_owner_->do_load_model_succ();
  // The owner may have called delete_model() in its handler, which empties model_.
  if (!model_) return;
  model_->set_rotation(Quaternion::euler(vct_angle_));
  // Set again in case the owner's handler changed the node's scale.
  model_->local_scale = scale_;
}

// Looks a socket up once and keeps it by name. A handle whose node has been destroyed is empty and
// leads to a new search.
engine::Node* ComponentLoadObj::get_socket_by_name(const std::string& socket_name) {
  if (!is_loaded_ || !model_) return nullptr;
  if (model_->child_count() == 0) {
    KestLog::err_format("get_socket_by_name root is null model id = {0}", load_info_id_);
    return nullptr;
  }
  // The first child is cached under "root", so asking for a socket of that name returns this
  // child. The reference stays valid through the next insertion because a std::map does not move
  // its elements.
  Handle<engine::Node>& root = socket_cache_dict_["root"];
  if (!root) root = model_->child(0);
  Handle<engine::Node>& socket = socket_cache_dict_[socket_name];
  // The fallback is cached too: a name that was not found keeps giving the model until the cache
  // is cleared.
  if (!socket) socket = find_socket(*root, socket_name);
  return socket.get();
}

engine::Node& ComponentLoadObj::find_socket(const engine::Node& root, std::string_view socket_name) const {
  // Bones are searched only if the first child carries an ObjBehavior; the search itself covers
  // the whole model.
  if (!root.get<ObjBehavior>()) return *model_;
  engine::Node* socket = Utils::get_socket_by_name(*model_, socket_name);
  return socket ? *socket : *model_;
}

void ComponentLoadObj::delete_model() {
  is_loaded_ = false;
  model_.reset();
  scale_ = Vector3::one;
  socket_cache_dict_.clear();
  // The member is emptied before the recycling, so a nested call finds nothing to give back twice.
  if (const auto model = std::exchange(prefab_resource_, nullptr)) model->recycle();
}

// The position stays for the next user.
void ComponentLoadObj::delete_self() {
  com_owner_.reset();
  // delete_model() resets the scale but keeps the angle, so that a new model for the same owner
  // faces the same way; here the angle goes as well.
  vct_angle_ = Vector3::zero;
  delete_model();
  Component::delete_self();
}

void ComponentLoadBase::describe(Class<ComponentLoadBase>& c) {
  c.operation("set_position", overload<Vector3>(&ComponentLoadBase::set_position));
  c.operation("set_position", overload<float, float, float>(&ComponentLoadBase::set_position));
  KEST_OPERATIONS(c, set_angle, set_rotation_xyz, set_scale, get_model, load_model, is_model_load_succ,
                  get_socket_by_name, set_visible);
}

void ComponentLoadObj::describe(Class<ComponentLoadObj>& c) {
  c.constructor<>();
  KEST_OPERATIONS(c, set_renderers_and_colliders_enable, delete_model);
}

}  // namespace kest
