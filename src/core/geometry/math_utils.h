// Geometry in the x-y plane, for the scripts. Several results are not those of textbook geometry, as noted at each;
// the scripts are tuned to them.
#pragma once

#include "base/math.h"

namespace kest {

class ComponentOBBRect;

class MathUtils {
 public:
  // Cuts towards zero.
  static float change_three_decimal(float value);
  static float distance_2d_square(Vector3 pos1, Vector3 pos2);
  static float distance_2d_sqrt(Vector3 pos1, Vector3 pos2);
  // The direction from `pos2` to `pos1`, in degrees from +x towards +y.
  static float get_angle_from_pos(Vector3 pos1, Vector3 pos2);

  // Whether two segments meet; touching counts.
  static bool line_intersection_2D(Vector3 line_pos1, Vector3 line_pos2, Vector3 line2_pos1, Vector3 line2_pos2);
  // Where the segment from `a` to `a1` crosses the line through `b` and `b1`. Meaningful only if it does.
  static Vector3 get_intersection_point(Vector3 a, Vector3 a1, Vector3 b, Vector3 b1);
  // The foot of the perpendicular, in three dimensions.
  static Vector3 line_vertical_point_2D(Vector3 point, Vector3 line_pos1, Vector3 line_pos2);
  // A quarter turn: counter-clockwise with `orientation`, else clockwise.
  static Vector3 get_vertical_line(Vector3 dir, bool orientation);
  static Vector3 Bezier2(float f, Vector3 p1, Vector3 p2, Vector3 p3);

  // The crossing of the boundary that is nearest to `src_point`; the origin if there is none.
  static Vector3 get_line_rect_point(const ComponentOBBRect& rect, Vector3 src_point, Vector3 tar_point);
  // Where the way from one centre to the other leaves `rect`; the origin if it does not.
  static Vector3 get_intersection_point(const ComponentOBBRect& rect, const ComponentOBBRect& other_rect);
  // The squared distance to the nearest corner.
  static float get_nearest_dis(const ComponentOBBRect& rect, Vector3 point);
  // Tests against the upright box that the first and last corner span.
  static bool enter_circle(const ComponentOBBRect& rect, Vector3 point, float squared_radius);
  // Compares the distance from the centre with half the width, and its square with half the height.
  static bool is_point_in_rect(const ComponentOBBRect& rect, Vector3 point);

  // Pixels of the reference screen for each pixel of this one.
  static float pixel_ratio_x();
  static float pixel_ratio_y();

  static void describe(Class<MathUtils>& c);
};

}  // namespace kest
