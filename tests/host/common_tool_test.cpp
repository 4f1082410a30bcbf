/*
 * Checks the helper functions that scripts call for times, dates, child search, greying, screen
 * picking, JSON layout and clip lengths. Text helpers are called through Lua, so argument
 * conversion is tested with them. Camera helpers are called directly on an engine without scripts.
 * Most cases are tables of a call and its exact text.
 */
#include "host/tools/common_tool.h"

#include "engine/animation/animation_clip.h"
#include "engine/camera/camera.h"
#include "engine/node.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/platform/screen.h"
#include "support/client_test.h"
#include "support/engine_test.h"

namespace kest::test {
namespace {

class CommonTools : public ClientTest {
 protected:
  // The short names are Lua globals, so they stay available to the later calls.
  void SetUp() override {
    start();
    lua("Tool, Left, Date = Kest.CommonTool, Kest.Const.LeftTime_Type, Kest.Const.DateTime_Type");
  }

  static void expect_texts(std::initializer_list<std::pair<std::string, std::string>> cases) {
    for (const auto& [call, text] : cases)
      EXPECT_EQ(lua("return tostring(Tool." + call + ")").to_string(), text) << call;
  }
};

// Fractions round up: 3661.2 shows as 3662 seconds and 3598.5 as 3599. The clock form stops at
// zero and lets hours pass 99. The automatic form picks its units by size: 90061 is a day, an
// hour, a minute and a second, and the second is dropped. An unknown type shows all units.
TEST_F(CommonTools, Countdowns) {
  expect_texts({
      {"second_convert_date(3661.2)", "01:01:02"},
      {"second_convert_date(-5)", "00:00:00"},
      {"second_convert_date(360000)", "100:00:00"},
      {"second_convert_left_time_int(90061, Left.AUTO)", "1d 1h 1m"},
      {"second_convert_left_time_int(3600, Left.AUTO)", "1h 0m"},
      {"second_convert_left_time(3598.5, Left.AUTO)", "59m 59s"},
      {"second_convert_left_time_int(-3661, Left.AUTO)", "-1m -1s"},
      {"second_convert_left_time_int(90061, Left.HHMM)", "25h 1m"},
      {"second_convert_left_time_int(90061, Left.HHMMSS)", "25h 1m 1s"},
      {"second_convert_left_time_int(90061, Left.MMSS)", "1501m 1s"},
      {"second_convert_left_time_int(90061, 77)", "1d 1h 1m 1s"},
  });
}

// 1700000000 is 2023-11-14 22:13:20 UTC, and 1690000000 is 2023-07-22 04:26:40 UTC.
TEST_F(CommonTools, DatesFollowTheOffsetInForceAtTheirTime) {
  // POSIX writes zones with the sign reversed, so CET-1 is one hour ahead of UTC. November gets
  // that hour and July two: 04:26:40 becomes 06:26:40, which is 23200 seconds into the day. Of the
  // later cases, 4000 - 100 = 3900 seconds reads as one hour ago, a start later than the time
  // gives nil, and the largest 32-bit time plus an hour must not wrap.
  setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
  expect_texts({
      {"second_date(1700000000, Date.TOTAL)", "2023-11-14 23:13:20"},
      {"second_date(1690000000, Date.TOTAL)", "2023-07-22 06:26:40"},
      {"get_day_seconds_by_time(1690000000)", "23200"},
      {"second_date_without_timezone(1690000000.9, Date.MMSS)", "26:40"},
      {"second_date(Kest.CalendarTime(2024, 2, 9, 7, 5, 0), Date.UTC, -5)", "UTC -5 2024-02-09 07:05"},
      {"second_to_UTC_time(1700000000, 11, 28800, 3600, 0, 0)", "UTC 11-15 06:13"},
      {"second_to_UTC_time(5, 21, 28800, 3600, 1700000000, 0)", "23:13"},
      {"second_to_UTC_time(4000, 30, 0, 0, 0, 100)", "1h ago"},
      {"second_to_UTC_time(4000, 30, 0, 60, 0, -1)", "1970-01-01 01:07:40"},
      {"second_to_UTC_time(4000, 30, 0, 0, 0, 4001)", "nil"},
      {"second_to_UTC_time(2147483647, 15, 3600, 0, 0, 0)", "2038-01-19 04:14:07"},
      {"second_to_UTC_time(4000, -1, 0, 0, 0, 0)", "nil"},
      {"get_server_utc_prefix(8)", "UTC +8 "},
  });
  setenv("TZ", "IST-5:30", 1);
  // Half-hour zones count as well: 5.5 * 3600 = 19800. The changed TZ takes effect within the
  // running process.
  expect_texts({{"get_timezone_offset()", "19800"}, {"second_date(1700000000, Date.MMDDHHMM)", "11-15 03:43"}});
  EXPECT_THROW(lua("Tool.second_date(1e300, 0)"), ScriptError);
  // Hour 0 is 12 on the half-day clock. Quotes and the backslash keep letters from being read as
  // fields, and a quote left open runs to the end of the pattern.
  EXPECT_EQ(format_time({2024, 2, 9, 0, 5, 3}, R"(yy年M月 h:m tt 'days' \d 'open)"), "24年2月 12:5 AM days d open");
}

// The search starts below the given node, so the top node is not found although it bears the same
// name. A direct child wins over a deeper one made earlier, and a path reaches the deeper one. The
// empty name gives nil and the one logged error.
TEST_F(CommonTools, FindsTheShallowestChildAndGreysByTheLatestRequest) {
  lua(R"(
    local top = Tool.create_child_game_object(nil, "x")
    local deep = Tool.create_child_game_object(Tool.create_child_game_object(top, "a"), "x")
    assert(Tool.get_child_trans(top, "x") == deep)
    local shallow = Tool.create_child_game_object(top, "x")
    assert(Tool.get_child_trans(top, "x") == shallow and Tool.get_child_trans(top, "a/x") == deep)
    assert(Tool.get_child_trans(top, "") == nil)

    grey, plain, gone = top:add(Kest.Image), deep:add(Kest.Image), shallow:add(Kest.Image)
    for _, image in ipairs { grey, plain, gone } do Tool.set_gray_mat(image.node, true) end
    Tool.set_gray_mat(plain.node, false, false, false)
    shallow:destroy()
  )");
  // Gives the greying requests time to finish. The later request to ungrey must win, and the image
  // destroyed meanwhile must do no harm.
  run_frames(20);
  lua("assert(grey.material and not plain.material and Tool.is_null(gone) and not Tool.is_null(grey))");
  lua("assert(grey.node:instantiate():get(Kest.Image))");  // as lists do with their rows
  lua("assert(not Kest.Scene.find('gray_btn(Clone)'))");
  EXPECT_EQ(log.take_errors("IsNullOrEmpty(_name)!"), 1);
}

using CommonToolCamera = EngineTest;

TEST_F(CommonToolCamera, ProjectsAndPicksThroughTheMainCamera) {
  using engine::Node;
  // Without a camera, points come back unchanged and the ray has no direction, but touching
  // throws.
  EXPECT_TRUE(near(CommonTool::WorldToScreenPoint({1, 2, 3}), {1, 2, 3}));
  EXPECT_TRUE(CommonTool::ScreenPointToRay({1, 2, 0}).direction.is_zero());
  EXPECT_THROW(CommonTool::get_touch_obj_by_screen_pos({1, 2}), NullError);

  // Ten metres ahead, this camera sees 40 by 20 metres.
  engine::Screen::set_resolution(800, 400);
  auto& camera = Node::create("camera").add<engine::Camera>();
  camera.field_of_view = 90;
  // At depth 10 the view reaches 20 to each side and 10 up, so x = 10 is half way from the centre:
  // 400 + 200 = 600. In the same way y = 5 gives 200 + 100 = 300.
  EXPECT_TRUE(near(CommonTool::WorldToScreenPoint({10, 5, 10}), {600, 300, 10}));
  EXPECT_TRUE(near(CommonTool::ScreenToWorldPoint({600, 300, 10}), {10, 5, 10}));
  EXPECT_TRUE(near(CommonTool::ScreenPointToRay({600, 300, 0}).direction, Vector3(2, 1, 2) / 3));
  EXPECT_TRUE(CommonTool::is_obj_in_screen({19, 9, 10}));
  EXPECT_FALSE(CommonTool::is_obj_in_screen({21, 0, 10}) || CommonTool::is_obj_in_screen({0, -11, 10}));

  Node& box = Node::create("box");
  // A box of size 1 centred at 10.5 has its front face at depth 10, where the touch must land.
  box.set_position({10, 5, 10.5f});
  box.add<engine::BoxCollider>();
  // The screen point (600, 300) less the box's x and y of 10 and 5.
  EXPECT_TRUE(near(CommonTool::WorldToLocalPoint(box, {10, 5, 10}), {590, 295, 0}));
  EXPECT_TRUE(near(CommonTool::get_touch_obj_by_screen_pos({600, 300}).point, {10, 5, 10}));
  EXPECT_FALSE(CommonTool::get_touch_obj_by_screen_pos({400, 200}).collider);

  camera.orthographic = true;
  // Half the view's height, so the picture again spans 40 by 20 metres, now at any depth.
  camera.orthographic_size = 10;
  EXPECT_TRUE(near(CommonTool::get_touch_obj_by_screen_pos_2d({600, 300}).point, {10, 5, 0}));
  EXPECT_FALSE(CommonTool::get_touch_obj_by_screen_pos_2d({400, 200}).collider);
}

// The escaped quote does not end the string, so the comma after it causes no line break. Surplus
// closing brackets must not push the depth below zero, and a backslash may be the last character.
TEST(CommonToolValues, JsonFormatLeavesQuotedTextAlone) {
  EXPECT_EQ(CommonTool::JsonFormat(R"({"a:\",":[1,2]})"), "{\r\n  \"a:\\\",\": [\r\n    1,\r\n    2\r\n  ]\r\n}");
  EXPECT_EQ(CommonTool::JsonFormat("]][1\"\\"), "\r\n]\r\n][\r\n  1\"\\");
}

// At 4 frames a second the lengths are 1.5 and 2.5 frames. Both halves round to the even 2, which
// is 0.5 s.
TEST(CommonToolValues, ClipLengthsRoundToEvenFrames) {
  engine::AnimationClip clip;
  clip.frame_rate = 4;
  for (const float length : {0.375f, 0.625f}) {
    clip.length = length;
    EXPECT_EQ(CommonTool::GetAnimationClipLength(&clip), 0.5);
  }
}

}  // namespace
}  // namespace kest::test
