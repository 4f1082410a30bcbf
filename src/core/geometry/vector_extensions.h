// Placing and flattening points and rotations, as the fight does everywhere. Angles are in degrees.
#pragma once

#include "base/math.h"

namespace kest {

class Vector3Extension {
 public:
  // The world point at `offset` (right, up, forward) in the frame that stands at `vector3`, turned by `rotation`.
  static Vector3 Offset(Vector3 vector3, Vector3 offset, Quaternion rotation) { return vector3 + rotation * offset; }
  static Vector3 RemoveY(Vector3 vector3) { return vector3.flat(); }
  static Vector3 LeaveY(Vector3 vector3) { return {0, vector3.y, 0}; }

  static void describe(Class<Vector3Extension>& c);
};

// These work on the Euler angles: x is the pitch, y the yaw and z the roll.
class QuaternionExtension {
 public:
  // Half a turn about the rotation's own up axis.
  static Quaternion Opposite(Quaternion quaternion);
  static Quaternion RemoveX(Quaternion quaternion);
  static Quaternion RemoveY(Quaternion quaternion);
  static Quaternion LeaveY(Quaternion quaternion);

  static void describe(Class<QuaternionExtension>& c);
};

}  // namespace kest
