// The property maps of the tutorial's two fighters. They arrive before the tutorial's host exists, and wait for it
// in the SceneManager.
#pragma once

#include <array>

#include "battle/fight_manager.h"

namespace kest {

struct AttributeBuffer final : Object {
  // An error for a third fighter, and for a key that the fighter has already.
  void add_attribute(int idx, std::int32_t key, Value value);
  FightManager::BornMap get_attributes(int idx) const { return checked_at(attributes_, idx); }

  static void describe(Class<AttributeBuffer>& c);

 private:
  std::array<FightManager::BornMap, 2> attributes_;
};

}  // namespace kest
