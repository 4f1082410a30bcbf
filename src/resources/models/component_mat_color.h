// The hurt flash of a scene object: tints the renderers of its model, without touching their shared materials, and
// takes the tint off again.
#pragma once

#include <cstdint>
#include <vector>

#include "base/math.h"
#include "core/objects/component.h"

namespace kest {

namespace engine {
class Renderer;
}

class Obj;

// A look; by default the base one. Times are in game seconds.
struct MatInfo {
  float startTime = 0;
  float endTime = 0;
  float changeTime = 0;
  std::int32_t color_id = 0;  // a key of the colour table
  float exposure = 1;
  KEST_FIELDS(startTime, endTime, changeTime, color_id, exposure);
};

class ComponentMatColor : public Component {
 public:
  static constexpr float kHurtFlashTime = 0.1f;

  void init(std::int32_t id, ComponentRoot& owner) override;
  // Collects the model's renderers.
  void init_mat();

  // Flashes in the model row's hurt colour, unless a tint is still running.
  void hurt_change_color();
  // A tint of no duration stays.
  void start_change_color(float change_time, std::int32_t color_id, float exposure);
  void start_set_mat_color(const MatInfo& m);
  static void set_fresnel(engine::Renderer& renderer, const MatInfo& m);
  // White for an unknown id.
  static Color get_color(std::int32_t color_id);
  void reset_mat_info();

  void update() override;
  void delete_self() override;

  static void describe(Class<ComponentMatColor>& c);

 private:
  std::vector<Handle<engine::Renderer>> renderes;  // those that have a material
  MatInfo curr_mat_info;
  bool recover_state = true;  // the base look is in place
  Handle<Obj> obj_;
};

}  // namespace kest
