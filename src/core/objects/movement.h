// Components that move a point and report each step. They run only while their per-frame hook is switched on.
#pragma once

#include <memory>

#include "core/objects/component.h"
#include "core/objects/obj_utils.h"

namespace kest {

class ComponentMoveBase : public Component {
 public:
  enum class MOVE_STATUS : std::int32_t { INACTIVE, ACTIVE, END };

  bool is_active() const { return status_ == MOVE_STATUS::ACTIVE; }
  virtual void change_dst(Vector3 /*end_pos*/) {}
  virtual void change_speed(float /*speed*/) {}

  void delete_self() override;

 protected:
  MOVE_STATUS status_ = MOVE_STATUS::INACTIVE;
};

// A straight line at a speed that is fixed at the start. The callback gets "step" with each new point and "end" with
// the destination; the last part of the way, shorter than one step, is not travelled.
class ComponentMoveLine : public ComponentMoveBase {
 public:
  void start(Vector3 begin_pos, Vector3 end_pos, float speed, ObjUtils::move_event_callback callback);
  void end();
  void change_dst(Vector3 end_pos) override;

  void update() override;
  void delete_self() override;

 private:
  void report(std::string_view key, Vector3& point);

  Vector3 dst_pos_;
  Vector3 cur_pos_;
  Vector3 vec_speed_;
  float speed_ = 0;
  double cur_time_ = 0;  // of the last step
  ObjUtils::move_event_callback event_cb_;
};

}  // namespace kest
