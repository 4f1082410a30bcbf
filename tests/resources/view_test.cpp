/*
 * Checks what the player sees of the loaded resources: tints, floating numbers and texts, the main
 * view camera, moving decorations and the interface's own render texture. The tests mostly run as
 * Lua scripts in a world, which exercises the script bindings together with the classes behind
 * them. The last one needs no world and records a single picture with a bare engine.
 */
#include "engine/input/touch.h"
#include "engine/platform/screen.h"
#include "engine/render/settings.h"
#include "resources/view/gamma_ui_fix.h"
#include "support/engine_test.h"
#include "support/world_test.h"

namespace kest::test {
namespace {

using ViewTest = WorldTest;

// Tinting twice with 0.5 must still give 0.5, so the alpha is set and not multiplied. It lands in
// the renderer's own properties, while the material keeps 1 for everything else that uses it. The
// record is held twice, by the instance and by `held`, and is destroyed by a collection only after
// both have gone.
TEST_F(ViewTest, ScriptsLoadAnInstanceAndTintItWithoutTouchingItsMaterial) {
  play(R"(
    local loader, util, path = Kest.ResourceLoader.Instance, Kest.ResourceUtil.Instance, "Assets/World/doll.prefab"
    local doll
    loader:LoadPrefab(path, function(made) doll = made end)
    wait(function() return doll end)
    local renderer = doll:get(Kest.MeshRenderer)
    for _ = 1, 2 do util:change_mat_alpha(doll, "Tint", 0.5) end
    check(renderer.properties:get_color("Tint").a == 0.5)
    check(renderer.materials[1].properties:get_color("Tint").a == 1)

    local held = Kest.AssetResource()
    loader:load_asset_block(path, Kest.Node, held)
    local record = held:get_obj()
    check(record.get_ref_count_ == 2)
    held:destroy()
    doll:destroy()
    frames(1)
    loader:frame_gc()
    check(record.is_destroyed_)
  )");
}

// Six digits are shown, while seven digits or a negative number leave the display blank. Inner
// zeros stay, and a plain 0 still shows one digit. The same object is initialised again for each
// number, so digits left over from a longer one must be hidden, which is why only active children
// are read.
TEST_F(ViewTest, AFloatingNumberShowsItsDigitsRisesAndEnds) {
  play(R"(
    local hud = Kest.ReferencePool.Acquire(Kest.HudFont)
    local function digits(number)
      hud:init(8001, Kest.Vector3(1, 0, 0), number, { 0, 0.5 })
      wait(function() return hud.Is_load_go_succ end)
      local text = ""
      for _, child in ipairs(hud.go:find("numbers").children) do
        if child.active_in_hierarchy then text = text .. child:get(Kest.SpriteRenderer).sprite.name end
      end
      return text
    end
    check(digits(210012) == "210012" and digits(1000000) == "" and digits(-1) == "")
    check(digits(1002) == "1002" and digits(0) == "0")
    frames(25)
    hud:Update()
    check(near(hud.go.position, 1, 1.5, 0))
    check(near(hud.go:find("numbers/a"):get(Kest.SpriteRenderer).color.a, 0.5))
    check(near(wait(function() hud:Update() return hud.Is_play_end end), 0.5))

    -- Its instance went back to the pool, so taking the template anew shows the number at once.
    local shown = hud.go
    Kest.HudFont.Load_go_form_pool(hud)
    check(hud.Is_load_go_succ and hud.go == shown and not hud.Is_play_end)
  )");
}

// Is_load_go_succ says only that loading is over. After a timeout it is true although `go` is nil,
// so a reader has to look at Is_load_out_time as well. The unknown id must also survive an
// Update(), with one error in all.
TEST_F(ViewTest, AFloatingNumberThatIsLateOrUnknownIsNotShown) {
  play(R"(
    local hud = Kest.HudFont()
    hud:init(7777, Kest.Vector3.zero, 1, { 0, 0 })
    hud:Update()
    Kest.HudFont.MAX_LOAD_TIME = 0.01
    hud:init(8001, Kest.Vector3.zero, 1, { 0, 0 })
    wait(function() return hud.Is_load_go_succ end)
    check(hud.Is_load_out_time and hud.go == nil)
  )");
  EXPECT_EQ(log.take_errors("no panel data 7777"), 1);
}

// The manager hands its data to a global Lua function, replaced here to catch it. A font size that
// was not given arrives as 0.
TEST_F(ViewTest, AFloatingTextReachesTheScripts) {
  play(R"(
    local shown
    function UIManager:show_hud_font(chunk) shown = chunk end
    Kest.HudFontManager.Instance:ShowHudFont(nil, 3, "Miss", Kest.Color(1, 0, 0, 1))
    check(shown.desc == "Miss" and shown.attach_point == 3 and shown.color.r == 1 and shown.font_size == 0)
  )");
}

TEST_F(ViewTest, AFingerDragsTheMainViewCameraUnlessItIsLocked) {
  ASSERT_TRUE(change_scene(8005));
  // The drag is given in pixels, so the resolution is fixed before its effect is compared with a
  // number.
  engine::Screen::set_resolution(1080, 720);
  lua("Kest.Scene.find('UGUIRoot'):set_active(false) view = Kest.Node.create('view'):add(Kest.MainViewCamera)");
  // One phase per frame, as each has to be seen by an update of its own. The finger moves 100
  // pixels to the right.
  const auto drag = [this] {
    using Phase = engine::TouchPhase;
    for (const engine::Touch touch :
         {engine::Touch{Phase::Began, {300, 300}}, {Phase::Moved, {400, 300}}, {Phase::Ended, {400, 300}}}) {
      engine::service<engine::TouchScreen>().report(touch);
      run_frames(1);
    }
    return lua("return view.node.position").as<Vector3>();
  };
  // The camera goes against the finger, so the view seems to be pulled along. The two later drags
  // expect the same position, which means no further movement.
  EXPECT_TRUE(near(drag(), {-1.517f, 0, 0}));
  lua("view.is_lock = true");
  EXPECT_TRUE(near(drag(), {-1.517f, 0, 0}));
  // Unlocked again before it is disabled, so that only `enabled` can stop this drag.
  lua("view.is_lock, view.enabled = false, false");
  EXPECT_TRUE(near(drag(), {-1.517f, 0, 0}));
}

// The frames add up: a quarter turn after 45, the top of the bobbing at 1.5 after 75, and back at
// the start after 150. The listener joins its arguments, so both their order and their number are
// checked.
TEST_F(ViewTest, DecorationsBobSpinAndAnnounceTheirEffect) {
  play(R"(
    local node, ended = Kest.Node.create("sign")
    node:add(Kest.MoveUpDown)
    node:add(Kest.Rotate)
    Kest.EventMng.add_listener(Kest.OnAnimationEnd, function(...) ended = table.concat({...}, " ") end)
    node:add(Kest.TestEvent):eff_baoxiang { clip_name = "open", text = "gold" }
    frames(45)
    check(near(node.forward, 1, 0, 0))
    frames(30)
    check(near(node.position, 0, 1.5, 0))
    frames(75)
    check(near(node.position, 0, 0, 0))
    check(ended == "name open gold")
  )");
}

TEST(GammaUIFixTest, TheInterfaceTextureLivesForOnePicture) {
  using Kind = engine::RenderCommand::Kind;
  const engine::Engine running;
  engine::RenderPipeline::current().add_feature(std::make_shared<GammaUIFix>());
  std::vector<Kind> kinds;
  for (const auto& buffer : engine::RenderPipeline::current().record({640, 480})) {
    for (const auto& command : buffer.commands) {
      kinds.push_back(command.kind);
      // A blit reads the texture and so has it as its source; the other commands have it as their
      // target.
      EXPECT_EQ(engine::Shader::property_name(command.kind == Kind::Blit ? command.source : command.target),
                "_UITexture");
    }
  }
  // Acquired first and released last within one recording, so nothing of the texture is carried
  // over to the next picture.
  EXPECT_EQ(kinds, (std::vector{Kind::Acquire, Kind::SetTarget, Kind::ClearColorAndDepth, Kind::Blit, Kind::Release}));
}

}  // namespace
}  // namespace kest::test
