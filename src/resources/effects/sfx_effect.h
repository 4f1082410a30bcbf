// One visual effect: a pooled record that shows an instance of its table row's template, binds it, and notices when it
// has played out. Owned by the SfxEffectManager; others keep its id. Placement set before the instance has loaded is
// applied when it arrives, except for `set_rotation`.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/delegate.h"
#include "base/math.h"
#include "core/objects/component_root.h"
#include "engine/routine.h"

namespace kest {

namespace engine {
class Animator;
class Camera;
class Node;
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace setting {
struct SfxInfoRow;
}

class BehaviourBase;
class ComponentCheckSfxDestory;
class ComponentSfxBind;
class Obj;
class PooledPrefabResource;
class RunningInstanceBase;
class SfxEffect;

using sfx_effect_callback = Delegate<void(SfxEffect&)>;

class SfxEffect : public ComponentRoot {
 public:
  SfxEffect();

  std::uint64_t id = 0;
  bool is_unscale = false;  // its length is measured in real time
  float frame_count = 0;    // the frame in which it was loaded or last resumed
  KEST_FIELDS(id, is_unscale, frame_count);

  // Begins a use of the record. With an idle instance in the pool, the first callback runs inside the call.
  void init_obj_sfx(std::int32_t type_id, const sfx_effect_callback& load_succ_call_back,
                    const sfx_effect_callback& finish_call_back);
  bool is_model_load_succ() const override { return use_.loaded; }

  std::int32_t sfx_id() const { return use_.sfx_id; }
  // Empty for an id that the table lacks.
  const std::shared_ptr<const setting::SfxInfoRow>& row() const { return use_.row; }
  bool loop() const;
  bool is_line_sfx() const;
  // The instance; null until it has loaded.
  engine::Node* go() const { return use_.go.get(); }
  engine::Node* get_fx_obj() const { return go(); }
  BehaviourBase* GetBase() const { return use_.behavior_base.get(); }
  ComponentCheckSfxDestory* check_destory_com() const { return use_.check_destory_com.get(); }
  const std::vector<Handle<engine::Animator>>& animators() const { return use_.animators; }
  const std::vector<Handle<engine::ParticleSystem>>& particle_systems() const { return use_.particle_systems; }

  void set_position(Vector3 pos);
  void set_position(float x, float y, float z) { set_position({x, y, z}); }
  Vector3 get_postion() const { return use_.pos; }
  // The row's own scale comes on top.
  void set_scale(Vector3 scale);
  void set_scale(float x, float y, float z) { set_scale({x, y, z}); }
  Vector3 get_scale() const;
  // About the z axis.
  void set_angle(float angle);
  float get_angle() const { return use_.angle; }
  void set_rotation(Quaternion rotation) const;
  void set_visible(bool value);
  void update_render_visible() const;

  // What the instance is bound to when it arrives: a node, or else the row's socket on a scene object.
  void set_sfx_bind_go(Handle<engine::Node> go);
  engine::Node* get_sfx_bind_go() const { return use_.bind_go.get(); }
  void set_sfx_bind_owner(const Obj* owner);
  std::uint64_t owner_id() const { return use_.owner_id; }
  void set_running_instance(Handle<RunningInstanceBase> running_instance);
  // It was given a running instance, which may be gone by now.
  bool is_battle_sfx() const { return use_.is_battle; }
  void set_bullet_owner_id(std::uint64_t owner) { use_.bullet_owner_id = owner; }

  void restart() const;
  void pause_sfx();
  void resume_sfx();
  void clear_particle_systems() const;
  // The remaining length stretches with it.
  void play_change_speed(float speed);
  // Calls the finish callback, at most once, and has the effect deleted.
  void finish();

  void update() override;
  void start_delete_self() override;
  void delete_self(bool back_pool) override;
  void delete_model();

  static void describe(Class<SfxEffect>& c);

 protected:
  virtual void do_register_COM();
  virtual void do_load_model_succ(std::shared_ptr<PooledPrefabResource> sfx_obj);

 private:
  // Everything that the record forgets when it is deleted.
  struct Use {
    std::int32_t sfx_id = 0;
    std::shared_ptr<const setting::SfxInfoRow> row;
    sfx_effect_callback loadsuc_call_back, finish_call_back;
    Vector3 pos;
    Vector3 scale = Vector3::one;
    float angle = 0;
    float cache_speed = 1;
    bool loaded = false, is_visible = true, is_stop = false, is_battle = false;
    std::uint64_t owner_id = 0, bullet_owner_id = 0;
    Handle<engine::Node> bind_go, go;
    Handle<RunningInstanceBase> running_instance;
    Handle<engine::Camera> fx_camera, stack_camera;  // the first is stacked on the second
    std::shared_ptr<PooledPrefabResource> prefab_resource;
    Handle<BehaviourBase> behavior_base;
    Handle<ComponentCheckSfxDestory> check_destory_com;
    Handle<ComponentSfxBind> sfx_bind_com;
    std::vector<Handle<engine::Renderer>> renderers;
    std::vector<Handle<engine::ParticleSystem>> particle_systems;
    std::vector<Handle<engine::Animator>> animators;
  };

  void load_sfx();
  Routine load_sfx_async(std::shared_ptr<PooledPrefabResource> ppr);
  void stack_camera();
  void set_up_renderers();
  void do_register_com_on_load_succ();
  void place_and_bind();
  void set_animator_speed(float speed) const;
  void restore_speed();

  Use use_;
};

}  // namespace kest
