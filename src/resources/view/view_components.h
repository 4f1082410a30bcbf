// Small scene components that templates carry.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/math.h"
#include "engine/animation/animation_clip.h"
#include "engine/render/renderer.h"
#include "resources/quality/lod_manager.h"

namespace kest {

// Bobs its node: it moves at `velocity`, which turns round every `interval` seconds.
class MoveUpDown final : public engine::Behaviour {
 public:
  Vector2 velocity{0, 1};
  float interval = 1.5f;
  KEST_FIELDS(velocity, interval);

  void ChangeDir() { velocity = -velocity; }

  static void describe(Class<MoveUpDown>& c);

 private:
  void on_update() override;

  double since_turn_ = 0;
};

// Shows an effect template that stands in a scene as the game would at the level `lod`, to try out its batching.
class TestBatch final : public engine::Behaviour {
 public:
  std::vector<Handle<engine::Renderer>> renderers;
  eClientLOD lod = eClientLOD::L1_EX;
  KEST_FIELDS(renderers, lod);

 private:
  void on_start() override;
};

class TestEvent final : public engine::Component {
 public:
  // An animation event: plays the lottery effect here, and raises OnAnimationEnd when that is over.
  void eff_baoxiang(const engine::AnimationEvent& anim_event) const;

  static void describe(Class<TestEvent>& c);
};

// These only carry data for the scripts.
class UICommonMaterial final : public engine::Component {
 public:
  std::shared_ptr<engine::Material> gray_mat_;
  KEST_FIELDS(gray_mat_);
};

class LoongPartColorChange final : public engine::Component {
 public:
  std::vector<std::shared_ptr<engine::Sprite>> color_sprite_list;
  KEST_FIELDS(color_sprite_list);
};

class BuildingHitSfx final : public engine::Component {
 public:
  std::int32_t hit_sfx_id_ = 0;
  KEST_FIELDS(hit_sfx_id_);
};

class CalSfxBatchManager final : public engine::Component {};

}  // namespace kest
