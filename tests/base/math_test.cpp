/*
 * Pins down the conventions of the math types: the order of turns, the answers for vectors without
 * direction, the short way round and the rounding to integers.
 */
#include "support/engine_test.h"

namespace kest {
namespace {

using test::near;

TEST(Math, EulerAnglesTurnAboutZThenXThenY) {
  EXPECT_TRUE(near(Quaternion::euler(0, 90, 0) * Vector3::forward, Vector3::right));
  // Right goes up about z, forward about x, and right again about y.
  EXPECT_TRUE(near(Quaternion::euler(90, 90, 90) * Vector3::right, Vector3::right));
  EXPECT_TRUE(near(Quaternion::euler(-30, -45, 10).euler_angles(), {330, 315, 10}));
  // 120 about x is the same turn as 60 about x with half turns about y and z.
  EXPECT_TRUE(near(Quaternion::euler(120, 0, 0).euler_angles(), {60, 180, 180}));
}

TEST(Math, DirectionsWithoutLengthAreHarmless) {
  EXPECT_EQ((Vector3{0.00001f, 0, 0}).normalized(), Vector3::zero);
  EXPECT_EQ(Quaternion::look_rotation(Vector3::zero), Quaternion::identity);
  EXPECT_EQ(angle(Vector3::zero, Vector3::up), 0);
  for (const Vector3 direction : {Vector3::up, Vector3::back, Vector3{0.6f, 0, -0.8f}}) {
    EXPECT_TRUE(near(Quaternion::look_rotation(direction).forward(), direction));
  }
}

TEST(Math, TurnsTakeTheShortWay) {
  // The short way from 10 to 300 is -70, so a step of 30 ends at -20, which reads as 340.
  const auto turned = rotate_towards(Quaternion::euler(0, 10, 0), Quaternion::euler(0, 300, 0), 30);
  EXPECT_NEAR(turned.euler_angles().y, 340, 1e-3);
  EXPECT_EQ(delta_angle(10, 300), -70);
}

TEST(Math, HalvesRoundToEvenAndOverflowSaturates) {
  EXPECT_EQ(round_to_int(2.5), 2);
  EXPECT_EQ(round_to_int(-3.5), -4);
  EXPECT_EQ(floor_to_int(1e30), INT32_MAX);
  EXPECT_EQ(truncate_to_int(NAN), 0);
}

}  // namespace
}  // namespace kest
