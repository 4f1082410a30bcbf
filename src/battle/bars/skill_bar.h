// The label at a fighter's feet that names the skill it is casting, and says so when the cast is interrupted.
#pragma once

#include <optional>
#include <string>

#include "battle/bars/unit_interface_element.h"

namespace kest::engine {
class RectLayout;
class Text;
}  // namespace kest::engine

namespace kest {

class SkillData;
class SkillNeedCast;

class SkillBar final : public UnitInterfaceElement {
 public:
  float leastShowTime = 2;  // seconds
  bool textShowing = false;
  std::optional<float> showTimer;  // stands still while the bar is hidden

  // The two panels: "go_normal" for a cast and "go_block" for an interrupted one.
  Handle<engine::Node> go_normal, go_block;
  Handle<engine::RectLayout> rt_normal, rt_block;
  Handle<engine::Text> normal_skillNameTMP, block_skillNameTMP, txt_block;

  void Initial(UnitController& fighter, engine::Camera* mainCam, UI_UnitFightInfo* container) override;
  void OnUpdate() override;
  void OnSkillActive(SkillData& skill, int damageCountID);
  void OnSkillInterrupt(SkillNeedCast& skill);
  void OnSkillDeactive(SkillData& skill);
  void ShowText(const std::string& text);
  void InterruptText() { show_panel(true); }
  void HideText();

  static void describe(Class<SkillBar>& c);

 protected:
  void on_update() override;

 private:
  void show_panel(bool interrupted);
};

}  // namespace kest
