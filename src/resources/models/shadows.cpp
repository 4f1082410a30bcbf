/*
 * Gives a scene object a shadow, either as a pooled instance of its own or as a node inside the
 * model. The first kind is loaded in a routine, takes its scale and name from the object once, and
 * is moved by each refresh. The second places itself under its parent every frame.
 */
#include "resources/models/shadows.h"

#include "base/describe.h"
#include "base/format.h"
#include "core/global.h"
#include "core/objects/obj.h"
#include "resources/loading/pooled_game_object.h"
#include "resources/models/model_loading.h"

namespace kest {

void ComponentShadow::init(std::int32_t id, ComponentRoot& owner) {
  logic_obj = cast<Obj>(owner);
  Component::init(id, owner);
}

void ComponentShadow::load_shadow(const std::string& path) {
  if (!path.empty()) Global::StartCoroutine(load_shadow_asyn(path));
}

Routine ComponentShadow::load_shadow_asyn(std::string path) {
  // The component may go during the load, so this handle is tested before any member is read.
  const Handle<ComponentShadow> self(this);
  const auto shadow = take_idle_model(path, pool_key_of(path));
  if (!shadow->go_) co_await load_model_for(logic_obj, path, pool_key_of(path), shadow);
  if (self && logic_obj && !logic_obj->is_leaving() && shadow->go_) {
    do_load_model_succ(shadow);
  } else {
    // Reached with an unfilled handle too, after a failed load.
    shadow->recycle();
  }
}

void ComponentShadow::do_load_model_succ(std::shared_ptr<PooledPrefabResource> prefab_resource) {
  // Must come before the assignment, or it would recycle the new instance.
  delete_model();
  prefab_resource_ = std::move(prefab_resource);
  shadow_ = prefab_resource_->go_;
  shadow_->local_scale = logic_obj->get_scale();
  shadow_->name = format_text("SHADOW{0}", logic_obj->get_server_id());
  refresh_shadow();
}

void ComponentShadow::refresh_shadow() const {
  if (!shadow_) return;
  shadow_->set_position(logic_obj->get_postion());
  shadow_->set_rotation(Quaternion::euler(0, 0, logic_obj->get_angle()));
}

void ComponentShadow::delete_model() {
  shadow_.reset();
  if (const auto shadow = std::exchange(prefab_resource_, nullptr)) shadow->recycle();
}

void ComponentShadow::delete_self() {
  // A load still under way then fails its owner test and recycles what it got.
  logic_obj.reset();
  delete_model();
  Component::delete_self();
}

void ComponentShadow::describe(Class<ComponentShadow>& c) {
  c.constructor<>();
  KEST_OPERATIONS(c, load_shadow, refresh_shadow, delete_model);
}

void ShadowController::RenewPosition() const {
  constexpr float kJustAboveGround = 0.01f;
  const engine::Node* parent = node().parent();
  if (!parent) return;
  // A parent at (3, 2, 5) puts the shadow at (3, 0.01, 5).
  node().set_position(parent->position().with_y(kJustAboveGround));
  node().set_rotation(Quaternion::identity);
}

void ShadowController::describe(Class<ShadowController>& c) { KEST_OPERATIONS(c, RenewPosition); }

}  // namespace kest
