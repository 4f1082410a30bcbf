// What the factory puts into the scene: projectiles and warning zones.
#include "skills/factory/create.h"

#include "base/describe.h"
#include "battle/controllers/unit_animation_controller.h"
#include "core/instances/running_instance_base.h"
#include "core/kest_log.h"
#include "core/objects/obj.h"
#include "resources/effects/sfx_effect_manager.h"
#include "skills/buffs/buff_data.h"
#include "skills/model/conditions.h"
#include "skills/model/fight_services.h"
#include "skills/model/skill_data.h"
#include "skills/projectiles/projectile_controller.h"
#include "skills/projectiles/projectile_data.h"
#include "skills/zones/warning_zone.h"

namespace kest {
namespace {

// Runs when the effect ends. The node may be gone, or may have no controller because
// `begin_flight` turned the flight down, so both are tested.
void end_flight(SfxEffect& effect) {
  auto* controller = effect.go() ? effect.go()->get<ProjectileController>() : nullptr;
  if (controller) controller->On_Destroy();
}

// `position_of` is asked, with the creator, when the effect has loaded.
template <class PositionOf>
void launch(std::shared_ptr<ProjectileData> origin, PositionOf position_of, Quaternion rotation,
            ISkillImpacter& impacter) {
  if (!origin) return KestLog::log_error("创建的Projectile时发现数据为空");
  if (!origin->sfx_info) return KestLog::err_format("[Create](Projectile) no effect! @{0}", origin->id);
  // A creator that is no longer in the fight launches nothing, and this is not logged as an error.
  RunningInstanceBase* host = is_in_fight(impacter.Creater) ? host_of(*impacter.Creater) : nullptr;
  if (!host) return;

  // The effect may load after this function has returned, so the callback shares ownership of both
  // the projectile data and the impacter.
  const auto begin_flight = [=, source = share(impacter)](SfxEffect& effect) {
    // The creator may have left the fight while the effect was loading, so the test from above is
    // made again before its position is read.
    if (!is_in_fight(source->Creater)) return remove_effect(effect.id);
    effect.set_position(position_of(*source->Creater));
    effect.set_rotation(rotation);
    // A node that already has a controller is set up again with it, and does not get a second one.
    require(effect.go()).template get_or_add<ProjectileController>().Initial(*origin, *source, effect.id);
  };
  SfxEffectManager::Instance()->create_battle_sfx(host, origin->sfx_info->Id, nullptr, begin_flight, &end_flight);
}

// The part that both unit zones share. The zone comes back without a collider, which the caller
// has to add.
WarningZoneController& follow_unit(std::string name, Vector3 offset, Quaternion castRotation,
                                   Quaternion colliderRotation, UnitController& caster, float countDown,
                                   std::optional<bool> isProjectileWarningZone) {
  auto& zone = engine::Node::create(std::move(name)).add<FollowUnitWarningZone>();
  zone.InitialFollowUnitWarningZone(caster, offset, castRotation, colliderRotation, countDown, isProjectileWarningZone,
                                    nullptr);
  return zone;
}

}  // namespace

// The position is fixed at the call, so the creator may move while the effect loads without
// shifting the launch.
void Create::Projectile(std::shared_ptr<ProjectileData> originProjectileData, Vector3 position, Quaternion rotation,
                        ISkillImpacter& impacter) {
  launch(std::move(originProjectileData), [=](const UnitController&) { return position; }, rotation, impacter);
}

// The direction is fixed at the call, but the caster's position is read when the effect has
// loaded, so the projectile starts beside a caster that has moved on. With an offset of {0, 0, 1},
// a cast turned half round about the up axis and a caster then at {5, 0, 0}, it starts at {5, 0,
// -1}.
void Create::ProjectileAccordingToCaster(const ProjectileParameter& projectileParameter, Quaternion castRotation,
                                         ISkillImpacter& impacter) {
  const Vector3 offset = castRotation * projectileParameter.birthPositionOffset;
  // The order of the factors counts: the birth rotation is applied first, and the cast then turns
  // the result.
  const Quaternion rotation = castRotation * Quaternion::euler(projectileParameter.birthRotation);
  const auto beside_caster = [=](const UnitController& caster) { return caster.position() + offset; };
  launch(projectileParameter.projectileData, beside_caster, rotation, impacter);
}

// The fifth argument picks the shape: a vector is the size of a box, while a single number, in the
// overload below, is a radius.
WarningZoneController& Create::WarningZoneFollowUnit(Vector3 offset, Quaternion castRotation, Vector3 center,
                                                     Quaternion colliderRotation, Vector3 size, UnitController& caster,
                                                     float countDown, std::optional<bool> isProjectileWarningZone) {
  auto& zone = follow_unit("WarningZoneCube", offset, castRotation, colliderRotation, caster, countDown,
                           isProjectileWarningZone);
  zone.InitialBoxCollider(center, size);
  return zone;
}

WarningZoneController& Create::WarningZoneFollowUnit(Vector3 offset, Quaternion castRotation, Vector3 center,
                                                     Quaternion colliderRotation, float radius, UnitController& caster,
                                                     float countDown, std::optional<bool> isProjectileWarningZone) {
  auto& zone = follow_unit("WarningZoneSphere", offset, castRotation, colliderRotation, caster, countDown,
                           isProjectileWarningZone);
  // The zone is called a sphere, but its collider is a capsule that is given only a centre and a
  // radius.
  zone.InitialCapsuleCollider(center, radius);
  return zone;
}

WarningZoneController& Create::WarningZoneFollowProjectile(ProjectileData& projectileData) {
  // The data must already have its flying projectile. The check comes before the node is made, so
  // a failure here leaves no half-built zone behind.
  require(projectileData.projectile);
  auto& zone = engine::Node::create("WarningZone").add<AttachToProjectileWarningZone>();
  // The projectile's whole life time is passed on as the time of the zone.
  zone.InitialAttachToProjectileWarningZone(projectileData, projectileData.lifeTime);
  // If the data has both colliders, the sphere wins. The box is taken in every other case, without
  // a test that it was given.
  if (const SphereColliderParameter& sphere = projectileData.sphereCollider; sphere.given()) {
    zone.InitialCapsuleCollider(sphere.center, sphere.radius);
  } else {
    zone.InitialBoxCollider(projectileData.boxCollider.center, projectileData.boxCollider.size);
  }
  return zone;
}

void Create::describe(Class<Create>& c) {
  using Flag = std::optional<bool>;
  KEST_MEMBERS(c, two_string_pattern);
  KEST_OPERATIONS(c, parse_misc, parse_comma_list, parse_comma_dict, parse_blend, regex_two_string_units, parse_float,
                  parse_int, parse_bool, create_script, create_skill, create_skill_condition, create_impact,
                  create_buff, create_single_effect, create_projectiledata, create_unit_data, Projectile,
                  ProjectileAccordingToCaster, WarningZoneFollowProjectile);
  // Wrapped in a function of two parameters, because the C++ method also takes a parse action.
  c.operation("set_obj_fields",
              [](Object& obj, std::string_view param) -> Object& { return set_obj_fields(obj, param); });
  // Both overloads go under one name. The type list tells `overload` which one is meant, and the
  // lists differ only in the fifth type.
  c.operation("WarningZoneFollowUnit",
              overload<Vector3, Quaternion, Vector3, Quaternion, Vector3, UnitController&, float, Flag>(
                  &Create::WarningZoneFollowUnit));
  c.operation("WarningZoneFollowUnit",
              overload<Vector3, Quaternion, Vector3, Quaternion, float, UnitController&, float, Flag>(
                  &Create::WarningZoneFollowUnit));
}

}  // namespace kest
