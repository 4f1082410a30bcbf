/*
 * Runs a buff's life on one unit. `BuffStart` binds it to the bearer, sets the timer and starts
 * the kind's routine; `BuffUpdate` counts the timer down on the unit's clock; `BuffRemove` stops
 * the routine, undoes the changes and queues the exit from the unit's list. These three turn on
 * `active_`, so a removed buff neither ticks nor ends twice while it waits out its last frame in
 * the list.
 */
#include "skills/buffs/buff_data.h"

#include <algorithm>

#include "base/describe.h"
#include "base/read_only.h"
#include "battle/fight_manager.h"
#include "core/events/event_mng.h"
#include "core/events/events.h"
#include "engine/console.h"
#include "skills/factory/create.h"
#include "skills/model/fight_services.h"

namespace kest {
namespace {

auto find_in_list(UnitController& unit, const BuffData& buff) {
  return std::ranges::find(unit.buff, &buff, &std::shared_ptr<BuffData>::get);
}

}  // namespace

const std::string& BuffData::table_id() const {
  static const std::string none;
  return table_data ? table_data->Id : none;
}

std::shared_ptr<BuffData> BuffData::startable() {
  // An ended buff that still waits in the list counts as taken too, so giving it again within that
  // frame makes a new object.
  if (!unit || find_in_list(*unit, *this) == unit->buff.end()) return share(*this);
  if (!table_data) throw StateError("a buff without a row cannot lie on two units");
  auto fresh = Create::create_buff(table_id());
  require(fresh).copied_from_ = this;
  return fresh;
}

void BuffData::BuffStart(BuffData& origin, UnitController& bearer, Handle<UnitController> creater, int slotUID) {
  const auto self = share(*this);
  fightManager = creater ? creater->fightManager : bearer.fightManager;
  originBuffData = origin;
  unit = bearer;
  Creater = std::move(creater);
  SlotUID = slotUID;
  active_ = true;
  ResetTimer();
  EventMng::dispatch<OnBuffStart>(bearer.camp, origin.table_id());
  // A listener to the start event may already have removed the buff; a routine started after that
  // would make changes that no removal takes back.
  if (ended() || !unit) return;
  for (const EffectParameter& effect : visualEffect) createdVisualEffect.push_back(show_effect(effect, bearer));
  bearer.start_routine(BuffTimeLine(), buffCoroutine);
}

void BuffData::ResetTimer() { lifeTimer = duration == 0 ? std::nullopt : std::optional(duration); }

// The test comes before the count: a buff goes at the first tick that finds its timer below 0.
void BuffData::BuffUpdate() {
  if (ended() || !lifeTimer) return;
  // With a duration of 1 and ticks of 0.5 the timer goes 1, 0.5, 0, -0.5, and the fourth tick
  // removes the buff.
  if (*lifeTimer >= 0) {
    *lifeTimer -= unit->delta_time();
    return;
  }
  lifeTimer.reset();
  BuffRemove();
}

void BuffData::BuffRemove() {
  // The flag falls first, so a second removal called from `undo` or from a listener returns here.
  if (!std::exchange(active_, false)) return;
  const auto self = share(*this);
  buffCoroutine.stop();
  if (unit) engine::guarded([this] { undo(); });
  if (unit) EventMng::dispatch<OnBuffRemove>(unit->camp, originBuffData ? originBuffData->table_id() : table_id());
  for (const std::uint64_t effect : std::exchange(createdVisualEffect, {})) remove_effect(effect);
  if (is_in_fight(unit)) unit->start_routine(leave_list());
}

// A frame later, so that the unit's walk over its buffs never sees the list shrink.
Routine BuffData::leave_list() {
  co_await next_frame();
  if (!ended() || !unit) co_return;
  if (const auto entry = find_in_list(*unit, *this); entry != unit->buff.end()) unit->buff.erase(entry);
}

void BuffData::describe(Class<BuffData>& c) {
  KEST_MEMBERS(c, duration, ispositive, isnegative, visualEffect, stackMod, lifeTimer);
  KEST_READ_ONLY(c, table_data, unit, fightManager, originBuffData, createdVisualEffect, buffCoroutine);
  KEST_OPERATIONS(c, BuffUpdate, BuffRemove, ResetTimer);
}

}  // namespace kest
