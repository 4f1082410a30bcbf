// A view of the scene along its node's forward axis, filling the screen. A screen point is in pixels from the lower
// left corner, a viewport point in 0..1; the z of either is the distance in front of the camera.
#pragma once

#include <array>
#include <vector>

#include "base/math.h"
#include "engine/component.h"
#include "engine/layers.h"

namespace kest::engine {

class Camera final : public Component {
 public:
  // Of the live cameras with `is_main`, the one that became live last; null if there is none.
  static Camera* main();
  // The live ones.
  static std::vector<Camera*> all();

  bool is_main = true;       // false for one that is only stacked on another
  float field_of_view = 60;  // vertical
  bool orthographic = false;
  float orthographic_size = 5;  // half the height seen
  float near_plane = 0.3f, far_plane = 1000;
  Color background{0.1f, 0.12f, 0.16f};
  LayerMask culling_mask = kAllLayers;
  LayerMask volume_mask = kAllLayers;
  std::array<float, Layers::kCount> layer_cull_distances{};  // 0: the far plane
  std::vector<Handle<Camera>> stack;                         // drawn over this one's picture, in order
  KEST_FIELDS(is_main, field_of_view, orthographic, orthographic_size, near_plane, far_plane, background, culling_mask,
              volume_mask, layer_cull_distances, stack);

  // Width over height.
  float aspect() const;
  Vector3 world_to_viewport(Vector3 world) const;
  Vector3 viewport_to_world(Vector3 point) const;
  Vector3 world_to_screen(Vector3 world) const;
  Vector3 screen_to_world(Vector3 point) const;
  // Starts on the near plane.
  Ray screen_point_to_ray(Vector2 point) const;
  // In the camera's frame: lower left, upper left, upper right, lower right.
  std::array<Vector3, 4> frustum_corners(Rect viewport, float z) const;

  void add_to_stack(Camera& overlay);
  void remove_from_stack(Camera& overlay);

  static void describe(Class<Camera>& c);

 private:
  void on_enable() override;
  void on_disable() override;
  Vector2 half_view(float z) const;
  Vector3 viewport_to_local(Vector3 point) const;
};

}  // namespace kest::engine
