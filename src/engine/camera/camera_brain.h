// Sits beside a Camera and, after each frame's updates, gives it the view of the best virtual camera, blending when
// that changes. It sees the live ones on the layers of the camera's culling mask. Those in its own tree of nodes come
// first, so that arenas side by side keep to their own; then the highest priority wins, then the latest to go live.
#pragma once

#include <optional>
#include <vector>

#include "base/delegate.h"
#include "engine/camera/virtual_camera.h"

namespace kest::engine {

class Camera;

class CameraBrain final : public Behaviour {
 public:
  float blend_time = 0;       // seconds, read when a blend starts
  float noise_amplitude = 0;  // added to the live virtual camera's own
  KEST_FIELDS(blend_time, noise_amplitude);

  VirtualCamera* live_camera() const { return live_camera_.get(); }
  bool is_blending() const { return blend_elapsed_ < blend_seconds_; }
  // The next update blends from the present view even if the live camera is the same, and then calls `done`.
  void force_update(Action done = {});

  static void describe(Class<CameraBrain>& c);

 private:
  void on_disable() override;
  void on_late_update() override;
  VirtualCamera* choose(const Camera& output) const;
  void show(VirtualCamera& chosen, Camera& output);

  Handle<VirtualCamera> live_camera_;
  std::optional<View> shown_;  // without the shake
  View blend_from_;
  float blend_seconds_ = 0, blend_elapsed_ = 0;
  bool forced_ = false;
  std::vector<Action> after_update_;
};

}  // namespace kest::engine
