// Shows a scene object: loads the template of its row in the model table, or takes it from the pool, and places it.
// A fighter's or a scene's model never arrives in the frame in which it was asked for.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/routine.h"
#include "resources/models/component_load_base.h"

namespace kest {

class Obj;
class PooledPrefabResource;

class ComponentLoadObj : public ComponentLoadBase {
 public:
  void init(std::int32_t id, ComponentRoot& owner) override;

  using ComponentLoadBase::set_position;
  void set_position(Vector3 pos) override;
  void set_angle(float angle) override { set_rotation_xyz(vct_angle_.with_y(angle)); }
  void set_rotation_xyz(Vector3 angles) override;
  void set_scale(float x, float y, float z) override;
  void set_visible(bool /*value*/) override {}
  void set_renderers_and_colliders_enable(bool /*value*/) {}

  void load_model() override;
  bool is_model_load_succ() const override { return is_loaded_; }
  engine::Node* get_model() const override { return model_.get(); }
  engine::Node* get_socket_by_name(const std::string& socket_name) override;

  // The model goes back to its pool.
  void delete_model();
  void delete_self() override;

  static void describe(Class<ComponentLoadObj>& c);

 protected:
  virtual void do_load_model_succ(std::shared_ptr<PooledPrefabResource> prefab_resource);

 private:
  Routine load_async_obj(std::string path, std::int32_t model_id);
  engine::Node& find_socket(const engine::Node& root, std::string_view socket_name) const;

  std::shared_ptr<PooledPrefabResource> prefab_resource_;
  Handle<engine::Node> model_;
  Handle<Obj> com_owner_;
  Vector3 pos_;
  Vector3 scale_ = Vector3::one;
  Vector3 vct_angle_;
  bool is_loaded_ = false;
  std::map<std::string, Handle<engine::Node>> socket_cache_dict_;
};

}  // namespace kest
