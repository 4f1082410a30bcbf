// Small utilities for the scripts' panels: nodes, the screen, pointer callbacks, and the texts of dates and countdowns,
// whose patterns come from the message table.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/delegate.h"
#include "base/math.h"
#include "core/const.h"
#include "host/tools/calendar.h"

namespace kest {

namespace engine {
class AnimationClip;
class Node;
struct PointerEvent;
struct RayHit;
enum class PointerEventKind : std::int32_t;
}  // namespace engine

class CommonTool {
 public:
  using buttonEventCallback = Delegate<void(const engine::PointerEvent&)>;
  static constexpr const char* graymatpath_ = "Assets/Big_art/Effect/Shader/gray_btn.prefab";

  static bool is_chinese_language_type();
  // 0 is Chinese, anything else English.
  static void set_language_type(int type);
  static constexpr Color get_color_by_rgb(float r, float g, float b) { return {r / 255, g / 255, b / 255, 1}; }

  // True for nil and for a destroyed object.
  static bool is_null(const Value& object);
  static engine::Node& create_child_game_object(engine::Node* parent, const std::string& name);
  static void normalize_transform(engine::Node& transform);
  // The node at a path with "/", else the shallowest descendant of that name; null if there is none.
  static engine::Node* get_child_trans(const engine::Node* trans, std::string_view name);

  // Through the main camera. Without one a point comes back unchanged, and a ray is all zero.
  static Vector3 WorldToScreenPoint(Vector3 worldPos);
  static Vector3 ScreenToWorldPoint(Vector3 screenPos);
  static Ray ScreenPointToRay(Vector3 screenPos);
  static Vector3 ScreenToLocalPoint(const engine::Node& trans, Vector3 screenPos);
  static Vector3 WorldToLocalPoint(const engine::Node& trans, Vector3 worldPos);
  static Vector3 UIWorldToScreenPoint(Vector3 pos) { return {pos.x, pos.y, 0}; }
  // The edges count; the depth does not.
  static bool is_obj_in_screen(Vector3 pos);
  // A hit without a collider if nothing is there; a NullError without a main camera.
  static engine::RayHit get_touch_obj_by_screen_pos(Vector2 screen_pos);
  // The collider that covers the point's x and y, at whatever depth.
  static engine::RayHit get_touch_obj_by_screen_pos_2d(Vector2 screen_pos);

  static void BindEventTrigger(engine::Node& go);
  // These two need the trigger.
  static void AddEventCallback(engine::Node& go, engine::PointerEventKind eventID, buttonEventCallback callback);
  static void ClearEventCallback(engine::Node& go);

  // Rounded to whole frames.
  static double GetAnimationClipLength(const engine::AnimationClip* clip);
  // Greys the node's own image once the material has loaded, unless a later request has come by then.
  static void set_gray_mat(engine::Node* go, bool gray, bool include_children = false, bool include_label = false);
  // Indented by two spaces, with "\r\n" between the lines.
  static std::string JsonFormat(std::string_view json);

  // Countdowns. Fractions round up; only the first form stops at zero.
  static std::string second_convert_date(float seconds);
  static std::string second_convert_left_time(float seconds, Const::LeftTime_Type type);
  static std::string second_convert_left_time_int(int int_seconds, Const::LeftTime_Type type);

  // Dates. Times in seconds are Unix times; time zones are in hours and offsets in seconds.
  static std::string second_date(const CalendarTime& time, Const::DateTime_Type type, int current_server_time_zone);
  static std::string second_date(double seconds, Const::DateTime_Type type);
  // The caller has added the offset.
  static std::string second_date_without_timezone(double seconds, Const::DateTime_Type type);
  // How long ago; nothing for a time to come.
  static std::optional<std::string> second_date_without_timezone_from_now(double seconds, int current_server_time);
  // By a panel's `UTCTimeType`: 10 to 12 show the server's local time, 20 and 21 the device's, 30 how long ago the
  // deadline was. Nothing for a negative type.
  static std::optional<std::string> second_to_UTC_time(int current_server_time, int type,
                                                       int current_server_timezone_offset, int timezone_offset,
                                                       int timeInSeconds, int deadlineTimeInSeconds);
  static std::string get_server_utc_prefix(int current_server_time_zone);
  // Since local midnight.
  static int get_day_seconds_by_time(double seconds);
  static int get_timezone_offset() { return current_utc_offset(); }
  static int get_panel_UTCTimeType(int panel_id);

  static void describe(Class<CommonTool>& c);

 private:
  static void describe_times(Class<CommonTool>& c);
};

}  // namespace kest
