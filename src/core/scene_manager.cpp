/*
 * Runs a scene change as a coroutine and keeps handles to a few objects of the current scene.
 * change_scene starts change_scene_co, which waits for a running load, switches the id, name and
 * type together, and awaits load_scene. That one has before_change_scene clear out the old scene
 * before the loader is called; after_change_scene then announces the new scene and opens its first
 * panel. The object queries search the scene's roots on demand and remember what they find.
 */
#include "core/scene_manager.h"

#include "base/describe.h"
#include "base/scope_exit.h"
#include "battle/hosts/attribute_buffer.h"
#include "core/events/event_mng.h"
#include "core/global.h"
#include "core/instances/scene_prefab.h"
#include "core/kest_log.h"
#include "core/objects/obj_manager.h"
#include "core/pools/reference_pool.h"
#include "engine/camera/camera_path.h"
#include "engine/console.h"
#include "engine/render/settings.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "host/lua/lua_ui_manager.h"
#include "resources/audio/audio_manager.h"
#include "resources/effects/sfx_effect_manager.h"
#include "resources/quality/lod_manager.h"
#include "resources/resource_loader.h"
#include "tables/presentation_tables.h"

namespace kest {
namespace {

using engine::guarded;
using engine::Scene;
using Panel = setting::UIPanelData::UI_PANEL;

// Calls a system, if it exists. Its error is logged and does not hold up the change.
template <class System, class Method, class... Args>
void tell(Method method, const Args&... args) {
  guarded([&] {
    if (const auto system = System::Instance()) std::invoke(method, *system, args...);
  });
}

void open_panel(Panel panel) { tell<LuaUIManager>(&LuaUIManager::open_ui, static_cast<int>(panel), Value()); }

}  // namespace

void SceneManager::change_scene(int id) {
  // Stands before the early return, so that the UI manager hears of a request for the main scene
  // even if that scene is already current.
  if (id == Const::MAIN_SCENE_ID) tell<LuaUIManager>(&LuaUIManager::stay_transition);
  if (id == current_scene_id_) return;
  KestLog::log("[SceneManager](change_scene)" + std::to_string(id));
  Global::StartCoroutine(change_scene_co(id));
}

Routine SceneManager::change_scene_co(int id) {
  while (is_changing_scene_) co_await end_of_frame();
  // Looked up before any field is touched, so an unknown id leaves the current scene as it is.
  const auto row = setting::scene_info::pkg[id];
  if (!row) {
    KestLog::err_format("change_scene_co has no scene data {0}", id);
    co_return;
  }
  // Going from scene 3 to 5 leaves last 3 and current 5. On the first change last is -1, the
  // initial current id.
  last_scene_id_ = std::exchange(current_scene_id_, id);
  current_scene_name_ = row->name;
  current_scene_type_ = row->sceneType;
  co_await load_scene();
  after_change_scene();
  tell<AudioManager>(&AudioManager::play_scene_music, row->sceneMusic);
}

Routine SceneManager::load_scene() {
  const std::int64_t first_frame = engine::Time::frame();
  is_changing_scene_ = true;
  // Runs however the coroutine ends. If the flag stayed set, every later change would wait in
  // change_scene_co for ever.
  const ScopeExit loaded([this] { is_changing_scene_ = false; });
  before_change_scene();
  try {
    co_await ResourceLoader::Instance()->load_scene(current_scene_id_);
  } catch (const std::exception& failure) {
    engine::Console::exception(failure);
  }
  KestLog::log_format("[SceneManager] {0} frames for the scene {1}", engine::Time::frame() - first_frame,
                      current_scene_name_);
}

// Listeners and systems are told first, so that records they release on the way are idle by the
// time ClearAll drops the idle ones.
void SceneManager::before_change_scene() {
  camera_root_.reset();
  smooth_path_.reset();
  guarded([this] { EventMng::dispatch<BeforeChangeScene>(current_scene_id_, last_scene_id_); });
  tell<ObjManager>(&ObjManager::before_change_scene);
  tell<SfxEffectManager>(&SfxEffectManager::before_change_scene);
  tell<LodManager>(&LodManager::before_change_scene);
  ReferencePool::ClearAll();
  tell<ResourceLoader>(&ResourceLoader::clear_pool_cache);
}

void SceneManager::after_change_scene() {
  tell<LodManager>(&LodManager::after_change_scene);
  guarded([this] { EventMng::dispatch<AfterChangeScene>(current_scene_id_, last_scene_id_); });
  // Judged by the type that change_scene_co stored before the load, so a failed load opens the
  // panel too.
  if (in_main_city()) {
    open_panel(Panel::MainViewPanel);
  } else if (in_login_scene()) {
    KestLog::log_format("open_ui====>SignIn");
    open_panel(Panel::SignIn);
  }
  engine::RenderSettings::current().refresh_environment();
}

ScenePrefab* SceneManager::scene_prefab() {
  // While the engine's scene is not yet the one being entered, its roots are not searched and only
  // the remembered handle is returned.
  if (Scene::current().name != current_scene_name_) return scene_prefab_.get();
  for (const auto& root : Scene::current().roots()) {
    if (!scene_prefab_ && !root->survives_scene_load) scene_prefab_ = root->get<ScenePrefab>();
  }
  return scene_prefab_.get();
}

engine::CameraPath* SceneManager::smooth_path() {
  // The call to scene_prefab also fills scene_prefab_, which the assignment then reads.
  if (!smooth_path_ && scene_prefab()) smooth_path_ = scene_prefab_->node().get_in_children<engine::CameraPath>();
  return smooth_path_.get();
}

// The first root that matches is kept until before_change_scene resets it.
engine::Node* SceneManager::camera_root() {
  for (const auto& root : Scene::current().roots()) {
    // The whole text is the root's name; it is no path.
    if (!camera_root_ && !scene_prefab_ && root->name == "SceneRoot/MainCamera") camera_root_ = root;
  }
  return camera_root_.get();
}

void SceneManager::describe(Class<SceneManager>& c) {
  KEST_MEMBERS(c, BOTTOM_HEAVEN_POS, attribute_buffer);
  KEST_OPERATIONS(c, change_scene, change_scene_co, get_current_scene_id);
  KEST_GETTERS(c, in_main_city, in_login_scene, in_battle_field, in_map_scene, scene_prefab, smooth_path, camera_root);
}

}  // namespace kest
