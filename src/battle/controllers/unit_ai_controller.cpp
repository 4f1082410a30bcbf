#include "battle/controllers/unit_ai_controller.h"

#include <limits>

#include "base/describe.h"
#include "base/read_only.h"
#include "battle/unit/unit_controller.h"
#include "engine/random.h"
#include "engine/time.h"
#include "skills/model/skill_data.h"
#include "skills/stats/stats.h"

namespace kest {
namespace {

// Seconds by which a decision may come early or late, so that fighters do not act in step.
constexpr float kJitter = 0.02f;

// A blood skill is a last resort: once per fight, and only at low health.
bool is_held_back(const SkillData& skill, const UnitController& unit) {
  return skill.isBloodSkill && (skill.isBloodSkillUsed || unit.curHealthPerent > skill.bloodNeeded);
}

}  // namespace

void UnitAIController::Initial() {
  unit = node().get<UnitController>();
  tickTimer = 0;
}

void UnitAIController::on_update() {
  if (!unit || !unit->initialized || !unit->isUpdate) return;
  if (tickTimer > 0) {
    tickTimer -= engine::Time::delta();
    return;
  }
  tickTimer = tickTime + engine::Random::range(-kJitter, kJitter);
  if (!unit->FindNearestEnemyUnit()) return;
  if (SkillData* skill = choose_skill()) {
    unit->ActivateSkill(*skill);
  } else if (!unit->skills.empty()) {
    unit->MoveToUnit(unit->nearestEnemy);
  }
}

// Lower priority values win. A candidate stays one even if a later slot lowers the bound.
SkillData* UnitAIController::choose_skill() {
  candidates_.clear();
  candidates_.reserve(unit->skills.size());
  int bound = std::numeric_limits<int>::max();
  for (const auto& skill : unit->skills) {
    if (skill->isUsed || skill->level < 1 || skill->priority->value > bound) continue;
    if (!skill->CheckCondition() || is_held_back(*skill, *unit)) continue;
    bound = skill->priority->value;
    candidates_.push_back(skill.get());
  }
  if (candidates_.empty()) return nullptr;
  return checked_at(candidates_, engine::Random::range(0, static_cast<int>(candidates_.size())));
}

void UnitAIController::describe(Class<UnitAIController>& c) {
  KEST_READ_ONLY(c, unit);
  KEST_MEMBERS(c, tickTime, tickTimer);
  KEST_OPERATIONS(c, Initial);
}

}  // namespace kest
