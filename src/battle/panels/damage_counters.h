// The panel that ranks one fighter's skill slots by the damage they have dealt.
#pragma once

#include <map>
#include <vector>

#include "engine/node.h"

namespace kest::engine {
class Slider;
class Text;
}  // namespace kest::engine

namespace kest {

class ISkillImpacter;
class SkillData;
class UnitController;
class XEventSystem;

// One row, grey until its skill is first used. Its template holds a slider, and texts in the children "Name", "Use",
// "Damage" and "Percent".
class UI_DamageCounter final : public engine::Component {
 public:
  Handle<engine::Text> nameTMP, useCountTMP, damageTMP, percentTMP;
  Handle<engine::Slider> slider;
  float damageValue = 0;
  int useCount = 0;

  void Initial(SkillData& skill);
  void RenewDamage(float maxValue, float totalValue) const;
  void AddUseCount();

  static void describe(Class<UI_DamageCounter>& c);

 private:
  void tint(Color color) const;
};

// Its owner calls `Initial` and sets `unit` before that fighter's OnInitial, at the latest on OnUnitShowInterface.
class UI_DamageCounterGroup final : public engine::Component {
 public:
  Handle<UI_DamageCounter> damageCounterTemplate;
  Handle<UnitController> unit;
  float maxValue = 0;  // of one row
  float totalValue = 0;
  std::map<int, Handle<UI_DamageCounter>> damageCounters;  // by slot
  std::vector<Handle<UI_DamageCounter>> damageCounterSortList;

  void Initial();
  void InitialDamageCounters(UnitController& fighter);
  void ChangeDamageValue(float damage, ISkillImpacter& impacter);
  void ChangeUseValue(SkillData& skill, int damageCountID);
  // By damage, then by uses.
  void Sort();

  static void describe(Class<UI_DamageCounterGroup>& c);

 private:
  void on_destroy() override;
  void add_counter(SkillData& skill);
  // Null, with an error logged, if the slot has none.
  UI_DamageCounter* counter_of(int slot) const;

  Handle<XEventSystem> bus_;
};

}  // namespace kest
