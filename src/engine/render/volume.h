// Post-processing. A camera takes the effects of the live volumes on the layers of its `volume_mask`.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"

namespace kest::engine {

struct PostEffect {
  std::string name;  // "Bloom", "MotionBlur", "RadialBlurV2"
  bool active = true;
  float intensity = 1;
  KEST_FIELDS(name, active, intensity);
};

class Volume final : public Component {
 public:
  // The live ones.
  static std::vector<Volume*> all();

  std::vector<PostEffect> effects;
  KEST_FIELDS(effects);

  bool effect_active(const std::string& name) const;
  // Does nothing if the volume lacks the effect.
  void set_effect_active(const std::string& name, bool active);

  static void describe(Class<Volume>& c);

 private:
  void on_enable() override;
  void on_disable() override;
};

}  // namespace kest::engine
