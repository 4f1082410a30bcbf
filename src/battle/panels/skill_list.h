// A list of skills to choose from, and the view that shows one of them in detail. The panel's owner fills the list.
#pragma once

#include <memory>
#include <vector>

#include "core/systems/singleton.h"
#include "engine/ui/pointer_event.h"

namespace kest::engine {
class Image;
}

namespace kest {

class SkillData;
class TextController;

// One entry. Selecting it in the frame in which it lost the selection confirms it.
class UI_SkillInfo final : public engine::Behaviour, public engine::PointerReceiver {
 public:
  using Confirm = Delegate<void(std::shared_ptr<SkillData>)>;

  // Set in the template; each may be absent.
  Handle<engine::Image> icon;
  Handle<TextController> nameController, descriptionController;
  Handle<engine::Node> selectShow;

  std::shared_ptr<SkillData> skillData;
  Confirm confirmButtonCallBack;
  static inline Handle<engine::Node> lastDeselectObject;

  void Initial(SkillData& skill, Confirm on_confirm);
  void OnSelect();
  void OnDeselect();
  void ConfirmButton() const;
  void SkillDisplayButton() const;

  bool takes(engine::PointerEventKind kind) const override;
  void on_pointer(const engine::PointerEvent& event) override;

  static void describe(Class<UI_SkillInfo>& c);

 private:
  Routine remember_deselection();
};

class UI_SkillInfoGroup final : public engine::Component {
 public:
  Handle<engine::Node> skillGroupElementTemplate;
  std::vector<Handle<UI_SkillInfo>> skillGroupElements;

  void Initial() const { skillGroupElementTemplate->set_active(false); }
  void RenewContent(const std::vector<std::shared_ptr<SkillData>>& skills,
                    const UI_SkillInfo::Confirm& confirmButtonCallBack);

  static void describe(Class<UI_SkillInfoGroup>& c);
};

class UI_SkillDisplayManager final : public Singleton<UI_SkillDisplayManager> {
 public:
  Handle<UI_SkillInfo> skillInfo;

  static void Display(SkillData& skillData);
  void Back() const { instance()->node().set_active(false); }

  static void describe(Class<UI_SkillDisplayManager>& c);
};

}  // namespace kest
