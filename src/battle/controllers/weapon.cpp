/*
 * Makes a weapon record from its table rows, fetches the model and applies animation, hang point
 * and tint to it. The load ends in `do_load_model_succ`, either within `CreateWeapon` or from a
 * coroutine. An animation or tint asked for before that is kept and applied there. A hang point is
 * not kept, so the load callback has to set it.
 */
#include "battle/controllers/weapon.h"

#include <algorithm>

#include "base/describe.h"
#include "base/read_only.h"
#include "core/global.h"
#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "resources/resource_loader.h"
#include "tables/fight_tables.h"
#include "tables/presentation_tables.h"

namespace kest {

std::shared_ptr<Weapon> Weapon::CreateWeapon(const std::string& weapon_id, const Callback& load_callback) {
  const setting::weapon::Row row = setting::weapon::pkg[weapon_id];
  const setting::model_info::Row model_row = row ? setting::model_info::pkg[row->Model] : nullptr;
  // Thrown before a record is taken, so a bad id costs the pool nothing.
  if (!model_row) throw ArgumentError("the weapon " + weapon_id + " or its model has no row");

  std::shared_ptr<Weapon> weapon = ReferencePool::Acquire<Weapon>();
  weapon->weapon_row_ = row;
  weapon->model_row_ = model_row;
  weapon->UUID = next_uuid_++;
  weapon->LoadGoFromPool(load_callback);
  return weapon;
}

void Weapon::LoadGoFromPool(const Callback& load_callback) {
  auto ppr = ReferencePool::Acquire<PooledPrefabResource>();
  if (ResourceLoader::Instance()->load_prefab_from_pool_without_enumerator(model_row_->Path, *ppr,
                                                                           ResourcePoolType::MODEL, model_row_->Id)) {
    do_load_model_succ(std::move(ppr), load_callback);
  } else {
    Global::StartCoroutine(LoadGoAsync(this, std::move(ppr), load_callback));
  }
}

Routine Weapon::LoadGoAsync(Handle<Weapon> weapon, std::shared_ptr<PooledPrefabResource> ppr, Callback load_callback) {
  // A copy of the row pointer, because the weapon may be gone when the wait is over.
  const setting::model_info::Row row = weapon->model_row_;
  co_await ResourceLoader::Instance()->load_prefab_from_pool(row->Path, ppr, ResourcePoolType::MODEL, row->Id);
  if (weapon && ppr->go_) {
    weapon->do_load_model_succ(ppr, load_callback);
  } else {
    // Reached when the weapon was destroyed meanwhile or no model came; the callback is then
    // dropped.
    ReferencePool::Release(ppr);
  }
}

void Weapon::do_load_model_succ(std::shared_ptr<PooledPrefabResource> ppr, const Callback& load_callback) {
  // Comes first, since `play_anim` and `model` take a null `ppr_` to mean that nothing has
  // arrived.
  ppr_ = std::move(ppr);
  renderer_ = ppr_->go_->get_in_children<engine::MeshRenderer>();
  // Saved before `SetMat` can overwrite them with the tint.
  if (renderer_) own_materials_ = renderer_->materials;
  SetMat();
  animator_ = ppr_->go_->get_in_children<engine::Animator>();
  if (!waiting_anim_.empty()) play_anim(std::exchange(waiting_anim_, {}));
  if (load_callback) load_callback(*this);
}

const std::string& Weapon::GetWeaponType() const { return require(weapon_row_).Id; }
engine::Node* Weapon::model() const { return ppr_ ? ppr_->go_.get() : nullptr; }

void Weapon::play_anim(std::string_view anim_name) {
  if (!ppr_) {
    // Only the latest name is kept.
    waiting_anim_ = anim_name;
  } else if (animator_) {
    animator_->play(animator_->has_state(anim_name) ? anim_name : "default");
  }
}

void Weapon::SetHangPoint(engine::Node& hang_point) const {
  engine::Node* node = model();
  if (!node) return;
  node->set_parent(&hang_point, false);
  node->local_scale = Vector3::one;
  node->local_position = {};
  node->local_rotation = {};
}

void Weapon::SetMatColorBrightness(Color color, float brightness, const engine::Material& mat) {
  // Only the first call copies `mat`; later ones recolour that same copy until it is dropped. The
  // material passed in stays unchanged.
  if (!tint_) tint_ = mat.copy();
  tint_->properties.set_color("_MainColor", color);
  tint_->properties.set_float("_Brightness", brightness);
  SetMat();
}

void Weapon::SetMat() const {
  if (renderer_ && tint_) std::ranges::fill(renderer_->materials, tint_);
}

void Weapon::RestoreWeaponMat() {
  tint_.reset();
  if (renderer_) renderer_->materials = own_materials_;
}

void Weapon::Clear() {
  delete_self(true);
  // Must run while the renderer and the saved materials are still there, and before the model is
  // released, so that the pool gets it back without the tint.
  RestoreWeaponMat();
  renderer_.reset();
  own_materials_.clear();
  animator_.reset();
  waiting_anim_.clear();
  if (ppr_) {
    ReferencePool::Release(std::exchange(ppr_, nullptr));
  } else {
    // Noted for `IsWeaponDestroy`; a weapon whose model had arrived is not entered.
    destroyed_unloaded_.insert(UUID);
  }
}

void Weapon::describe(Class<Weapon>& c) {
  KEST_READ_ONLY(c, UUID);
  KEST_GETTERS(c, model);
  KEST_OPERATIONS(c, IsWeaponDestroy, GetWeaponType, GetModelTData, play_anim, SetHangPoint, SetMatColorBrightness,
                  RestoreWeaponMat);
}

}  // namespace kest
