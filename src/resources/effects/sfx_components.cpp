/*
 * Decides when an effect is over and ties its instance to a node or an object. The end check takes
 * the longest animation and the longest particle run as two ends, counted from its own start, and
 * both must have passed. The binding keeps the object's id and not the object, and looks it up
 * again when the link is undone.
 */
#include "resources/effects/sfx_components.h"

#include <algorithm>

#include "base/describe.h"
#include "core/objects/obj_manager.h"
#include "engine/animation/animator.h"
#include "engine/time.h"
#include "resources/effects/pel_particle_extension.h"
#include "resources/effects/sfx_effect.h"
#include "resources/models/component_load_base.h"
#include "tables/presentation_tables.h"

namespace kest {
namespace {

// The clip is shared with other users, so this animator gets a copy.
void play_once(engine::Animator& animator) {
  const auto clip = animator.clip();
  if (!clip || !clip->loop) return;
  const auto once = std::make_shared<engine::AnimationClip>(*clip);
  once->loop = false;
  // The current clip may itself be a substitute. Its entry is then changed in place, since a new
  // pair would name the substitute and not the original clip as the one to replace.
  const auto swapped = std::ranges::find(animator.overrides, clip, &engine::ClipOverride::substitute);
  if (swapped != animator.overrides.end()) {
    swapped->substitute = once;
  } else {
    animator.overrides.push_back({clip, once});
  }
}

}  // namespace

void ComponentCheckSfxDestory::init(std::int32_t id, ComponentRoot& owner) {
  // Must come before `now`, which reads the effect's `is_unscale` to choose the clock.
  sfx_ = cast<SfxEffect>(owner);
  Component::init(id, owner);
  start_time_ = now();
  // Sets `loop_`, which `init_particle` relies on, so the order matters.
  init_ani();
  init_particle();
}

void ComponentCheckSfxDestory::init_ani() {
  loop_ = sfx_->loop();
  if (loop_) return;
  anim_range_ = 0;
  for (const auto& animator : sfx_->animators()) {
    play_once(*animator);
    anim_range_ = std::max<double>(anim_range_, animator->state_length());
  }
}

void ComponentCheckSfxDestory::init_particle() {
  if (loop_) return;
  particle_range_ = 0;
  for (const auto& particles : sfx_->particle_systems()) {
    particles->loop = false;
    particle_range_ = std::max<double>(particle_range_, PelParticleExtension::emitting_length(*particles));
  }
}

// Both ends move together. `SfxEffect::update` uses this to make up for a changed playback speed,
// and a negative time brings the end nearer.
void ComponentCheckSfxDestory::refresh_finish_time(float time) {
  anim_range_ += time;
  particle_range_ += time;
}

double ComponentCheckSfxDestory::now() const {
  return sfx_->is_unscale ? engine::Time::precise_real_now() : engine::Time::precise_now();
}

void ComponentCheckSfxDestory::describe(Class<ComponentCheckSfxDestory>& c) {
  KEST_OPERATIONS(c, init_ani, init_particle, check_finish, check_ani_finish, check_particle_finish,
                  refresh_finish_time);
}

void ComponentSfxBind::init(std::int32_t id, ComponentRoot& owner) {
  owner_sfx_ = cast<SfxEffect>(owner);
  Component::init(id, owner);
}

// In the table, 1 binds the scale, but 0 binds the position and the rotation.
void ComponentSfxBind::bind_sfx_on_go(engine::Node& go) const {
  engine::Node& instance = require(owner_sfx_->go());
  const auto& row = require(owner_sfx_->row());
  instance.set_parent(&go);
  if (row.bind_scale == 1) owner_sfx_->set_scale(go.world_scale());
  if (row.bind_position == 0) instance.local_position = Vector3::zero;
  if (row.bind_rotation == 0) owner_sfx_->set_rotation(go.rotation());
}

void ComponentSfxBind::bind_sfx_on_obj(Obj& owner) {
  engine::Node& instance = require(owner_sfx_->go());
  const std::string& mount = require(owner_sfx_->row()).mount;
  owner_id_ = owner.get_server_id();
  // Without a mount name or a matching socket the instance stays where it was placed, but the
  // object still records the effect below.
  if (engine::Node* socket = mount.empty() ? nullptr : owner.load_obj_com()->get_socket_by_name(mount)) {
    instance.set_parent(socket);
    instance.local_position = Vector3::zero;
    instance.set_rotation(socket->rotation());
    // An object mirrored by a negative x scale gets a mirrored effect.
    if (owner.get_scale().x < 0) instance.local_scale.x = -instance.local_scale.x;
  }
  owner.add_bind_sfx(*owner_sfx_);
}

void ComponentSfxBind::unlink(bool detach) {
  if (!owner_sfx_) return;
  if (detach && owner_sfx_->go()) owner_sfx_->go()->set_parent(nullptr);
  // An effect bound to a plain node has no owner id, so taking it off its parent was all there was
  // to do.
  if (owner_id_ == 0) return;
  // The object may have been deleted since, in which case there is no record to remove.
  if (const auto owner = ObjManager::Instance()->get_obj(owner_id_)) owner->remove_bind_sfx(*owner_sfx_);
  owner_id_ = 0;
}

void ComponentSfxBind::delete_self() {
  // From here on `unlink` returns at its first test.
  owner_sfx_.reset();
  owner_id_ = 0;
  Component::delete_self();
}

void ComponentSfxBind::describe(Class<ComponentSfxBind>& c) {
  KEST_OPERATIONS(c, bind_sfx_on_go, bind_sfx_on_obj, unlink);
}

}  // namespace kest
