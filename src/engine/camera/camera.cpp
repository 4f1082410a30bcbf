/*
 * Converts points between the world, the camera's frame, the viewport and the screen, and keeps
 * the list of live cameras from which `main` picks. The conversions rest on `half_view`, half the
 * size of the picture at a given depth, so that both directions agree. The depth in z passes
 * through them unchanged.
 */
#include "engine/camera/camera.h"

#include <algorithm>

#include "base/describe.h"
#include "engine/live_list.h"
#include "engine/node.h"
#include "engine/platform/screen.h"

namespace kest::engine {
namespace {

// At least 1 by 1, so that neither the aspect nor a viewport point divides by zero. The z of 1
// leaves a depth as it is.
Vector3 screen_scale() {
  return {static_cast<float>(std::max(1, Screen::width())), static_cast<float>(std::max(1, Screen::height())), 1};
}

Vector3 screen_to_viewport(Vector3 point) {
  const Vector3 screen = screen_scale();
  return {point.x / screen.x, point.y / screen.y, point.z};
}

}  // namespace

Camera* Camera::main() {
  const auto& live = LiveList<Camera>::all();
  const auto found = std::find_if(live.rbegin(), live.rend(), [](const Camera* camera) { return camera->is_main; });
  return found == live.rend() ? nullptr : *found;
}

std::vector<Camera*> Camera::all() { return LiveList<Camera>::all(); }

float Camera::aspect() const {
  const Vector3 screen = screen_scale();
  return screen.x / screen.y;
}

// In perspective the size grows with the depth: at z = 10 and 60 degrees, half the height is 10 *
// tan(30°), about 5.77. Behind the camera it is negative, which mirrors the viewport point there;
// an orthographic view ignores z.
Vector2 Camera::half_view(float z) const {
  const float half_height = orthographic ? orthographic_size : z * std::tan(field_of_view / 2 * kDegToRad);
  return {half_height * aspect(), half_height};
}

Vector3 Camera::viewport_to_local(Vector3 point) const {
  const Vector2 half = half_view(point.z);
  return {(2 * point.x - 1) * half.x, (2 * point.y - 1) * half.y, point.z};
}

Vector3 Camera::world_to_viewport(Vector3 world) const {
  const Vector3 local = node().rotation().inverse() * (world - node().position());
  const Vector2 half = half_view(local.z);
  // In perspective a point level with the camera has no place in the picture, and would divide by
  // zero. The aspect is above zero, so testing y covers x too.
  if (half.y == 0) return {0, 0, local.z};
  return {(local.x / half.x + 1) / 2, (local.y / half.y + 1) / 2, local.z};
}

Vector3 Camera::viewport_to_world(Vector3 point) const {
  return node().position() + node().rotation() * viewport_to_local(point);
}

Vector3 Camera::world_to_screen(Vector3 world) const { return scale(world_to_viewport(world), screen_scale()); }

Vector3 Camera::screen_to_world(Vector3 point) const { return viewport_to_world(screen_to_viewport(point)); }

// Orthographic rays all run parallel to the forward axis. In perspective the ray runs from the
// camera through the point at depth 1; another positive depth would give the same direction once
// normalized.
Ray Camera::screen_point_to_ray(Vector2 point) const {
  const Vector3 ahead = orthographic ? Vector3::forward : viewport_to_local(screen_to_viewport({point.x, point.y, 1}));
  return {screen_to_world({point.x, point.y, near_plane}), node().rotation() * ahead.normalized()};
}

std::array<Vector3, 4> Camera::frustum_corners(Rect viewport, float z) const {
  const float right = viewport.x + viewport.width;
  const float top = viewport.y + viewport.height;
  return {viewport_to_local({viewport.x, viewport.y, z}), viewport_to_local({viewport.x, top, z}),
          viewport_to_local({right, top, z}), viewport_to_local({right, viewport.y, z})};
}

// Removing first means that an overlay already in the stack moves to its end instead of being
// drawn twice. A camera is not stacked on itself.
void Camera::add_to_stack(Camera& overlay) {
  remove_from_stack(overlay);
  if (&overlay != this) stack.emplace_back(overlay);
}

void Camera::remove_from_stack(Camera& overlay) {
  // Handles whose camera is gone are dropped along the way.
  std::erase_if(stack, [&](const Handle<Camera>& each) { return !each || each == &overlay; });
}

void Camera::on_enable() { LiveList<Camera>::add(*this); }

void Camera::on_disable() { LiveList<Camera>::remove(*this); }

void Camera::describe(Class<Camera>& c) {
  KEST_GETTERS(c, main, aspect);
  KEST_OPERATIONS(c, all, world_to_viewport, viewport_to_world, world_to_screen, screen_to_world, screen_point_to_ray,
                  frustum_corners, add_to_stack, remove_from_stack);
}

}  // namespace kest::engine
