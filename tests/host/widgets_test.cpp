/*
 * Puts widget components on a live button and checks them through touches, frames and Lua
 * assertions. SetUp loads the button into the global `node`, and callbacks append letters to
 * `notes`, so one string shows which callbacks ran and in what order. Each touch gets a frame of
 * its own and hold turns seconds into frames, which the press timings rest on. The last test
 * instead calls widget methods with random arguments and asks only that the client survives.
 */
#include "base/format.h"
#include "engine/assets/asset.h"
#include "engine/assets/asset_reader.h"
#include "engine/assets/instantiate.h"
#include "engine/camera/camera.h"
#include "engine/scene.h"
#include "engine/ui/text.h"
#include "host/lua/lua_env_manager.h"
#include "host/widgets/touch_input_bridge.h"
#include "support/client_test.h"

namespace kest::test {
namespace {

using engine::TouchPhase;

// `node` is a button of the sample, in the middle of the screen. The scripts note what they hear with `note`.
class Widgets : public ClientTest {
 protected:
  static constexpr Vector2 kMiddle = {640, 360};

  void SetUp() override {
    start();
    // note returns a new function at each call, so a test that removes a listener has to keep the
    // one it added.
    lua(R"(
      notes = ""
      function note(text) return function() notes = notes .. text end end
      require("ui/layers").load("Common/Button", "layer_1", function(loaded) node = loaded end)
    )");
    // The button arrives through a callback; without this wait `node` could still be nil in the
    // test.
    ASSERT_TRUE(run_until([] { return lua("return node ~= nil and Kest.Scene.find('SignIn') ~= nil").as<bool>(); }));
  }

