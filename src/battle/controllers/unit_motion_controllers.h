// Scripted motions of a fighter. All run on frame time, not on the unit's clock. `Run` is refused (false) while a
// motion is running, and `OnUpdate` is false when none is. The unit steps the first two; whoever starts a rotation
// steps it.
#pragma once

#include "base/delegate.h"
#include "base/math.h"
#include "engine/node.h"

namespace kest {

class UnitController;

class UnitMotion : public engine::Component {
 public:
  bool IsRunning = false;
  KEST_FIELDS(IsRunning);

  void Initial(UnitController& unit);
  void Stop() { IsRunning = false; }

  static void describe(Class<UnitMotion>& c);

 protected:
  Handle<UnitController> unit_;
  float total_time_ = 0;
  float time_left_ = 0;

  bool begin(float time);
  // Counts this frame off; false once the time has run out.
  bool tick();
};

// Along a straight line at constant speed. The frame in which the time runs out does not move.
class UnitLinearMotionController : public UnitMotion {
 public:
  bool Run(Quaternion rotation, float distance, float time);
  bool OnUpdate();

  static void describe(Class<UnitLinearMotionController>& c);

 private:
  Vector3 velocity_;
};

// Glides onto a node, such as a grabbing hand. A sticky follow, and one without time to glide, stays there until
// `Stop` or until the node is gone.
class UnitFollowController : public UnitMotion {
 public:
  bool Run(engine::Node& follow_trans, float switch_time, bool is_sticky);
  bool OnUpdate();

  static void describe(Class<UnitFollowController>& c);

 private:
  Handle<engine::Node> followed_;
  bool is_sticky_ = false;
};

// Turns to a rotation over a time. The last step only calls back.
class UnitLinearRotateController : public UnitMotion {
 public:
  bool Run(Quaternion dst_quaternion, float time, Action on_finish_callback = {});
  bool OnUpdate();

  static void describe(Class<UnitLinearRotateController>& c);

 private:
  Quaternion from_, to_;
  Action on_finish_;
};

}  // namespace kest
