// The scene components on object models, effect templates and city content.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "base/math.h"
#include "base/type_info.h"
#include "engine/component.h"

namespace kest {

namespace engine {
struct AnimationEvent;
class Renderer;
}  // namespace engine

class Obj;

template <class T>
std::vector<Handle<T>> handles_of(const std::vector<T*>& objects) {
  return {objects.begin(), objects.end()};
}

// Remembers the components that it has found on and below its node.
class BehaviourBase : public engine::Behaviour {
 public:
  using Components = std::vector<Handle<engine::Component>>;

  // Inactive ones included.
  const std::vector<Handle<engine::Renderer>>& renderers();
  void clear_renderers() { _renderers.reset(); }
  virtual void Initialize();

  // With `rec`, inactive ones too. Without `refresh`, a class's earlier answer holds whatever `rec` says now.
  const Components& get_components(const TypeInfo* type, bool rec, bool refresh);

  static void describe(Class<BehaviourBase>& c);

 private:
  std::map<const TypeInfo*, Components> comps_dict_;
  std::optional<std::vector<Handle<engine::Renderer>>> _renderers;
};

// Links a model back to its scene object. On a model's first child it also allows sockets to be found by name.
class ObjBehavior : public BehaviourBase {
 public:
  void set_owner(Handle<Obj> owner) { owner_ = std::move(owner); }
  Obj* get_owner() const { return owner_.get(); }

  // Animation events.
  void ani(const engine::AnimationEvent& event) const;
  void panel_animation_end(const engine::AnimationEvent& event) const;

  static void describe(Class<ObjBehavior>& c);

 private:
  Handle<Obj> owner_;
};

// Spins its node about the vertical axis.
class Rotate final : public engine::Behaviour {
 public:
  Vector3 angle;
  KEST_FIELDS(angle);

 private:
  void on_start() override;
  void on_update() override;
};

// Marks that only the scripts read.
class StreetObject final : public engine::Component {};

class IndustryObject final : public engine::Component {
 public:
  std::int32_t Pos_id = 0;
  KEST_FIELDS(Pos_id);

  static void describe(Class<IndustryObject>& c);
};

class BrushData final : public engine::Component {
 public:
  std::int32_t OriginX = 0, OriginY = 0, UUID = 0;
  Handle<engine::Component> gridLayout;
  bool IsSnap = false;
  KEST_FIELDS(OriginX, OriginY, UUID, gridLayout, IsSnap);
};

}  // namespace kest
