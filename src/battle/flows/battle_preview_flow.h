// The skill preview's loop: both sides go to their spawn points, the fight runs until the own side starts a cast,
// the cast has its row's `DelayTime` to play out, and it all begins again. Nobody takes damage.
#pragma once

#include <memory>

#include "base/enum.h"
#include "battle/flows/battle_flow_base.h"

namespace kest {

namespace setting {
struct SkillPreviewRow;
}

class SkillNeedCast;

class BattlePreviewFlow final : public BattleFlowBase {
 public:
  KEST_MEMBER_ENUM(EPreviewFlowState, std::int32_t, None, Ready, Running, End, Finish, Restart, Wait);

  using BattleFlowBase::BattleFlowBase;

  std::shared_ptr<const setting::SkillPreviewRow> preview_skill;

  EPreviewFlowState current_state() const { return _current_state; }
  void on_enter_preview_state(EPreviewFlowState state);

  bool is_take_damage() const override { return false; }
  void ready() override;
  void ready_pre_handle();
  void begin() override;
  void on_skill_start(SkillNeedCast& skill);
  void finish() override;
  void wait();
  void restart();

  static void describe(Class<BattlePreviewFlow>& c);

 private:
  using State = EPreviewFlowState;

  State _current_state = State::None;
};

// A flow that adds nothing to its fight.
class BattleStandardFlow final : public BattleFlowBase {
 public:
  using BattleFlowBase::BattleFlowBase;

  void ready() override {}
  void finish() override {}
};

}  // namespace kest
