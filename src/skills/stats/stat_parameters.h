// Records that name a stat and a change to it, as table cells give them.
#pragma once

#include "battle/unit/stat_keys.h"
#include "skills/stats/stats.h"

namespace kest {

// No skill has a stat for `Damage`.
KEST_ENUM(SkillFloatStats, std::int32_t, CoolDown, RangeMax, RangeMin, Damage = 10, PreswingSpeedRate = 11,
          BackSwingSpeedRate = 12);
KEST_ENUM(SkillIntStats, std::int32_t, Priority);

// The default adds 0, and so changes nothing.
template <class Key, class Number>
struct StatsParameter {
  Key modifyAttribute{};
  NumberStatsModifyEnum modifyBy = NumberStatsModifyEnum::add;
  Number modifyValue{};
  KEST_FIELDS(modifyAttribute, modifyBy, modifyValue);

  // `stats` is a unit's or a skill's map. Both give false, and do nothing, if it lacks the stat.
  template <class Stats>
  bool apply(const Stats& stats, const Object& source) const {
    const auto stat = find_in(stats);
    if (stat) stat->Modify(modifyBy, modifyValue, source);
    return stat != nullptr;
  }
  template <class Stats>
  bool withdraw(const Stats& stats, const Object& source) const {
    const auto stat = find_in(stats);
    if (stat) stat->RemoveModify(source);
    return stat != nullptr;
  }

 private:
  template <class Stats>
  Stats::mapped_type find_in(const Stats& stats) const {
    const auto found = stats.find(modifyAttribute);
    return found == stats.end() ? nullptr : found->second;
  }
};

using UnitFloatStatsParameter = StatsParameter<FloatStatsEnum, float>;
using UnitIntStatsParameter = StatsParameter<IntStatsEnum, std::int32_t>;
using SkillFloatStatsParameter = StatsParameter<SkillFloatStats, float>;
using SkillIntStatsParameter = StatsParameter<SkillIntStats, std::int32_t>;

struct UnitBoolStatsParameter {
  BoolStatsEnum boolStats = BoolStatsEnum::IsSuperArmor;
  KEST_FIELDS(boolStats);
};

}  // namespace kest
