// Small parts of panel templates: a grid that follows its parent's size, a video on an image, a tween, and an anchor.
#pragma once

#include <string>

#include "engine/camera/camera.h"
#include "engine/tween.h"

namespace kest {

// Keeps the cells of its node's GridLayout at these fractions of the parent's width and height.
class GridLayoutGroupResizer final : public engine::Behaviour {
 public:
  float elementWeighPer = 0;
  float elementHeightPer = 0;
  KEST_FIELDS(elementWeighPer, elementHeightPer);

 private:
  void on_late_update() override;
};

// Points its node's VideoPlayer at a packaged video, and shows the frames on its node's Image.
class VideoMovieOnUGUI final : public engine::Behaviour {
 public:
  std::string clip_name;
  KEST_FIELDS(clip_name);

 private:
  void on_start() override;
  void on_update() override;
};

// Only works out `offset`; moving something by it is up to the scripts.
class TweenDirMove final : public engine::Tween {
 public:
  Vector3 dir;
  float speed = 0;
  Vector3 offset;
  bool worldSpace = false;
  KEST_FIELDS(dir, speed, offset, worldSpace);

  static TweenDirMove& Begin(engine::Node& go, float duration, Vector3 /*pos*/) {
    return begin<TweenDirMove>(go, duration);
  }
  void OnUpdate(float factor, bool /*isFinished*/) override { offset = dir * (speed * factor); }

  static void describe(Class<TweenDirMove>& c);
};

// A place on a target: a fraction of its extent, plus whole pixels.
struct AnchorPoint {
  AnchorPoint() = default;
  explicit AnchorPoint(float relative) : relative(relative) {}

  Handle<engine::Node> target;
  float relative = 0;
  int absolute = 0;
  Handle<Object> rect;
  Handle<engine::Camera> targetCam;
  KEST_FIELDS(target, relative, absolute, rect, targetCam);

  // Halves round up.
  void Set(float new_relative, float new_absolute);
  // Takes the candidate whose offset is strictly the smallest, else the last.
  void SetToNearest(float rel0, float rel1, float rel2, float abs0, float abs1, float abs2);
  void SetToNearest(float abs0, float abs1, float abs2) { SetToNearest(0, 0.5f, 1, abs0, abs1, abs2); }

  static void describe(Class<AnchorPoint>& c);
};

}  // namespace kest
