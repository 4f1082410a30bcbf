/*
 * Keeps at most one weapon in the fighter's hand and the weapon threshold of its animations in
 * step with it. Requests for the unit's own weapon or a skill's pass through `use`, which looks
 * for the table row, and then `SwitchWeapon`, which makes a new weapon or only moves the held one.
 * As a model may arrive later, hanging it up is left to the load callback. `Initial` must come
 * first, because the others go through `unit_`.
 */
#include "battle/controllers/unit_weapon_controller.h"

#include "base/describe.h"
#include "battle/controllers/unit_animation_controller.h"
#include "battle/controllers/weapon.h"
#include "battle/required_parts.h"
#include "battle/unit/unit_controller.h"
#include "core/kest_log.h"
#include "engine/console.h"
#include "engine/render/material.h"
#include "resources/resource_loader.h"
#include "tables/fight_tables.h"

namespace kest {
namespace {

constexpr const char* kGlowMaterial = "Assets/Big_art/Model/Unit/Humanoid/Material/eff_cz_wuqi.mat";

// A weapon without a row is reported and leaves the hand empty: the state or skill that asked for it goes on.
void use(UnitWeaponController& hand, const std::string& weapon_id, std::string setting::WeaponRow::* hang_point) {
  // An empty id skips the lookup and empties the hand silently; an unknown one is logged first.
  if (const setting::weapon::Row row = weapon_id.empty() ? nullptr : setting::weapon::pkg[weapon_id]) {
    engine::guarded([&] { hand.SwitchWeapon(weapon_id, (*row).*hang_point); });
    return;
  }
  if (!weapon_id.empty()) KestLog::err_format("[UnitWeaponController] the weapon {0} has no row", weapon_id);
  hand.DestroyCurrentWeapon();
}

}  // namespace

void UnitWeaponController::Initial() { unit_ = required_component<UnitController>(node()); }

void UnitWeaponController::UseUnitWeapon() { use(*this, unit_->unitData.weapon, &setting::WeaponRow::UseHangPoint); }
void UnitWeaponController::BackUnitWeapon() { use(*this, unit_->unitData.weapon, &setting::WeaponRow::BackHangPoint); }

void UnitWeaponController::UseSkillWeapon(const std::string& weapon_id) {
  use(*this, weapon_id, &setting::WeaponRow::UseHangPoint);
}

void UnitWeaponController::SwitchWeapon(const std::string& weapon_id, const std::string& hang_point) {
  // The id decides whether the model can stay. Drawing the carried weapon therefore only moves it
  // to another bone, and asking again for the same weapon and point does nothing.
  if (!current_weapon_ || current_weapon_->GetWeaponType() != weapon_id) {
    CreateWeapon(weapon_id, hang_point);
  } else if (hang_point != current_hang_point_) {
    SwitchHangPoint(hang_point);
  }
}

void UnitWeaponController::CreateWeapon(const std::string& weapon_id, const std::string& hang_point) {
  DestroyCurrentWeapon();
  UnitAnimationController& animation = *unit_->animationController;
  // With a model at hand the callback runs inside this call, before the assignment here. It
  // therefore sets `current_weapon_` itself, since `SwitchHangPoint` requires one. Both
  // assignments name the same record.
  current_weapon_ =
      Weapon::CreateWeapon(weapon_id, [self = Handle<UnitWeaponController>(this), hang_point](Weapon& arrived) {
        // The model can arrive after this controller has gone.
        if (!self) return;
        self->current_weapon_ = share(arrived);
        self->SwitchHangPoint(hang_point);
      });
  // The row exists by now, as `Weapon::CreateWeapon` throws without one.
  animation.SetWeapon(static_cast<float>(setting::weapon::pkg[weapon_id]->AnimThreshold));
}

// On a model without that bone the weapon at least goes where the fighter goes.
void UnitWeaponController::SwitchHangPoint(const std::string& hang_point) {
  engine::Node* bone = unit_->attachPoints.Get(GetHangPoint(hang_point));
  require(current_weapon_).SetHangPoint(bone ? *bone : node());
  current_hang_point_ = hang_point;
}

AttachPointEnum UnitWeaponController::GetHangPoint(std::string_view hang_point) {
  if (const auto point = parse_enum<AttachPointEnum>(hang_point)) return *point;
  KestLog::err_format("[UnitWeaponController](GetHangPoint) AttachPointEnum error! @{0}", hang_point);
  return AttachPointEnum::Origin;
}

void UnitWeaponController::DestroyCurrentWeapon() {
  // The member is emptied before the release, so that the hand already counts as empty while the
  // weapon is being cleared. The local pointer keeps the record until the end.
  const std::shared_ptr<Weapon> weapon = std::exchange(current_weapon_, nullptr);
  if (!weapon) return;
  Weapon::Destroy(*weapon);
  if (unit_) unit_->animationController->SetWeapon(0);
}

void UnitWeaponController::PlayAnim(std::string_view anim_name) {
  if (current_weapon_) current_weapon_->play_anim(anim_name);
}

void UnitWeaponController::SetMatColorBrightness(Color color, float brightness) {
  if (!current_weapon_) return;
  const auto held = std::make_shared<AssetResource>();
  ResourceLoader::Instance()->load_asset_block(kGlowMaterial, &type_of<engine::Material>(), *held);
  if (const auto glow = held->asset_as<engine::Material>()) {
    // Done while `held` still has the material, which it gives up at the end whether or not the
    // load succeeded.
    ResourceLoader::Instance()->mark_asset(this, *held->get_obj());
    current_weapon_->SetMatColorBrightness(color, brightness, *glow);
  }
  held->destroy();
}

void UnitWeaponController::RestoreWeaponMat() {
  if (current_weapon_) current_weapon_->RestoreWeaponMat();
}

void UnitWeaponController::describe(Class<UnitWeaponController>& c) {
  KEST_GETTERS(c, current_weapon, current_hang_point);
  KEST_OPERATIONS(c, Initial, UseUnitWeapon, BackUnitWeapon, UseSkillWeapon, SwitchWeapon, CreateWeapon,
                  SwitchHangPoint, GetHangPoint, DestroyCurrentWeapon, Clear, PlayAnim, SetMatColorBrightness,
                  RestoreWeaponMat);
}

}  // namespace kest