  void touch(TouchPhase phase, Vector2 position = kMiddle, int finger = 0) {
    engine::service<engine::TouchScreen>().report({phase, position, finger});
    run_frames(1);
  }
  // The division is cut to whole frames. hold(0) is still a press and a release, in two frames.
  void hold(double seconds) {
    touch(TouchPhase::Began);
    run_frames(static_cast<int>(seconds / kStep));
    touch(TouchPhase::Ended);
  }
  static std::string take_notes() { return lua("local all = notes notes = '' return all").to_string(); }
};

TEST_F(Widgets, HoldingCallsOnceOrRepeatedly) {
  lua(R"(
    long, once = node:add(Kest.UILongPress), node:add(Kest.UIPress)
    long:set_down_callback(note "L") long:set_up_callback(note "^") once:set_down_callback(note "P")
  )");
  // 0.4 seconds are too short for either down callback, but the up callback comes with the
  // release. In 1.7 seconds the long press calls three times and the plain press once.
  hold(0.4);
  EXPECT_EQ(take_notes(), "^");
  hold(1.7);
  EXPECT_EQ(take_notes(), "LPLL^");
  // set_stop_press is called from inside the callback and ends the repeats of the current press
  // only, as the next hold calls S again. Here 0.6 seconds are enough for both S and P.
  lua("long:set_down_callback(function() note 'S' () long:set_stop_press() end)");
  hold(1.7);
  hold(0.6);
  EXPECT_EQ(take_notes(), "SP^SP^");
}

TEST_F(Widgets, MultiClickAndDrag) {
  lua(R"(
    node:add(Kest.MultiClickHandler)
    node:get(Kest.Button):add_click_listener(note "C")
    local drag = node:add(Kest.UIDragListener)
    drag:set_begin_drag_callback(note "<") drag:set_end_drag_callback(note ">")
    drag:set_drag_callback(function(event) x = event.position.x end)
  )");
  run_frames(30);
  // Three short clicks give a single C, and the two half-second presses after them give none.
  for (int click = 0; click < 3; ++click) hold(0.15);
  EXPECT_EQ(take_notes(), "C");
  for (int click = 0; click < 2; ++click) hold(0.5);
  EXPECT_EQ(take_notes(), "");

  run_frames(30);
  touch(TouchPhase::Began);
  touch(TouchPhase::Moved, {700, 360});
  touch(TouchPhase::Ended, {700, 360});
  EXPECT_EQ(take_notes(), "<>");
  // The drag callback saw the position moved to, not the one where the press began.
  EXPECT_EQ(lua("return x"), Value(700.0));
}

TEST_F(Widgets, PressedLooksComeBackAfterTwoFingers) {
  LuaEnvManager::Global().set("sprite", to_value(std::make_shared<engine::Sprite>()));
  lua(R"(
    look = node:add(Kest.ButtonTransition)
    look._pressed_Sprite, look._text_normal_color = sprite, Kest.Color.black
  )");
  // The second finger meets a button that is already enlarged. The scale must stay 1.2 rather than
  // grow to 1.44, and the looks to return to are those from before the first press.
  touch(TouchPhase::Began);
  touch(TouchPhase::Began, kMiddle, 1);
  lua(R"(assert(math.abs(node.local_scale.x - 1.2) < 1e-6 and look.Button_image.sprite == sprite)
         assert(look._Text.color == Kest.Color(1, 0, 0)))");
  touch(TouchPhase::Ended);
  touch(TouchPhase::Ended, kMiddle, 1);
  lua("assert(node.local_scale.x == 1 and not look.Button_image.sprite and look._Text.color == Kest.Color.black)");

  // The frame lets the label go before the next component looks for its text. The lack is logged
  // once, and a press must still work.
  lua("node:find('label'):destroy()");
  run_frames(1);
  lua("node:add(Kest.ButtonTransition):Interractable_choose(false, Kest.Color.white)");
  hold(0);
  EXPECT_EQ(log.take_errors("文本组件（Text）不能为空"), 1);
}

// For the outline, the letter A is one quad of 6 vertices. Eight copies in the outline's colour,
// each shifted by one unit along one or both axes, come before the original, which is last and so
// lies on top: 9 * 6 = 54. outlined[6 * copy] is the last vertex of a copy and is compared with
// plain[6].
TEST_F(Widgets, GradientAndOutlineRewriteTheMesh) {
  // For the gradient, vertex 3 at (25, 45) sits in a glyph of 100 by 60. From the top its factor
  // is 15 / 60 = 0.25, which leaves red at 0.75. Vertices 7 to 12 share one point, a glyph without
  // extent, which must take the first colour rather than divide by zero. Vertex 13 belongs to no
  // full glyph and keeps its colour. In whole mode the span runs from 0 to 400, vertex 13
  // included, so vertex 7 at 200 gets 0.5.
  lua(R"(
    local label = node:find("label")
    local text = label:get(Kest.Text)
    text.text = "A"
    local plain = text:mesh()
    local outline = label:add(Kest.TextOutline)
    local outlined = text:mesh()
    assert(#plain == 6 and #outlined == 54)
    for copy, by in ipairs { {1,-1}, {1,1}, {-1,-1}, {-1,1}, {1,0}, {-1,0}, {0,-1}, {0,1}, {0,0} } do
      local vertex = outlined[6 * copy]
      assert(Kest.Vector2.distance(vertex.position - plain[6].position, by) < 1e-4)
      assert(vertex.color == (copy < 9 and outline.effect_color or text.color))
    end

    local gradient, Kind = label:add(Kest.TextGraditen), Kest.TextGraditen.GradientType
    local mesh = {}
    for i, at in ipairs { {0,0}, {100,60}, {25,45}, {0,0}, {0,0}, {0,0} } do
      mesh[i], mesh[i + 6] = { position = at }, { position = { 200, 0 }, color = Kest.Color.clear }
    end
    mesh[13] = { position = { 400, 0 }, color = Kest.Color.clear }
    -- From white to black, so red is one less the factor.
    for kind, red in pairs { TopToDown = 0.75, DownToTop = 0.25, LeftToRight = 0.75, RightToLeft = 0.25,
                             LeftSlope = 0.75, RightSlope = 0.4375 } do
      gradient.m_GradientType = Kind[kind]
      local blended = gradient:ModifyMesh(mesh)
      assert(blended[3].color.r == red, kind)
      assert(blended[7].color == Kest.Color.white and blended[13].color == Kest.Color.clear, kind)
    end
    gradient.m_Whole, gradient.m_GradientType = Kest.TextGraditen.Whole.Whole, Kind.LeftToRight
    assert(gradient:ModifyMesh(mesh)[7].color.r == 0.5)
  )");
}

TEST_F(Widgets, AGradientRecoloursItsTextInEitherModeAndInNoOther) {
  const auto button = lua("return node").as<std::shared_ptr<engine::Node>>();
  // The document refers to no other asset, so a request for one is an error.
  const engine::AssetSource no_assets = [](const std::string& path) -> std::shared_ptr<Object> {
    throw IndexError(path);
  };
  // The mode is read from the asset as a plain number, so it can lie outside the enum: 5 must
  // leave the text blue.
  for (const auto& [mode, recoloured] : {std::pair{0, true}, {1, true}, {5, false}}) {
    // A blue text, with a gradient from red to green.
    const std::string document = R"({"RectLayout": {"size": [200, 40]}, "Text": {"text": "AB", "color": [0, 0, 1, 1]},
        "TextGraditen": {"OneColor": [1, 0, 0, 1], "TwoColor": [0, 1, 0, 1], "m_Whole": )" +
                                 std::to_string(mode) + "}}";
    const auto title =
        std::dynamic_pointer_cast<engine::Node>(engine::read_asset("Tests/title.prefab", document, no_assets));
    ASSERT_TRUE(title);
    const engine::UiMesh mesh = require(engine::instantiate(*title, button.get()).get<engine::Text>()).mesh();
    // Two letters of 6 vertices each. On an empty mesh the loop below would check nothing.
    ASSERT_EQ(mesh.size(), 12u) << mode;
    // A blend from red to green is (1 - t, t, 0): no blue, and red and green add up to 1.
    for (const engine::UiVertex& vertex : mesh) {
      EXPECT_EQ(vertex.color.b, recoloured ? 0 : 1) << mode;
      EXPECT_EQ(vertex.color.r + vertex.color.g, recoloured ? 1 : 0) << mode;
    }
  }
}

TEST_F(Widgets, LabelsFollowTheTextSheet) {
  const auto sheet = std::make_shared<engine::TextAsset>();
  // Holds the awkward cases of the format: CRLF line ends, a row with a column missing, an empty
  // row, and a quoted cell with a comma and doubled quotes.
  sheet->text = "id,en,zh\r\nshort,Only\r\n\r\nDefaultString,\"Go, \"\"now\"\"\",走\r\n";
  LuaEnvManager::Global().set("sheet", to_value(sheet));
  lua(R"(
    controller, manager = node:find("label"):add(Kest.TextController), node:add(Kest.TextManager)
    label, manager.textAsset = controller.textTMP, sheet
    manager:Initial()
    manager:ReadScvFileByLanguage(0)
  )");
  run_frames(1);
  // A text set directly survives hiding and showing the node but gives way when the language
  // changes. The sheet has two languages, so number 2 raises. An unknown id leaves the label as it
  // was.
  lua(R"(
    assert(label.text == 'Go, "now"')
    controller:ChangeText("direct") node:set_active(false) node:set_active(true)
    assert(label.text == "direct")
    manager:SetLanguage(1)
    assert(label.text == "走" and not pcall(manager.SetLanguage, manager, 2))
    controller:ChangeTextID("unknown")
    assert(label.text == "走" and Kest.TextManager.textInLanguage.DefaultString == "走")
  )");
  EXPECT_EQ(log.count("找不到对应ID unknown"), 1);
}

TEST_F(Widgets, ContainersListPartsAndRelayAnimationEvents) {
  // Text_ and Image_ go with their lists of names. A name without an image makes values raise, but
  // the failure isn't remembered: filling Image_ is enough. Both lists use the name face, and the
  // text wins.
  lua(R"(
    local panel = UIManager.instance:get_uiwnd(1).node
    assert(panel:get(Kest.UIContainer).values.Login == panel:find("Login"))

    local container, label = node:add(Kest.UIContainer), node:find("label"):get(Kest.Text)
    container.Text_, container.keyText_, container.keyImage_ = { label }, { "face" }, { "face" }
    assert(not pcall(function() return container.values end))
    container.Image_ = { node:get(Kest.Image) }
    assert(container.values.face == label)

    Kest.EventMng.add_listener(Kest.OnAnimationEnd, function(...) notes = notes .. table.concat({ ... }, " ") .. ";" end)
    container:ani { clip_name = "Open", text = "end" }
    node:add(Kest.AnimatorHelper):ani { clip_name = "Open", text = "end" }
  )");
  // The container drops the (Clone) from the node's name, while AnimatorHelper keeps it.
  EXPECT_EQ(take_notes(), "Button Open end;Button(Clone) Open end;");
}

TEST_F(Widgets, LayoutPartsAndSpawnRecords) {
  lua(R"(
    local label = node:find("label")
    grid, player = label:add(Kest.GridLayout), node:add(Kest.VideoPlayer)
    local resizer = label:add(Kest.GridLayoutGroupResizer)
    resizer.elementWeighPer, resizer.elementHeightPer = 0.25, 0.5
    node:add(Kest.VideoMovieOnUGUI).clip_name = "intro.mp4"
    move = Kest.TweenDirMove.Begin(node, 0.1, Kest.Vector3.one)
    move.dir, move.speed = Kest.Vector3.up, 3
  )");
  run_frames(10);
  // The finished move offers up * 3 as its offset and leaves the node in place. Set rounds -2.5 to
  // -2. In SetToNearest the two 4s tie, so neither is strictly nearest and the third candidate,
  // 10, is taken; -3 then wins alone. A spawn number joins the instance, the group in at least two
  // digits, and 99: 12, 03, 99.
  lua(R"(
    assert(grid.cell_size == Kest.Vector2(65, 36) and player.url:find("/video/intro.mp4$"))
    assert(move.offset.y == 3 and node.local_position.y == 0)

    local anchor = Kest.AnchorPoint(0.5)
    anchor:Set(0.5, -2.5) assert(anchor.absolute == -2)
    anchor:SetToNearest(4, 4, 10) assert(anchor.relative == 1 and anchor.absolute == 10)
    anchor:SetToNearest(-3, 5, 7) assert(anchor.relative == 0 and anchor.absolute == -3)

    local spawn = node:add(Kest.EditorSpawnInfoMonster)
    spawn.monster_data = { inst_id = 12 }
    for _, case in ipairs { { 3, 120399 }, { 100, 1210099 }, { -1, 1210099 }, { 99999999, 1210099 } } do
      spawn.group_index = case[1]
      spawn:validate()
      assert(spawn.monster_data.no == case[2])
    end
  )");
  // One error each for the negative and the oversized group; both times the number from group 100
  // stays.
  EXPECT_EQ(log.take_errors("波数请大于等于0") + log.take_errors("is too large"), 2);
}

TEST_F(Widgets, ALabelTakesItsMessageAndTheDebugLineStartsAtTheRoot) {
  lua(R"(
    local label = node:find("label")
    local unit = label:add(Kest.UIPrefab_text_unit)
    assert(unit.M_Text.text == "Done")
    unit.Id = 446
    unit:Translate_m_text()
    assert(unit.M_Text.text == "Blocked")

    local root = Kest.Node.create("root")
    local child = Kest.Node.create("child", root)
    root.position, child.local_position = Kest.Vector3(1, 0, 0), Kest.Vector3(0, 2, 0)
    line = child:add(Kest.TestScript)
  )");
  run_frames(2);
  // Both ends are world positions: the root's own, and the child's (0, 2, 0) added to it.
  lua("assert(line.line_start == Kest.Vector3(1, 0, 0) and line.line_end == Kest.Vector3(1, 2, 0))");
}

TEST_F(Widgets, TheTouchBridgeDeliversOnceAndFollowsTheCamera) {
  const auto tap_the_world = [&] {
    touch(TouchPhase::Began, {5, 5});
    touch(TouchPhase::Ended, {5, 5});
    return take_notes();
  };
  lua("Bridge, b = Kest.TouchInputBridge, note 'b' Bridge.OnTouchStart:add(note 'a') Bridge.OnTouchStart:add(b)");
  EXPECT_EQ(tap_the_world(), "ab");
  lua("Bridge.OnTouchStart:remove(b)");
  EXPECT_EQ(tap_the_world(), "a");
  // Reset drops listener a as well, or the tap would still note it.
  lua("Bridge.Reset() Bridge.OnTouchUp:add(note 'u')");
  EXPECT_EQ(tap_the_world(), "u");

  ASSERT_TRUE(change_scene(2));
  const auto& cameras = engine::service<engine::GestureRecogniser>().cameras;
  ASSERT_EQ(cameras.size(), 1);
  // Null is ruled out first, since two null pointers would also be equal.
  EXPECT_TRUE(cameras.front() && cameras.front() == engine::Camera::main());
}

// Passes unless a sanitizer objects or the client stops.
TEST_F(Widgets, WildArgumentsDoNoHarm) {
  std::string calls;
  for (const char* name : {"CommonTool", "TouchInputBridge", "AnchorPoint", "UILongPress", "ButtonTransition",
                           "TextManager", "TextController", "TextGraditen", "TextOutline", "TweenDirMove",
                           "UIContainer", "LuaBehaviour", "LuaObjManager", "MessageHandler"}) {
    // Walks up the base types so that inherited methods are called too, and stops before
    // NodeComponent. A name that find_type doesn't know adds no calls.
    for (const TypeInfo* type = find_type(name); type && type->name != "NodeComponent"; type = type->base) {
      for (const Method& method : type->methods) calls += format_text("try('{0}', '{1}') ", name, method.name);
    }
  }
  // `wild` starts with nil, so its length is taken from n. try uses the added component as self,
  // or an object for AnchorPoint and LuaObjManager, and otherwise calls without self. With count
  // arguments, self included, it makes count * 40 + 1 calls: 1 for none, 241 for six, 847 per
  // method. pcall absorbs script errors.
  lua(R"(
    local dead = Kest.Node.create("dead")
    dead:destroy()
    wild = table.pack(nil, true, 0, -1, 2, math.mininteger, 2^31 - 1, -2^31, 0/0, 1/0, "", "a/\xff", {}, { {} }, note "",
                      node, dead, Kest.Vector3(0/0, 1/0, 0), Kest.Node)
    function try(class, operation)
      local made, self = pcall(node.add, node, Kest[class])
      self = made and self or class == "AnchorPoint" and Kest.AnchorPoint() or class == "LuaObjManager" and Kest[class].Instance
      for count = 0, 6 do
        for _ = 1, count * 40 + 1 do
          local arguments = { self or nil }
          for place = self and 2 or 1, count do arguments[place] = wild[math.random(wild.n)] end
          pcall(Kest[class][operation], table.unpack(arguments, 1, count))
        end
      end
    end
  )");
  run_frames(1);
  lua(calls);
  // True at the fifth check, so the client runs on for a few frames with whatever the calls left
  // behind.
  EXPECT_TRUE(run_until([frames = 5]() mutable { return --frames == 0; }));
  log.take_errors("");
}

}  // namespace
}  // namespace kest::test
