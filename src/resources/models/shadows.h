// Two simple ways to give a model a shadow.
#pragma once

#include <memory>
#include <string>

#include "core/objects/component.h"
#include "engine/node.h"

namespace kest {

class Obj;
class PooledPrefabResource;

// A scene object's separate shadow template. It follows the object only when it is refreshed.
class ComponentShadow : public Component {
 public:
  void init(std::int32_t id, ComponentRoot& owner) override;
  // An empty path does nothing.
  void load_shadow(const std::string& path);
  void refresh_shadow() const;
  // The shadow goes back to its pool.
  void delete_model();
  void delete_self() override;

  static void describe(Class<ComponentShadow>& c);

 private:
  Routine load_shadow_asyn(std::string path);
  void do_load_model_succ(std::shared_ptr<PooledPrefabResource> prefab_resource);

  Handle<Obj> logic_obj;
  std::shared_ptr<PooledPrefabResource> prefab_resource_;
  Handle<engine::Node> shadow_;
};

// On a shadow inside a model: keeps it flat on the ground below its parent.
class ShadowController final : public engine::Behaviour {
 public:
  void RenewPosition() const;

  static void describe(Class<ShadowController>& c);

 private:
  void on_create() override { RenewPosition(); }
  void on_late_update() override { RenewPosition(); }
};

}  // namespace kest
