/*
 * Runs a visual effect from its table row to its return to the pool. `init_obj_sfx` takes the
 * instance from the pool or waits for it to load, and `do_load_model_succ` then starts it, adds
 * the end check, places it and reports success. Setters called earlier just record their values in
 * `use_`, and `place_and_bind` applies them. `update` watches for the end; `finish` tells the
 * caller and hands the effect to the manager for deletion at the end of the frame. `delete_self`
 * then clears `use_` for the next user.
 */
#include "resources/effects/sfx_effect.h"

#include <algorithm>

#include "base/describe.h"
#include "core/const.h"
#include "core/global.h"
#include "core/instances/running_instance_base.h"
#include "core/kest_log.h"
#include "core/objects/behaviours.h"
#include "core/objects/obj_manager.h"
#include "core/scene_manager.h"
#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/console.h"
#include "engine/render/particle_system.h"
#include "engine/render/volume.h"
#include "engine/time.h"
#include "resources/effects/sfx_components.h"
#include "resources/effects/sfx_effect_manager.h"
#include "resources/effects/sorting_order.h"
#include "resources/resource_loader.h"
#include "tables/presentation_tables.h"

namespace kest {
namespace {

constexpr std::size_t kSlotCount = 4;
constexpr std::int32_t kEndCheckSlot = 0, kBindSlot = 2;

// Codes other than 1 and 2 fall back to the ordinary effect layer.
const char* sorting_layer_name(std::int32_t code) {
  if (code == 1) return Const::SORTING_LAYER_EFFECT_LOW;
  return code == 2 ? Const::SORTING_LAYER_NEAR_BACKGROUND : Const::SORTING_LAYER_EFFECT;
}

engine::Camera* camera_on(const engine::Node* node) { return node ? node->get<engine::Camera>() : nullptr; }

}  // namespace

SfxEffect::SfxEffect() : ComponentRoot(kSlotCount) {}

bool SfxEffect::loop() const { return use_.row && use_.row->loop == 1; }

bool SfxEffect::is_line_sfx() const { return use_.row && use_.row->is_line_sfx == 1; }

void SfxEffect::init_obj_sfx(std::int32_t type_id, const sfx_effect_callback& load_succ_call_back,
                             const sfx_effect_callback& finish_call_back) {
  id = ObjUtils::gen_client_sfx_id();
  use_.sfx_id = type_id;
  use_.row = setting::sfx_info::pkg[type_id];
  // For an unknown id the callbacks are not stored yet, so neither is called, and nothing is
  // loaded.
  if (!use_.row) {
    KestLog::err_format("not sfx data !!!!!!!!!!!!!!!!! {0}", type_id);
    return;
  }
  use_.loadsuc_call_back = load_succ_call_back;
  use_.finish_call_back = finish_call_back;
  // The binding must exist before `load_sfx`, which can go straight on to `place_and_bind`.
  do_register_COM();
  load_sfx();
}

void SfxEffect::do_register_COM() {
  const auto binding = ReferencePool::Acquire<ComponentSfxBind>();
  register_COM(kBindSlot, binding, false, false);
  use_.sfx_bind_com = binding;
}

// Waits for the instance, because the end check measures its animators and particle systems when
// it is set up.
void SfxEffect::do_register_com_on_load_succ() {
  const auto end_check = ReferencePool::Acquire<ComponentCheckSfxDestory>();
  register_COM(kEndCheckSlot, end_check, false, false);
  use_.check_destory_com = end_check;
}

void SfxEffect::load_sfx() {
  auto instance = std::make_shared<PooledPrefabResource>();
  // If the pool has an instance, everything runs within this call, so the success callback can
  // come before `init_obj_sfx` returns.
  if (ResourceLoader::Instance()->load_prefab_from_pool_without_enumerator(use_.row->path, *instance,
                                                                           ResourcePoolType::SFX, use_.sfx_id)) {
    do_load_model_succ(std::move(instance));
  } else {
    Global::StartCoroutine(load_sfx_async(std::move(instance)));
  }
}

Routine SfxEffect::load_sfx_async(std::shared_ptr<PooledPrefabResource> ppr) {
  // The effect may be deleted during the load, which also resets `use_`. What is needed after the
  // wait is therefore held in locals.
  const Handle<SfxEffect> self(this);
  const Handle<engine::Node> target = use_.bind_go;
  const bool had_target = static_cast<bool>(target);
  const std::int32_t type_id = use_.sfx_id;
  co_await ResourceLoader::Instance()->load_prefab_from_pool(use_.row->path, ppr, ResourcePoolType::SFX, type_id);

  // `had_target` tells a target that was destroyed during the load from one that was never set.
  // Only the first ends the effect.
  if (had_target && !target) {
    KestLog::log_warning_format("[SfxEffect](load_sfx) parent had been destroy: {0}", type_id);
    if (self) finish();
    ppr->destroy();
  } else if (!ppr->go_) {
    KestLog::err_format("[SfxEffect](load_sfx) gameobject is null! sfx id: {0}", type_id);
  } else if (!self || is_leaving()) {
    // The effect went away while its instance was loading, so the instance goes back to the pool
    // unused.
    ppr->recycle();
  } else {
    do_load_model_succ(ppr);
  }
}

void SfxEffect::do_load_model_succ(std::shared_ptr<PooledPrefabResource> sfx_obj) {
  // The node is taken before the next line moves the resource away. `use_.prefab_resource` then
  // keeps the instance until `delete_model`.
  engine::Node& instance = *sfx_obj->go_;
  use_.prefab_resource = std::move(sfx_obj);
  use_.loaded = true;
  use_.go = instance;
  frame_count = static_cast<float>(engine::Time::frame());
  use_.behavior_base = instance.get_or_add<BehaviourBase>();
  if (use_.row->add_camera_stack) stack_camera();

  use_.animators = handles_of(instance.all_in_children<engine::Animator>(true));
  // Root motion would let a clip move the instance away from where the effect puts it.
  for (const auto& animator : use_.animators) animator->root_motion = false;
  use_.particle_systems = handles_of(instance.all_in_children<engine::ParticleSystem>(true));
  set_up_renderers();
  // An effect paused during the load does not start here; `resume_sfx` restarts it.
  if (!use_.is_stop) restart();
  do_register_com_on_load_succ();

  // Whatever goes wrong from here on, the manager must get the effect, so that it is deleted in the end.
  engine::guarded([this] { place_and_bind(); });
  // Guarded separately, so that the callback runs even if the placing failed.
  if (use_.loadsuc_call_back) engine::guarded([this] { use_.loadsuc_call_back(*this); });
}

void SfxEffect::stack_camera() {
  use_.fx_camera = camera_on(use_.go->find("Camera"));
  // Both cameras are remembered, so that `delete_self` can undo the stacking.
  use_.stack_camera = camera_on(SceneManager::Instance()->camera_root());
  if (use_.fx_camera && use_.stack_camera) use_.stack_camera->add_to_stack(*use_.fx_camera);
}

void SfxEffect::set_up_renderers() {
  use_.renderers = handles_of(use_.go->all_in_children<engine::Renderer>(true));
  bool has_material = false;
  for (const auto& renderer : use_.renderers) {
    if (!renderer->material()) continue;
    has_material = true;
    // The row's layer applies to free effects; one bound to a node keeps the layers of its prefab.
    if (!use_.bind_go) renderer->sorting_layer = sorting_layer_name(use_.row->sorting_layer);
    correct_sorting_order(*renderer);
  }
  if (!has_material || !SceneManager::in_battle_field()) return;
  for (const auto& particles : use_.particle_systems) {
    // The limit only lowers a count: a system that is already below it keeps its own.
    particles->max_particles = std::min(particles->max_particles, Const::LIMIT_MAXPARTICE_COUNT);
  }
}

void SfxEffect::place_and_bind() {
  // The free placement comes first, because the binding below may replace parts of it.
  set_position(use_.pos);
  set_scale(use_.scale);
  set_angle(use_.angle);
  update_render_visible();

  // A node to bind to takes precedence over an owner.
  if (use_.sfx_bind_com && use_.bind_go) {
    use_.sfx_bind_com->bind_sfx_on_go(*use_.bind_go);
  } else if (const auto owner = ObjManager::Instance()->get_obj(use_.owner_id); owner && use_.sfx_bind_com) {
    use_.sfx_bind_com->bind_sfx_on_obj(*owner);
  }
  // Applied last, because it is relative to the parent that the binding has just set. A list
  // without exactly three numbers is ignored.
  if (const auto& offset = use_.row->local_offset; offset.size() == 3) {
    use_.go->local_position = {offset[0], offset[1], offset[2]};
  }

  // On its instance's layer, the effect's post-processing reaches only that instance's camera.
  engine::Node* volume = use_.running_instance ? use_.go->find("donghua_01") : nullptr;
  if (volume && volume->get<engine::Volume>()) use_.running_instance->move_to_own_layer(*volume);
}

void SfxEffect::set_position(Vector3 pos) {
  use_.pos = pos;
  if (use_.go) use_.go->set_position(pos);
}

void SfxEffect::set_scale(Vector3 scale) {
  // Keeps the scale as asked for, without the row's factor. With a scale of 2 and a row factor of
  // 1.5, `get_scale` gives 3; a factor of 0 or less leaves 2.
  use_.scale = scale;
  if (use_.go) use_.go->local_scale = get_scale();
}

Vector3 SfxEffect::get_scale() const {
  return use_.row && use_.row->local_scale > 0 ? use_.scale * use_.row->local_scale : use_.scale;
}

void SfxEffect::set_angle(float angle) {
  use_.angle = angle;
  set_rotation(Quaternion::euler(0, 0, angle));
}

void SfxEffect::set_rotation(Quaternion rotation) const {
  if (use_.go) use_.go->set_rotation(rotation);
}

void SfxEffect::set_visible(bool value) {
  // Remembered because there may be no renderers yet; `place_and_bind` applies it after the load.
  use_.is_visible = value;
  update_render_visible();
}

void SfxEffect::update_render_visible() const {
  for (const auto& renderer : use_.renderers) {
    if (renderer) renderer->set_enabled(use_.is_visible);
  }
}

void SfxEffect::set_sfx_bind_go(Handle<engine::Node> go) { use_.bind_go = std::move(go); }

void SfxEffect::set_sfx_bind_owner(const Obj* owner) {
  if (owner) use_.owner_id = owner->get_server_id();
}

void SfxEffect::set_running_instance(Handle<RunningInstanceBase> running_instance) {
  // Read before the handle is moved from on the next line.
  use_.is_battle = static_cast<bool>(running_instance);
  use_.running_instance = std::move(running_instance);
}

void SfxEffect::restart() const {
  clear_particle_systems();
  for (const auto& particles : use_.particle_systems) {
    if (particles) particles->play();
  }
  for (const auto& animator : use_.animators) {
    if (animator && animator->is_live()) animator->replay();
  }
}

void SfxEffect::pause_sfx() {
  // A second pause changes nothing, and likewise `resume_sfx` acts only on a paused effect.
  if (std::exchange(use_.is_stop, true)) return;
  clear_particle_systems();
  set_animator_speed(0);
}

void SfxEffect::resume_sfx() {
  if (!std::exchange(use_.is_stop, false)) return;
  frame_count = static_cast<float>(engine::Time::frame());
  restart();
  set_animator_speed(1);
}

void SfxEffect::clear_particle_systems() const {
  for (const auto& particles : use_.particle_systems) {
    if (!particles) continue;
    particles->stop();
    particles->clear();
  }
}

void SfxEffect::play_change_speed(float speed) {
  // A row with `close_frame_play` opts out of speed changes, so `cache_speed` keeps its value as
  // well.
  if (!use_.row || use_.row->close_frame_play) return;
  for (const auto& particles : use_.particle_systems) {
    if (particles) particles->simulation_speed = speed;
  }
  set_animator_speed(speed);
  use_.cache_speed = speed;
}

void SfxEffect::set_animator_speed(float speed) const {
  for (const auto& animator : use_.animators) {
    if (animator && animator->is_live()) animator->speed = speed;
  }
}

// The instance is pooled too, and its next user must not inherit a slow motion or a pause.
void SfxEffect::restore_speed() {
  // Worked out first, because `play_change_speed` resets `cache_speed`. A pause has to be tested
  // too, as it sets the animators to 0 without touching `cache_speed`.
  const bool animators_changed = use_.is_stop || use_.cache_speed != 1;
  if (use_.cache_speed != 1) play_change_speed(1);
  // `set_animator_speed` passes over animators that are not live, so this loop reaches those as
  // well.
  for (const auto& animator : use_.animators) {
    if (animator && animators_changed) animator->speed = 1;
  }
}

void SfxEffect::update() {
  if (use_.check_destory_com) {
    const float frame_time = is_unscale ? engine::Time::real_delta() : engine::Time::delta();
    // The end is measured on a clock that ignores the playback speed. At speed 0.5 a frame of 0.02
    // s plays only 0.01 s of the effect, so the end moves back by 0.01; at speed 2 it comes 0.02
    // nearer, and at speed 1 it stays.
    use_.check_destory_com->refresh_finish_time(frame_time * (1 - use_.cache_speed));
    if (use_.check_destory_com->check_finish()) {
      finish();
      return;
    }
  }
  ComponentRoot::update();
}

void SfxEffect::finish() {
  const Handle<SfxEffect> self(this);
  // The exchange makes the callback run once, even if `finish` is called again. The callback may
  // delete the effect, so the handle is tested before `this` is used again.
  if (const auto on_finish = std::exchange(use_.finish_call_back, nullptr)) engine::guarded([&] { on_finish(*this); });
  if (self) SfxEffectManager::Instance()->add_to_frame_end_delete(*this);
}

void SfxEffect::start_delete_self() {
  ComponentRoot::start_delete_self();
  // Takes the instance off its parent and the effect off its owner while the binding still knows
  // the effect.
  if (const auto binding = std::exchange(use_.sfx_bind_com, nullptr)) binding->unlink(true);
}

void SfxEffect::delete_self(bool back_pool) {
  // These steps use the particle, animator and camera handles, so they must come before
  // `delete_model` and the reset of `use_`.
  clear_particle_systems();
  restore_speed();
  if (use_.fx_camera && use_.stack_camera) use_.stack_camera->remove_from_stack(*use_.fx_camera);
  delete_model();
  use_ = {};
  frame_count = 0;
  ComponentRoot::delete_self(back_pool);
}

void SfxEffect::delete_model() {
  use_.behavior_base.reset();
  use_.go.reset();
  use_.renderers.clear();
  use_.particle_systems.clear();
  use_.animators.clear();
  // The exchange empties the field, so a second call cannot recycle the same instance again.
  if (const auto instance = std::exchange(use_.prefab_resource, nullptr)) instance->recycle();
}

void SfxEffect::describe(Class<SfxEffect>& c) {
  KEST_GETTERS(c, sfx_id, owner_id, go, loop, is_line_sfx, check_destory_com, animators, particle_systems);
  // Every animation of this engine is an animator.
  c.property("animations", [](const SfxEffect&) { return Value(ValueList()); });
  KEST_OPERATIONS(c, get_fx_obj, GetBase, get_postion, get_scale, set_angle, get_angle, set_rotation, set_visible,
                  update_render_visible, set_sfx_bind_go, get_sfx_bind_go, set_sfx_bind_owner, set_running_instance,
                  set_bullet_owner_id, restart, pause_sfx, resume_sfx, clear_particle_systems, play_change_speed,
                  finish, delete_model, do_register_com_on_load_succ);
  c.operation("set_position", overload<Vector3>(&SfxEffect::set_position));
  c.operation("set_position", overload<float, float, float>(&SfxEffect::set_position));
  c.operation("set_scale", overload<Vector3>(&SfxEffect::set_scale));
  c.operation("set_scale", overload<float, float, float>(&SfxEffect::set_scale));
}

}  // namespace kest
