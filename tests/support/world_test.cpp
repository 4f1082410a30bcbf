/*
 * Lays a few tables and assets over the packed sample, starts the client on them and lets Lua
 * scripts drive it frame by frame. The package is written on construction, before the start. The
 * prelude runs after the start, as its globals take hold of the running systems. A played script
 * is a coroutine that is resumed once a frame until it returns.
 */
#include "support/world_test.h"

namespace kest::test {
namespace {

// The rows refer to each other by number and path, so an id or a path must change in every place
// at once. Unit doll leads to model 8001 and so to doll.prefab, whose clip of 0.5 seconds has its
// event halfway, at 0.25. The path absent.prefab has a model row and an effect row but no file in
// this list. Effects 8001 and 8002 share spark.prefab and differ only in their rows.
SourceFiles world_files() {
  // A path that the sample also has would replace the sample's file, not add to it. The FxInfo
  // lists name children of their own prefab, as "@./Rich" names Rich, so the two must be renamed
  // together.
  return {
      {"tables/model_info/world.json", R"({
        "8001": {"Id": 8001, "Path": "Assets/World/doll.prefab", "Scale": 2, "HurtColor": ["1", "0", "0", "0"]},
        "8002": {"Id": 8002, "Path": "Assets/World/bare.prefab"},
        "8003": {"Id": 8003, "Path": "Assets/World/absent.prefab"},
        "8004": {"Id": 8004, "Path": "Assets/World/foggy.prefab"}})"},
      {"tables/unit/world.json", R"({"doll": {"Id": "doll", "Model": 8001}})"},
      {"tables/scene_info/world.json", R"({
        "8002": {"id": 8002, "scenePrefab": 8002},
        "8003": {"id": 8003, "scenePrefab": 8003},
        "8004": {"id": 8004, "scenePrefab": 8004, "sceneMusic": 3},
        "8005": {"id": 8005, "name": "field", "sceneType": 3, "Path": "Assets/World/field.scene"},
        "8006": {"id": 8006, "name": "login", "sceneType": 3, "Path": "Assets/Big_art/Scene/Login/login.scene"}})"},
      {"tables/sfx_info/world.json", R"({
        "8001": {"Id": 8001, "name": "Spark", "path": "Assets/World/spark.prefab", "mount": "hand", "sorting_layer": 1},
        "8002": {"Id": 8002, "name": "Glow", "path": "Assets/World/spark.prefab", "loop": 1, "local_scale": 3,
                 "local_offset": [0, 1, 0], "add_camera_stack": true},
        "8003": {"Id": 8003, "name": "Steady", "path": "Assets/World/swing.prefab", "close_frame_play": true,
                 "add_camera_stack": true},
        "8004": {"Id": 8004, "name": "Absent", "path": "Assets/World/absent.prefab"},
        "8005": {"Id": 8005, "name": "Parts", "path": "Assets/World/parts.prefab", "loop": 1}})"},
      {"tables/audio_info/world.json", R"({
        "8001": {"id": 8001, "path_": "/MUSIC/lost", "using_": 1},
        "8002": {"id": 8002, "path_": "UI/click", "audio_bank_": "UI", "using_": 0}})"},
      {"tables/UIPanelData/world.json", R"({"8001": {"Id": 8001, "Path": "Assets/World/number.prefab"}})"},
      {"Assets/Big_art/Effect/other_Material/Map_SC_01.mat", R"({"class": "Material"})"},
      {"Assets/Big_art/Effect/other_Material/Map_SC_02.mat", R"({"class": "Material"})"},
      {"Assets/World/bare.prefab", "{}"},
      {"Assets/World/doll.prefab", R"({
        "MeshRenderer": {"materials": ["@Assets/Big_art/Material/plain.mat", "@Assets/Big_art/Material/plain.mat"]},
        "children": {"Actor": {
          "ObjBehavior": {},
          "Animator": {"controller": {"class": "AnimatorController", "clips": [{"class": "AnimationClip",
            "name": "wave", "length": 0.5, "loop": true, "events": [{"time": 0.25, "function": "ani", "text": "hit"}]}]}},
          "children": {"Hand": {"position": [0, 1, 0]}, "Blob": {"ShadowController": {}}}}}})"},
      {"Assets/World/foggy.prefab", R"({
        "template": "Assets/Big_art/Scene/Plaza/plaza.prefab",
        "ScenePrefab": {"render_setting_config": {"fog": true}}})"},
      {"Assets/World/field.scene", R"({"Field": {
        "ScenePrefab": {}, "children": {"SceneRoot": {"children": {"Global Volume": {"Volume": {}}}}}}})"},
      {"Assets/World/spark.prefab", R"({
        "ParticleSystem": {"start_delay": [0.5], "duration": 2, "start_lifetime": [1], "loop": true},
        "ParticleRenderer": {"materials": ["@Assets/Big_art/Material/glow.mat"]},
        "FxInfo": {"lod_ex": ["@./Never"], "lod2": ["@./Rich"], "lod3_active": ["@./Cheap"]},
        "children": {"Camera": {"Camera": {"is_main": false}}, "Never": {}, "Rich": {}, "Cheap": {"active": false}}})"},
      {"Assets/World/parts.prefab", R"({
        "FxInfo": {"lod_ex": ["@./ex"], "lod1": ["@./1"], "lod2": ["@./2"], "lod3": ["@./3"],
                   "lod2_active": ["@./2a"], "lod3_active": ["@./3a"]},
        "children": {"ex": {}, "1": {}, "2": {}, "3": {}, "2a": {"active": false}, "3a": {"active": false}}})"},
      {"Assets/World/swing.prefab", R"({"Animator": {"controller": {"class": "AnimatorController",
        "clips": [{"class": "AnimationClip", "name": "swing", "length": 1, "loop": true}]}}})"},
      {"Assets/World/digit.prefab", R"({"SpriteRenderer": {}})"},
      {"Assets/World/number.prefab", R"({
        "AnimateTextBehavior": {"time": 1, "path_y": {"keys": [[0, 0], [1, 2]]}, "alpha": {"keys": [[0, 1], [1, 0]]},
          "scale": {"keys": [[0, 1]]},
          "sprites": [{"class": "Sprite", "name": "0"}, {"class": "Sprite", "name": "1"}, {"class": "Sprite", "name": "2"}]},
        "children": {"numbers": {"children": {
          "a": {"template": "Assets/World/digit.prefab"}, "b": {"template": "Assets/World/digit.prefab"},
          "c": {"template": "Assets/World/digit.prefab"}, "d": {"template": "Assets/World/digit.prefab"},
          "e": {"template": "Assets/World/digit.prefab"}, "f": {"template": "Assets/World/digit.prefab"}}}}})"},
  };
}

