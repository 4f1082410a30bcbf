// Which weapon a fighter holds and on which bone it hangs. Hang points are names of AttachPointEnum.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/math.h"
#include "resources/attach_points.h"

namespace kest {

class UnitController;
class Weapon;

class UnitWeaponController : public engine::Component {
 public:
  void Initial();
  const std::shared_ptr<Weapon>& current_weapon() const { return current_weapon_; }
  const std::string& current_hang_point() const { return current_hang_point_; }

  // The fighter's own weapon in the hand, or on its carrying point; a skill's weapon. No id empties the hand.
  void UseUnitWeapon();
  void BackUnitWeapon();
  void UseSkillWeapon(const std::string& weapon_id);

  void SwitchWeapon(const std::string& weapon_id, const std::string& hang_point);
  void CreateWeapon(const std::string& weapon_id, const std::string& hang_point);
  void SwitchHangPoint(const std::string& hang_point);
  // `Origin`, with an error logged, for an unknown name.
  static AttachPointEnum GetHangPoint(std::string_view hang_point);
  void DestroyCurrentWeapon();
  void Clear() { DestroyCurrentWeapon(); }

  // These do nothing without a weapon.
  void PlayAnim(std::string_view anim_name);
  void SetMatColorBrightness(Color color, float brightness);
  void RestoreWeaponMat();

  static void describe(Class<UnitWeaponController>& c);

 private:
  Handle<UnitController> unit_;
  std::shared_ptr<Weapon> current_weapon_;
  std::string current_hang_point_;
};

}  // namespace kest
