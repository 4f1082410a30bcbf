// An effect that lies on one unit for a while. Whatever holds the object (an impact, a skill's field) owns it, and the
// unit's list shares it from the start until one frame after the end. Kinds override `BuffTimeLine` and `undo`.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/routine.h"
#include "skills/model/impacter.h"
#include "skills/model/parameters.h"
#include "tables/fight_tables.h"

namespace kest {

class FightManager;

KEST_ENUM(BuffStackMod, std::int32_t, Independent, RenewDuration);

class BuffData : public ISkillImpacter {
 public:
  // From the row.
  std::shared_ptr<const setting::BuffRow> table_data;
  float duration = 0;  // on the unit's clock; 0 is no limit
  bool ispositive = false;
  bool isnegative = false;
  std::vector<EffectParameter> visualEffect;
  BuffStackMod stackMod = BuffStackMod::Independent;

  // Set at the start.
  Handle<UnitController> unit;
  Handle<FightManager> fightManager;
  Handle<BuffData> originBuffData;  // its table id goes out with the start and end events
  std::optional<float> lifeTimer;
  std::vector<std::uint64_t> createdVisualEffect;
  RoutineHandle buffCoroutine;

  // Empty for a buff that was not made from a row.
  const std::string& table_id() const;
  // Removed, or never started. It may still be in its unit's list, but neither ticks nor takes a renewal.
  bool ended() const { return !active_; }

  // What a unit starts when it is given this buff: the object itself, or, while that is still in a unit's list, a
  // fresh one of the same row.
  std::shared_ptr<BuffData> startable();
  // This is `given`, or was started in its place; removing `given` from a unit removes these.
  bool stands_for(const BuffData& given) const { return this == &given || copied_from_ == &given; }

  // For the unit, which has put the buff in its list. The timeline's first step runs inside the call.
  void BuffStart(BuffData& origin, UnitController& bearer, Handle<UnitController> creater, int slotUID);
  void BuffUpdate();
  // Undoes the kind's changes and announces the end; only the first call after a start counts.
  void BuffRemove();
  void ResetTimer();
  virtual Routine BuffTimeLine() = 0;

  static void describe(Class<BuffData>& c);

 protected:
  // Takes back whatever the timeline changed. `unit` is there; `Creater` may be gone.
  virtual void undo() {}

 private:
  Routine leave_list();

  Handle<BuffData> copied_from_;
  bool active_ = false;
};

}  // namespace kest
