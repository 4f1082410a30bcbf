/*
 * Checks the flat geometry of the fight and its rotation helpers against values that can be worked
 * out by hand. Rectangles are built in one helper from size, anchor, angle and offset, and then
 * passed to the overlap, segment, point and circle tests. The plane functions work on x and y and
 * disregard z, while the offset and rotation helpers use all three axes. Edge cases sit just to
 * either side of a limit.
 */
#include "core/geometry/math_utils.h"
#include "core/geometry/obb_rect.h"
#include "core/geometry/utility.h"
#include "core/geometry/vector_extensions.h"
#include "support/engine_test.h"

namespace kest::test {
namespace {

ComponentOBBRect rect(float width, float height, Vector3 anchor = {}, float angle = 0, Vector3 offset = {}) {
  ComponentOBBRect made;
  made.update_from_attack_area(width, height, 0, offset);
  made.update_pos(anchor);
  made.update_angle(angle);
  return made;
}

TEST(Geometry, RectanglesOverlapOnlyWithAnAreaInCommon) {
  EXPECT_FALSE(ComponentOBBRect().intersects(ComponentOBBRect()));
  EXPECT_FALSE(rect(0, 0).intersects(rect(0, 0)));
  // Centres 2 apart with half widths of 1 share just the edge at x = 1, which is no area. At 1.9
  // they overlap, and the z of 7 plays no part.
  EXPECT_FALSE(rect(2, 2).intersects(rect(2, 2, {2, 0, 0})));
  EXPECT_TRUE(rect(2, 2).intersects(rect(2, 2, {1.9f, 0, 7})));
  // Turned by 45 degrees, the square reaches √2 ≈ 1.414 along x. With the other's half width of 1
  // the limit is 2.414, between 2.3 and 2.5.
  EXPECT_TRUE(rect(2, 2, {}, 45).intersects(rect(2, 2, {2.3f, 0, 0})));
  EXPECT_FALSE(rect(2, 2, {}, 45).intersects(rect(2, 2, {2.5f, 0, 0})));
}

TEST(Geometry, TheSecondAxisOfARectangleChangesSides) {
  // A plain turn of the offset (2, 1) gives (12, 11) and (9, 12), but would give (8, 9) at 180 and
  // (11, 8) at 270. There the second axis points the other way, so its share of 1 is added on the
  // opposite side.
  for (const auto& [angle, centre] :
       {std::pair<float, Vector3>{0, {12, 11, 0}}, {90, {9, 12, 0}}, {180, {8, 11, 0}}, {270, {9, 8, 0}}}) {
    const Vector2 found = rect(0, 0, {10, 10, 0}, angle, {2, 1, 0}).get_real_pos();
    EXPECT_TRUE(near({found.x, found.y, 0}, centre)) << angle;
  }
}

TEST(Geometry, SegmentsMeetEachOtherAndARectanglesDiagonals) {
  struct Case {
    Vector3 end, from, to;
    bool meet;
  };
  // All first segments start at the origin. Touching at an end counts, and so does overlapping on
  // one line. In the last case the lines cross at (1.5, 1.5), beyond the end of the second
  // segment.
  for (const Case& c : {Case{{2, 2}, {0, 2}, {2, 0}, true},
                        {{1, 1}, {1, 1}, {2, 0}, true},
                        {{2, 0}, {1, 0}, {3, 0}, true},
                        {{1, 0}, {2, 0}, {3, 0}, false},
                        {{4, 4}, {3, 0}, {2, 1}, false}}) {
    EXPECT_EQ(MathUtils::line_intersection_2D({}, c.end, c.from, c.to), c.meet) << c.from.to_string();
  }
  // The diagonal of a 10 by 2 rectangle is at height 0.6 where x is 3. A segment down to 0 crosses
  // it; one that stops at 0.8 does not, though it ends inside the rectangle.
  EXPECT_TRUE(rect(10, 2).intersects_point({3, 3, 0}, {3, 0, 0}));
  EXPECT_FALSE(rect(10, 2).intersects_point({3, 3, 0}, {3, 0.8f, 0}));
}

TEST(Geometry, PointsAndCirclesAgainstARectangle) {
  const ComponentOBBRect box = rect(4, 2);
  EXPECT_TRUE(near(MathUtils::get_line_rect_point(box, {-5, 0, 0}, {5, 0, 0}), {-2, 0, 0}));
  // The line passes above the box, and a miss is reported as the zero vector.
  EXPECT_TRUE(near(MathUtils::get_line_rect_point(box, {-5, 5, 0}, {5, 5, 0}), {}));
  // The line between the two centres leaves the box through its top at (1, 1). In the next check
  // the second centre lies inside the box, so nothing is crossed and zero comes back.
  EXPECT_TRUE(near(MathUtils::get_intersection_point(box, rect(1, 1, {10, 10, 0})), {1, 1, 0}));
  EXPECT_TRUE(near(MathUtils::get_intersection_point(box, rect(1, 1, {1, 0.5f, 0})), {}));
  // The nearest corner is (2, 1), so this is the squared distance: 1 + 4 = 5.
  EXPECT_EQ(MathUtils::get_nearest_dis(box, {3, 3, 0}), 5);
  // The gap to the side at x = 2 equals the radius, and touching is not entering.
  EXPECT_FALSE(MathUtils::enter_circle(box, {3, 0, 0}, 1));
  EXPECT_TRUE(MathUtils::enter_circle(box, {2.9f, 0, 0}, 1));
  EXPECT_FALSE(MathUtils::enter_circle(box, {2.5f, 1.5f, 0}, 0.5f));
  EXPECT_TRUE(MathUtils::enter_circle(box, {2.5f, 1.5f, 0}, 0.51f));
  EXPECT_TRUE(MathUtils::is_point_in_rect(box, {0, 0.9f, 9}));
  EXPECT_FALSE(MathUtils::is_point_in_rect(box, {1, 0, 0}));
}

TEST(Geometry, SmallPlaneOperations) {
  // Digits after the third are cut off toward zero; rounding would give -1.235.
  EXPECT_EQ(MathUtils::change_three_decimal(-1.23456f), -1.234f);
  EXPECT_FLOAT_EQ(MathUtils::get_angle_from_pos({0, 1, 0}, {}), 90);
  EXPECT_TRUE(near(MathUtils::get_vertical_line({1, 0, 5}, false), {0, -1, 0}));
  EXPECT_TRUE(near(MathUtils::get_vertical_line({1, 0, 5}, true), {0, 1, 0}));
  // The weights at the middle are 1/4, 1/2 and 1/4, so x is 0.5 + 0.5 and y is 1.
  EXPECT_TRUE(near(MathUtils::Bezier2(0.5f, {}, {1, 2, 0}, {2, 0, 0}), {1, 1, 0}));
  // The foot may lie outside the two given points, as the line through them has no ends.
  EXPECT_TRUE(near(MathUtils::line_vertical_point_2D({3, 4, 5}, {1, 0, 0}, {2, 0, 0}), {3, 0, 0}));
}

TEST(Geometry, OffsetsRotationsAndRangesOfTheFight) {
  // A yaw of 90 degrees turns 2 forward into 2 along x, which is added to the start.
  EXPECT_TRUE(near(Vector3Extension::Offset({1, 2, 3}, {0, 0, 2}, Quaternion::euler(0, 90, 0)), {3, 2, 3}));
  EXPECT_TRUE(near(QuaternionExtension::Opposite(Quaternion::euler(30, 0, 0)).forward(), {0, 0.5f, -0.866f}));
  const Quaternion tilted = Quaternion::euler(30, 60, 0);
  // Without roll, keeping the yaw and removing the pitch come to the same: (sin 60, 0, cos 60).
  // Removing the yaw leaves the pitch of 30 degrees downward.
  EXPECT_TRUE(near(QuaternionExtension::LeaveY(tilted).forward(), {0.866f, 0, 0.5f}));
  EXPECT_TRUE(near(QuaternionExtension::RemoveX(tilted).forward(), {0.866f, 0, 0.5f}));
  EXPECT_TRUE(near(QuaternionExtension::RemoveY(tilted).forward(), {0, -0.5f, 0.866f}));

  // An upper limit of 0 means none, so 5 and 7 pass. Both limits belong to the range, as 3 between
  // 3 and 3 shows.
  for (const auto& [value, most, least, inside] : {std::tuple(5.f, 0.f, 3.f, true),
                                                   {2, 0, 3, false},
                                                   {7, 0, 0, true},
                                                   {3, 3, 3, true},
                                                   {4, 3, 1, false},
                                                   {-1, 5, 0, false}}) {
    EXPECT_EQ(Utility::RangeCheck(value, most, least), inside) << value;
  }
}

}  // namespace
}  // namespace kest::test
