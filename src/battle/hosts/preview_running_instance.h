// The host that demonstrates one skill over and over. The server's preview message brings its fighters.
#pragma once

#include "battle/hosts/battle_running_instance.h"

namespace kest {

class BattlePreviewRunningInstance final : public BattleRunningInstanceBase {
 public:
  using BattleRunningInstanceBase::BattleRunningInstanceBase;

  static constexpr int kPanelId = 37;

  std::string layer_name() const override { return "SkillPreview"; }
  void on_init() override;
  void OnLoadCallback(Obj& obj) override;

  static void describe(Class<BattlePreviewRunningInstance>& c);
};

}  // namespace kest
