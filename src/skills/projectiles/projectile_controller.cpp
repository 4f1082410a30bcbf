/*
 * Runs one projectile's flight on a pooled effect body, from launch to teardown. Initial ends
 * whatever the last flight left, makes fresh data, enters the fight's lists and lets the data
 * start before colliders are added. Each update then hands control to the data, which ends the
 * flight by marking it; the next update sees the mark and tears down. Both that path and a
 * disabled effect go through tear_down, where isDestroyed makes sure that the work is done once.
 */
#include "skills/projectiles/projectile_controller.h"

#include "base/describe.h"
#include "base/read_only.h"
#include "battle/fight_manager.h"
#include "core/instances/running_instance_base.h"
#include "engine/layers.h"
#include "engine/physics/collider.h"
#include "resources/effects/sfx_effect_manager.h"
#include "skills/factory/create.h"
#include "skills/model/fight_services.h"
#include "skills/projectiles/projectile_data.h"
#include "skills/stats/stats.h"
#include "skills/zones/warning_zone.h"

namespace kest {

void ProjectileController::Initial(ProjectileData& origin, ISkillImpacter& impacter, std::uint64_t sfx_id) {
  const UnitController& creater = *impacter.Creater;
  FightManager& fight = *creater.fightManager;
  // Speed and remaining life change during a flight, so each one works on new data made from the
  // id and leaves the template as it was.
  const auto data = Create::create_projectiledata(origin.id);
  require(data);
  // This must come before the fields are set: the teardown of an unfinished flight still needs the
  // old fightManager and data to take itself off the lists.
  forget_last_flight();

  isDestroyed = false;
  IsUpdate = creater.IsUpdate();
  main_sfx_id = sfx_id;
  fightManager = fight;
  fight.all_projectiles.emplace_back(this);
  node().layer = engine::Layers::index("Projectile");
  timeScale = std::make_shared<FloatStats>(1, 0, 2);
  camp = creater.camp;
  originProjectileData = share(origin);
  projectileData = data;
  data->ProjectileStart(*this, impacter);
  // The start may already have ended the flight. Then projectileData is null, and colliders added
  // now would stay enlisted with nobody to retire them.
  if (!isDestroyed) add_colliders();
}

void ProjectileController::forget_last_flight() {
  tear_down();
  begin_new_life();
  stop_all_routines();
  UnlockAim();
  frameLockTimer.reset();
  nearestEnemy.reset();
  isDead = false;
}

// The node is reused between flights, so a collider left from an earlier one is taken up again and
// given its new size.
void ProjectileController::add_colliders() {
  if (const BoxColliderParameter& box = projectileData->boxCollider; box.given()) {
    boxCollider = node().get_or_add<engine::BoxCollider>();
    boxCollider->size = box.size;
    enlist(*boxCollider, box.center);
  }
  if (const SphereColliderParameter& sphere = projectileData->sphereCollider; sphere.given()) {
    sphereCollider = node().get_or_add<engine::SphereCollider>();
    sphereCollider->radius = sphere.radius;
    enlist(*sphereCollider, sphere.center);
  }
}

void ProjectileController::enlist(engine::Collider& collider, Vector3 center) {
  collider.center = center;
  collider.set_enabled(true);
  fightManager->collider_to_projectile[&collider] = this;
}

void ProjectileController::retire(engine::Collider* collider) const {
  if (!collider) return;
  collider->set_enabled(false);
  if (fightManager) fightManager->collider_to_projectile.erase(collider);
}

void ProjectileController::on_update() {
  if (!IsUpdate || isDestroyed) return;
  FightEntity::on_update();
  if (isDead || !fightManager) {
    On_Destroy();
    RemoveSfxEffect();
  } else if (const auto data = projectileData) {
    // The local copy keeps the data alive if its own update tears the flight down and clears the
    // field.
    data->ProjectileUpdate();
  }
}

// The effect has been taken away, or has gone with the fighter that carried it.
void ProjectileController::on_disable() {
  // After On_Destroy there is nothing left to do. Otherwise the flight ends here without a death
  // effect.
  if (isDestroyed) return;
  tear_down();
  RemoveSfxEffect();
}

// Clearing isContinueMove stops a move that is under way before its next sub-step. The teardown
// itself waits for the next update that is not paused.
void ProjectileController::DestroyInNextFrame() {
  if (isDestroyed) return;
  projectileData->isContinueMove = false;
  isDead = true;
}

void ProjectileController::On_Destroy() {
  if (isDestroyed) return;
  // The row is fetched first because tear_down drops projectileData.
  const auto row = projectileData->sfx_info;
  tear_down();
  if (row) leave_effect(row->deathEffectName);
}

void ProjectileController::tear_down() {
  // The flag goes up before anything else, so a call that comes back here from ProjectileDestroy
  // returns at once. By then projectileData is null too, and only the local copy holds the data.
  if (std::exchange(isDestroyed, true)) return;
  const auto data = std::exchange(projectileData, nullptr);
  data->isContinueMove = false;
  data->ProjectileDestroy();
  retire(std::exchange(boxCollider, nullptr).get());
  retire(std::exchange(sphereCollider, nullptr).get());
  for (WarningZoneController* zone : node().all_in_children<WarningZoneController>(true)) zone->dismiss();
  if (fightManager) std::erase(fightManager->all_projectiles, this);
  originProjectileData.reset();
  isDead = false;
}

void ProjectileController::RemoveSfxEffect() const { remove_effect(main_sfx_id); }

// On_Destroy calls this after the teardown, so a death effect uses the position captured here. A
// birth effect that loads during the flight appears where the projectile has got to.
void ProjectileController::leave_effect(const std::string& effect_name) {
  RunningInstanceBase* host = host_of(*this);
  if (!host) return;
  // By then the pool may have taken the body back, or given it to another flight.
  const auto place = [flight = Handle<ProjectileController>(this), last_position = position(),
                      last_rotation = rotation()](SfxEffect& effect) {
    const bool is_live = flight && !flight->isDestroyed;
    effect.set_position(is_live ? flight->position() : last_position);
    effect.set_rotation(is_live ? flight->rotation() : last_rotation);
  };
  SfxEffectManager::Instance()->create_battle_sfx(host, effect_name, nullptr, place);
}

void ProjectileController::describe(Class<ProjectileController>& c) {
  KEST_MEMBERS(c, IsUpdate);
  KEST_READ_ONLY(c, originProjectileData, projectileData, boxCollider, sphereCollider, main_sfx_id, isDestroyed);
  KEST_OPERATIONS(c, Initial, DestroyInNextFrame, On_Destroy, RemoveSfxEffect);
}

}  // namespace kest
