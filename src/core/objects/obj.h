// A scene object: a fighter, a running instance's scene, a building, or anything else that the game places in the
// world. It is pooled and owned by the ObjManager; everyone else holds a Handle<Obj>. Its model arrives later.
//
// To make one: acquire it, set what is known, `on_create`, give it an identity, and hand it to `ObjManager::admit`.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/objects/component_root.h"
#include "core/objects/data_components.h"
#include "core/objects/fight_entity_link.h"
#include "core/objects/obj_utils.h"

namespace kest {

namespace engine {
class Animator;
class Node;
}  // namespace engine

class ComponentLoadBase;
class ComponentMatColor;
class ComponentOBBRect;
class RunningInstanceBase;
class SfxEffect;
class XEventSystem;

class Obj : public ComponentRoot {
 public:
  using Callback = Delegate<void(Obj&)>;

  Obj();

  // Set by the creator. Except for `owner_id`, these survive into the object's next life.
  ObjType obj_type{};
  std::uint64_t owner_id = 0;
  Callback callback;  // called once the model has loaded
  Handle<RunningInstanceBase> running_instace;
  bool is_transition = false;  // a scene's load is covered by an interface transition
  Vector3 server_pos_;         // where a fighter's model is put
  float server_angle_ = 0;

  // A fighter's side of the object and its attack area, both dropped at deletion.
  Handle<IFightEntity> fight_entity;
  std::shared_ptr<ComponentOBBRect> attack_rect_com;

  // Values of the scripts, reset at deletion,
  std::int32_t group_id_ = -1, skill_id = 0, hurt_skill_id = 0;
  float shadow_sfx_sacle = 1, shadow_x_sacle = 1, shadow_y_sacle = 1;
  bool show_hurt = true;
  // and those that are not.
  std::int32_t monster_id = 0, beast_id = 0, npc_id = 0;
  bool is_invincible = false, is_refuse_select = false, is_pause_ai = false;

  KEST_FIELDS(obj_type, owner_id, callback, running_instace, is_transition, server_pos_, server_angle_, fight_entity,
              attack_rect_com, group_id_, skill_id, hurt_skill_id, shadow_sfx_sacle, shadow_x_sacle, shadow_y_sacle,
              show_hurt, monster_id, beast_id, npc_id, is_invincible, is_refuse_select, is_pause_ai);

  // Creation.
  virtual void on_create() { do_register_COM(); }
  virtual void do_register_COM();
  // The identity of an object that the client makes.
  virtual void init_from_data(std::int32_t info_id, std::int32_t camp);
  // The identity from the server's record in the receive archive, which is read whole even if the result is false.
  virtual bool unserialize();
  // Takes the unit row, the model and the camp from the properties. False, after an error in the log, if it cannot.
  bool identify_fighter();
  virtual void after_create();

  // The model.
  std::int32_t load_info_id() const { return load_info_id_; }
  void set_load_info_id(std::int32_t id);
  virtual void load_model();
  bool is_model_load_succ() const override;
  void do_load_model_succ();
  virtual void do_succ_register_COM();
  // Null until the model has loaded.
  engine::Node* get_model() const;
  engine::Node* get_transform() const { return get_model(); }
  engine::Animator* get_animator() const { return animator_.get(); }
  Vector3 get_car_head_pos() const;
  // Swaps the material at `index`, counted from 1, once the new one has loaded.
  void change_mat(bool state, std::int32_t index);

  // 0 once the object has been deleted.
  std::uint64_t get_server_id() const { return obj_com_ ? obj_com_->obj_id : 0; }

  // With `change_dir` the object faces its move, as seen in the x-y plane.
  void set_position(Vector3 pos, bool change_dir = false);
  void set_position(float x, float y, float z, bool change_dir = false) { set_position({x, y, z}, change_dir); }
  Vector3 get_postion() const { return obj_com_->get_postion(); }
  void set_angle(float angle);
  float get_angle() const { return obj_com_->get_angle(); }
  Vector3 get_forward() const { return forward_; }
  void set_rotation_xyz(Vector3 angles);
  // Scales the model's child "Actor"; `get_scale` does not follow.
  void set_scale(float x, float y, float z) const;
  Vector3 get_scale() const { return obj_com_->get_scale(); }
  void set_turn_type(std::int32_t value) { turn_type_ = value; }
  std::int32_t get_turn_type() const { return turn_type_; }

  const Handle<ComponentObj>& obj_com() const { return obj_com_; }
  const Handle<ComponentServerData>& data_COM() const { return data_COM_; }
  const Handle<ComponentLoadBase>& load_obj_com() const { return load_obj_com_; }
  const Handle<ComponentMatColor>& mat_color_com() const { return mat_color_com_; }
  // Null unless a script has put one into a free slot.
  ComponentKeyFrame* key_frame_com() const { return find_COM<ComponentKeyFrame>(); }
  // Null before `on_create` and after deletion.
  XEventSystem* event_manager() const { return event_manager_.get(); }

  // The effects that finish when the object is deleted.
  void add_bind_sfx(const SfxEffect& sfx);
  void remove_bind_sfx(const SfxEffect& sfx);
  void clear_bind_sfx();

  // For the manager's deletion pass.
  void delete_self(bool back_pool) override;

  static void describe(Class<Obj>& c);

 private:
  template <class T>
  Handle<T> place(std::int32_t slot, bool is_update = false);
  void reset_for_next_life();

  std::int32_t load_info_id_ = 0;
  Vector3 forward_ = Vector3::right;
  std::int32_t turn_type_ = 0;
  std::vector<std::uint64_t> bind_sfx_list_;
  Handle<engine::Animator> animator_;
  Handle<ComponentObj> obj_com_;
  Handle<ComponentServerData> data_COM_;
  Handle<ComponentLoadBase> load_obj_com_;
  Handle<ComponentMatColor> mat_color_com_;
  std::shared_ptr<XEventSystem> event_manager_;
};

}  // namespace kest
