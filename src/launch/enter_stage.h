#pragma once

#include "base/object.h"

namespace kest {

// One stage of the launch. The launcher owns it, starts it once, and waits until it has finished.
class EnterStage : public Object {
 public:
  virtual bool keepWaiting() const = 0;
  virtual void init() = 0;
};

}  // namespace kest
