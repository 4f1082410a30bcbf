/*
 * Reaches the parts of a fight from a unit or an entity: the event bus through the unit's scene
 * object, the host through the fight manager, and the camera through the host. Nothing is cached,
 * so a call sees what exists at that moment, and a broken link gives null. Shaking the camera and
 * showing an effect build on these lookups and turn that null into no action or an id of 0.
 */
#include "skills/model/fight_services.h"

#include "battle/camera/battle_camera_base.h"
#include "battle/fight_manager.h"
#include "battle/hosts/battle_running_instance.h"
#include "core/objects/obj.h"
#include "resources/effects/sfx_effect_manager.h"
#include "skills/stats/stats.h"

namespace kest {
namespace {

BattleRunningInstanceCommonBase* battle_host_of(const Entity& entity) {
  return entity.fightManager ? entity.fightManager->running_instance.get() : nullptr;
}

}  // namespace

XEventSystem* bus_of(const UnitController& unit) { return unit.obj ? unit.obj->event_manager() : nullptr; }

// Callers get the base type; the lookup keeps the derived one because the camera is reached
// through it.
RunningInstanceBase* host_of(const Entity& entity) { return battle_host_of(entity); }

BattleCameraBase* camera_of(const Entity& entity) {
  const auto* host = battle_host_of(entity);
  return host ? host->battle_camera_manager.get() : nullptr;
}

void shake_camera(const Entity& entity, float intensity) {
  if (BattleCameraBase* camera = camera_of(entity)) camera->Shake(intensity);
}

std::uint64_t show_effect(const EffectParameter& effect, UnitController& unit) {
  RunningInstanceBase* host = host_of(unit);
  return host ? SfxEffectManager::Instance()->create_battle_sfx(host, effect, unit) : 0;
}

std::uint64_t show_effect_at(std::string_view name, const Entity& entity, Vector3 position, Quaternion rotation) {
  RunningInstanceBase* host = host_of(entity);
  return host ? SfxEffectManager::Instance()->create_battle_sfx(host, name, nullptr, position, rotation) : 0;
}

void remove_effect(std::uint64_t id) {
  if (const auto effects = SfxEffectManager::Instance()) effects->remove_obj(id);
}

void remove_stun_buffs(UnitController& unit) {
  for (const auto& stun : unit.isStun->GetRelatedBuffDatas()) unit.RemoveBuff(stun);
}

}  // namespace kest