// frames, wait and spawn yield, so they need the coroutine that play makes. wait tests its
// condition before it yields, so one that already holds costs no frame, and it raises an error
// after 1000 tries. near returns a result and a reason, which fit the two parameters of check:
// check(near(1.02, 1)) passes, as 0.02 is below 0.05, while near(1.1, 1) fails with "1.1 is not
// 1". Level 2 in error names the caller's line rather than the helper's.
constexpr std::string_view kPrelude = R"(
  objects, instances = Kest.ObjManager.Instance, Kest.RunningInstanceManager.Instance
  effects, audio = Kest.SfxEffectManager.Instance, Kest.AudioManager.Instance
  function frames(count) for _ = 1, count do coroutine.yield() end end
  -- Gives the game time that it took.
  function wait(condition)
    local since = Kest.Time.now
    for _ = 1, 1000 do
      if condition() then return Kest.Time.now - since end
      frames(1)
    end
    error("waited in vain", 2)
  end
  function near(value, x, y, z)
    local function close(a, b) return math.abs(a - b) < 0.05 end
    if not y then return close(value, x), value .. " is not " .. x end
    return close(value.x, x) and close(value.y, y) and close(value.z, z), tostring(value) .. " is elsewhere"
  end
  function spawn(model_id)
    local obj = objects:create_client_obj(model_id)
    wait(function() return obj:is_model_load_succ() end)
    return obj
  end
  function check(holds, why) if not holds then error(why or "check failed", 2) end end
)";

}  // namespace

// The folder exists by the time that options takes its path, as members are built before this body
// runs.
WorldTest::WorldTest() : content_(world_files(), PackedContent::kOverSample) { options.package = content_.folder(); }

void WorldTest::start_world() {
  start();
  lua(kPrelude);
}

// The script begins on the wrapper's first line, so line numbers in its errors are its own. The
// line break before the final return ends any comment on the script's last line. A bare yield
// gives nil, which asks for one more frame: frames(3) runs three. The final true ends the loop, so
// a script must neither yield a value nor return early without one, as the next call would resume
// a finished coroutine.
void WorldTest::play(std::string_view script) {
  lua("resume = coroutine.wrap(function() " + std::string(script) + "\nreturn true end)");
  while (lua("return resume()").is_nil()) run_frames(1);
}

}  // namespace kest::test
