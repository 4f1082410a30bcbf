// What skills, states, buffs and projectiles ask of the fight around them. Any event can reach the scripts, which may
// end the fight on the spot, so each of these does nothing once the part that it needs has gone.
#pragma once

#include <cstdint>

#include "battle/unit/unit_controller.h"
#include "core/events/x_event_system.h"
#include "skills/model/parameters.h"

namespace kest {

class BattleCameraBase;
class RunningInstanceBase;

// Null once the unit's scene object has been deleted.
XEventSystem* bus_of(const UnitController& unit);

template <class... Args>
void post_to(const UnitController& unit, XEvent event, Args&&... args) {
  if (XEventSystem* bus = bus_of(unit)) bus->Post(event, std::forward<Args>(args)...);
}

// The unit has been set up, and not cleared since. It may be dead.
inline bool is_in_fight(const Handle<UnitController>& unit) { return unit && unit->initialized; }

RunningInstanceBase* host_of(const Entity& entity);
BattleCameraBase* camera_of(const Entity& entity);
void shake_camera(const Entity& entity, float intensity);

// On the unit's bone that `effect` names. These give the effect's id, or 0 if nothing is shown.
std::uint64_t show_effect(const EffectParameter& effect, UnitController& unit);
// Without a parent, in the fight of `entity`.
std::uint64_t show_effect_at(std::string_view name, const Entity& entity, Vector3 position, Quaternion rotation);
// Ignores 0, and an effect that has gone already.
void remove_effect(std::uint64_t id);

// Removes every buff that stuns the unit.
void remove_stun_buffs(UnitController& unit);

}  // namespace kest
