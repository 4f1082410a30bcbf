// The constants of the fight's physics. They are content: a `GlobalData` asset, which the `GameManager` of a scene
// copies into the statics when it is created.
#pragma once

#include <memory>

#include "engine/assets/asset.h"
#include "engine/component.h"
#include "skills/model/parameters.h"

namespace kest {

class GlobalData : public engine::Asset {
 public:
  float GROUND_FRICTION = 0;
  float GRAVITY = 0;
  EffectParameter ULTRA_SKILL_EFFECT;
  KEST_FIELDS(GROUND_FRICTION, GRAVITY, ULTRA_SKILL_EFFECT);
};

class GlobalController : public engine::Component {
 public:
  // In metres per second squared.
  static inline float GROUND_FRICTION = 0;
  static inline float GRAVITY = 0;
  static inline EffectParameter ULTRA_SKILL_EFFECT;

  std::shared_ptr<GlobalData> globalData;
  KEST_FIELDS(globalData);

  void Initial() const;

  static void describe(Class<GlobalController>& c);
};

}  // namespace kest
