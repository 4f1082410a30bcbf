/*
 * Rebuilds rotations from their Euler angles with some axes dropped or turned, and lists the
 * operations of both extension classes.
 */
#include "core/geometry/vector_extensions.h"

#include "base/describe.h"

namespace kest {

Quaternion QuaternionExtension::Opposite(Quaternion quaternion) {
  // Angles (30, 90, 0) become (-30, 270, 0): the yaw turns half round, and the pitch and roll
  // change sign to match.
  const Vector3 angles = quaternion.euler_angles();
  return Quaternion::euler(-angles.x, angles.y + 180, -angles.z);
}

Quaternion QuaternionExtension::RemoveX(Quaternion quaternion) {
  const Vector3 angles = quaternion.euler_angles();
  return Quaternion::euler(0, angles.y, angles.z);
}

Quaternion QuaternionExtension::RemoveY(Quaternion quaternion) {
  // Angles (10, 90, 5) become (10, 0, 5).
  return Quaternion::euler(quaternion.euler_angles().flat());
}

Quaternion QuaternionExtension::LeaveY(Quaternion quaternion) {
  return Quaternion::euler(0, quaternion.euler_angles().y, 0);
}

void Vector3Extension::describe(Class<Vector3Extension>& c) { KEST_OPERATIONS(c, Offset, RemoveY, LeaveY); }

void QuaternionExtension::describe(Class<QuaternionExtension>& c) {
  KEST_OPERATIONS(c, Opposite, RemoveX, RemoveY, LeaveY);
}

}  // namespace kest
