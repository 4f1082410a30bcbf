// The overhead interface of the fighters: one container of bars for each, and the component of the fight's panel
// that makes and destroys these containers as fighters come and go.
#pragma once

#include <vector>

#include "engine/node.h"

namespace kest::engine {
class Camera;
}

namespace kest {

class UnitController;
class UnitInterfaceElement;

// Its template holds a HealthBar, a SkillBar and an OverloadValueBar.
class UI_UnitFightInfo final : public engine::Behaviour {
 public:
  Handle<UnitController> unit;
  Handle<engine::Camera> mainCamera;
  std::vector<Handle<UnitInterfaceElement>> unitInterfaceElements;  // those that it moves

  void Initial(UnitController& fighter);
  void RemoveUIInterface(UnitInterfaceElement& ele);

  static void describe(Class<UI_UnitFightInfo>& c);

 protected:
  void on_late_update() override;
};

// The first UI_UnitFightInfo below it is the template.
class UI_UnitFightInfoManager final : public engine::Component {
 public:
  Handle<UI_UnitFightInfo> unitInterfaceTemplate;
  std::vector<Handle<UI_UnitFightInfo>> unitInterfaces;

  void Initial();
  // A fight in the background shows none.
  void AddInterface(UnitController& unit);
  void RemoveInterface(UnitController& unit);
  // Null if the fighter has none.
  UI_UnitFightInfo* interface_of(const UnitController& unit) const;

  static void describe(Class<UI_UnitFightInfoManager>& c);

 protected:
  void on_create() override { Initial(); }
  void on_destroy() override;
};

}  // namespace kest
