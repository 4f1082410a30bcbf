// A projectile in the fight. It sits on the projectile's visual effect, which is pooled, so each flight is a new life
// of the component. It owns the flight's data and colliders; `isDead` marks it for teardown at its next step.
#pragma once

#include <cstdint>
#include <memory>

#include "battle/unit/fight_entity.h"

namespace kest::engine {
class BoxCollider;
class Collider;
class SphereCollider;
}  // namespace kest::engine

namespace kest {

class ProjectileData;

class ProjectileController final : public FightEntity {
 public:
  bool IsUpdate = true;                                  // false while the fight is paused
  std::shared_ptr<ProjectileData> originProjectileData;  // the template
  std::shared_ptr<ProjectileData> projectileData;        // both null after the teardown
  Handle<engine::BoxCollider> boxCollider;
  Handle<engine::SphereCollider> sphereCollider;
  std::uint64_t main_sfx_id = 0;
  bool isDestroyed = true;

  // Once the effect `sfx_id` has loaded and has been placed.
  void Initial(ProjectileData& origin, ISkillImpacter& impacter, std::uint64_t sfx_id);
  void DestroyInNextFrame();
  // The teardown; it runs once for each flight, however the effect goes.
  void On_Destroy();
  void RemoveSfxEffect() const;

  // Shows an effect, without a parent, where the projectile is once that effect has loaded. No name shows nothing.
  void leave_effect(const std::string& effect_name);

  static void describe(Class<ProjectileController>& c);

 protected:
  void on_update() override;
  void on_disable() override;

 private:
  void forget_last_flight();
  void add_colliders();
  void tear_down();
  void enlist(engine::Collider& collider, Vector3 center);
  void retire(engine::Collider* collider) const;
};

}  // namespace kest
