// The two components of a visual effect: the one that knows when it is over, and the one that binds it.
#pragma once

#include <cstdint>

#include "core/objects/component.h"

namespace kest {

namespace engine {
class Node;
}

class Obj;
class SfxEffect;

// Works out an effect's length from its animations and particles, and stops these looping unless the effect does.
class ComponentCheckSfxDestory : public Component {
 public:
  void init(std::int32_t id, ComponentRoot& owner) override;
  void init_ani();
  void init_particle();

  bool check_finish() const { return !loop_ && check_ani_finish() && check_particle_finish(); }
  bool check_ani_finish() const { return anim_range_ <= now() - start_time_; }
  bool check_particle_finish() const { return particle_range_ <= now() - start_time_; }
  // Moves the end by so many seconds.
  void refresh_finish_time(float time);

  static void describe(Class<ComponentCheckSfxDestory>& c);

 private:
  double now() const;

  Handle<SfxEffect> sfx_;
  bool loop_ = false;
  double start_time_ = 0;
  // Seconds after the start.
  double anim_range_ = 0;
  double particle_range_ = 0;
};

// Attaches an effect's instance to a node or to a socket, as its table row says.
class ComponentSfxBind : public Component {
 public:
  void init(std::int32_t id, ComponentRoot& owner) override;
  void bind_sfx_on_go(engine::Node& go) const;
  // The effect then finishes when the object is deleted.
  void bind_sfx_on_obj(Obj& owner);
  void unlink(bool detach);
  void delete_self() override;

  static void describe(Class<ComponentSfxBind>& c);

 private:
  Handle<SfxEffect> owner_sfx_;
  std::uint64_t owner_id_ = 0;
};

}  // namespace kest
