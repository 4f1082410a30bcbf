// What the skills that get a fighter out of harm's way have in common.
#pragma once

#include <optional>

#include "engine/time.h"
#include "skills/model/skill_script.h"

namespace kest {

// A skill whose condition also works out what its timeline will do.
template <class Base>
class Planned : public Base {
 public:
  bool SkillCustomCondition() final {
    planned_in_frame_ = plan() ? std::optional(engine::Time::frame()) : std::nullopt;
    return planned_in_frame_.has_value();
  }

 protected:
  // False if there is nothing to answer, or nowhere to go.
  virtual bool plan() = 0;
  // A skill that was started by its slot has had no test, and plans now.
  bool has_plan() { return planned_in_frame_ == engine::Time::frame() || SkillCustomCondition(); }

 private:
  std::optional<std::int64_t> planned_in_frame_;
};

// Where the zone's owner stands; the zone's own place once the owner is gone.
Vector3 source_of(const WarningZoneController& zone);

// Where a straight walk by `offset` ends; nothing if an enemy zone is about to strike there.
std::optional<Vector3> safe_step(UnitController& unit, Vector3 offset);
// The same to the right or the left of `facing`, by chance if both are safe.
std::optional<Vector3> safe_side_step(UnitController& unit, Quaternion facing, float length);

}  // namespace kest
