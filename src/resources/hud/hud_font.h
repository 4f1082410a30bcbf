// A pooled floating number, drawn with sprite digits. Whoever acquires it owns it and calls `Update` each frame.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/objects/root.h"
#include "core/pools/reference_pool.h"
#include "engine/routine.h"
#include "resources/hud/animate_text_behavior.h"

namespace kest {

class PooledPrefabResource;

class HudFont final : public Root, public IReference {
 public:
  // One moment of the animation: the offset, the alpha and the scale.
  struct Pose {
    float x = 0, y = 0, z = 0, w = 0;
    KEST_FIELDS(x, y, z, w);
  };

  static inline float MAX_LOAD_TIME = 1;  // game seconds; a number that comes later is of no use

  bool Is_load_go_succ = false;   // loading is over, whatever came of it
  bool Is_play_end = true;        // nothing is being shown
  bool Is_load_out_time = false;  // the template came too late
  KEST_FIELDS(Is_load_go_succ, Is_play_end, Is_load_out_time);

  // `hudfontId` is a row of the panel table. The area is the half width of the random spread and the height to add.
  void init(std::int32_t hudfontId, Vector3 position, std::int32_t num, const std::vector<float>& hudfontArea);
  engine::Node* go() const { return _go.get(); }

  // Drops what the number shows and takes its template anew: an idle instance at once, else by `load_go_async`.
  static void Load_go_form_pool(HudFont& hud);
  // A load that its number no longer waits for gives its instance back.
  static Routine load_go_async(std::shared_ptr<HudFont> hud, std::shared_ptr<PooledPrefabResource> ppr);
  // Shows the number in that instance, which replaces any other.
  void do_load_model_succ(std::shared_ptr<PooledPrefabResource> ppr);

  void AnimatorBegin();
  void AnimatorPlay() const;
  void Update();

  // Shows 0 to 999999 in the children of `go`'s child "numbers", from the left; hides any other number.
  static void SetNumber(std::int32_t number, const engine::Node& go, const AnimateTextBehavior::Sprites& sprites);
  static void SetAlpha(const AnimateTextBehavior::Renderers& renderers, float alpha);
  static Pose ani_proc_curve(const AnimateTextBehavior& animation, float time);

  // The instance goes back to its pool.
  void Delect_model();
  void delete_self(bool back_pool) override;
  void Clear() override { Delect_model(); }
  void on_out_pool() override { clear_delete_marks(); }

  static void describe(Class<HudFont>& c);

 private:
  std::int32_t _num = 0;
  Vector3 _ori_pos;
  std::int32_t hudfontID = 0;
  float ran_width = 0;
  float ran_heigh = 0;
  std::shared_ptr<PooledPrefabResource> _ppr;
  Handle<engine::Node> _go;
  Handle<AnimateTextBehavior> _animateText;
  double _ori_time = 0;
  double begin_load_time = 0;
  float _time = 0;
  std::uint32_t use_ = 0;  // tells a load that its number has been dropped
};

}  // namespace kest
