/*
 * Assembles a pooled scene object from components in fixed slots, gives it an identity and drives
 * it from model load to deletion. The identity comes from the client's counter or from a server
 * record, whose properties then decide unit, model and camp. Position and angle are written to
 * both the data component and the model component, so the two agree. Once the model is there, the
 * remaining setup runs and the creator's callback comes last. Deletion hands everything back and
 * resets the members for the next use.
 */
#include "core/objects/obj.h"

#include <algorithm>

#include "base/describe.h"
#include "core/const.h"
#include "core/events/event_mng.h"
#include "core/events/events.h"
#include "core/events/x_event_system.h"
#include "core/geometry/obb_rect.h"
#include "core/global.h"
#include "core/instances/running_instance_manager.h"
#include "core/kest_log.h"
#include "core/objects/obj_manager.h"
#include "engine/animation/animator.h"
#include "engine/console.h"
#include "engine/render/renderer.h"
#include "net/mirelnet.h"
#include "net/rts_msg.h"
#include "resources/effects/sfx_effect_manager.h"
#include "resources/models/component_load_obj.h"
#include "resources/models/component_mat_color.h"
#include "resources/models/shadows.h"
#include "resources/resource_loader.h"
#include "tables/fight_tables.h"
#include "tables/presentation_tables.h"

namespace kest {
namespace {

constexpr std::size_t kSlotCount = 14;
// The highest slot is 13, so the 14 slots just hold it; the numbers not named here stay free for
// other components.
constexpr std::int32_t kIdentitySlot = 0, kModelSlot = 2, kHurtFlashSlot = 11, kServerDataSlot = 13;

// Indices 1 and 2 have their own pairs and every other index gets the last pair: true with 2 gives
// "Map_SC_01", false with 3 gives "Map_DC_02".
std::string material_path(bool state, std::int32_t index) {
  const char* name = index == 1   ? (state ? "Map_SJ_01" : "Material_07")
                     : index == 2 ? (state ? "Map_SC_01" : "Map_DC_01")
                                  : (state ? "Map_SC_02" : "Map_DC_02");
  return format_text("Assets/Big_art/Effect/other_Material/{0}.mat", name);
}

// The object is watched too: the model of one that has been deleted lives on, in the pool or with another object.
Routine swap_material(Handle<Obj> obj, bool state, std::int32_t index) {
  // Kept from before the load, so that the check afterwards can tell whether the object still has
  // the same model.
  const Handle<engine::MeshRenderer> renderer = obj->get_model()->get<engine::MeshRenderer>();
  const auto material = std::make_shared<AssetResource>();
  co_await ResourceLoader::Instance()->load_asset(material_path(state, index), &type_of<engine::Material>(), material);
  // An index outside the renderer's list changes nothing; with three materials, index 3 writes
  // element 2 and index 4 is dropped.
  if (obj && renderer && obj->get_model() == &renderer->node() && index >= 1 &&
      index <= std::ssize(renderer->materials)) {
    checked_at(renderer->materials, index - 1) = material->asset_as<engine::Material>();
  }
  material->destroy();
}

}  // namespace

Obj::Obj() : ComponentRoot(kSlotCount) {}

template <class T>
Handle<T> Obj::place(std::int32_t slot, bool is_update) {
  const auto component = ReferencePool::Acquire<T>();
  register_COM(slot, component, is_update, false);
  return component;
}

// The event system is held in a member and not in a slot, which is why `delete_self` has to
// release it by itself.
void Obj::do_register_COM() {
  obj_com_ = place<ComponentObj>(kIdentitySlot);
  data_COM_ = place<ComponentServerData>(kServerDataSlot);
  load_obj_com_ = place<ComponentLoadObj>(kModelSlot);
  event_manager_ = ReferencePool::Acquire<XEventSystem>();
}

void Obj::do_succ_register_COM() { mat_color_com_ = place<ComponentMatColor>(kHurtFlashSlot, true); }

// Needs the components from `on_create`. The model id goes to the load component only; the
// object's own copy, which later picks the scale row, is set by `set_load_info_id`.
void Obj::init_from_data(std::int32_t info_id, std::int32_t camp) {
  obj_com_->obj_id = ObjUtils::gen_client_obj_id();
  obj_com_->camp = camp;
  load_obj_com_->load_info_id_ = info_id;
}

// The reads must keep this order, since each one advances the archive; the reserved values are
// read just to get past them.
bool Obj::unserialize() {
  Mirelnet::read_int();  // reserved
  const float x = Mirelnet::read_float();
  const float z = Mirelnet::read_float();
  server_angle_ = Mirelnet::read_float();
  set_load_info_id(Mirelnet::read_int());
  Mirelnet::read_float();  // reserved
  running_instace = RunningInstanceManager::Instance()->GetInstance(Mirelnet::read_ulonglong());
  // The record's x is relative to the instance's core: x 5 with a core at 100 gives 105. The
  // height is 0 and z is taken as it is.
  server_pos_ = {running_instace ? x + running_instace->GetCorePos().x : x, 0, z};
  obj_com_->obj_id = Mirelnet::read_ulonglong();
  for (int left = Mirelnet::read_ushort(); left > 0; --left) {
    const std::uint16_t index = Mirelnet::read_ushort();
    data_COM_->set_property(index, RTSMsg::get_value_by_prop_idx(index));
  }

  // Comes after the property loop, whose values it reads, and before the instance is told, because
  // the camp is set in it.
  if (!identify_fighter()) return false;
  if (running_instace) running_instace->on_fighter_placed(obj_com_->camp, server_pos_, server_angle_);
  return true;
}

bool Obj::identify_fighter() {
  const Value unit_id = data_COM_->get_property(Const::PROPERTY_ID_UNITNO);
  const Value owner = data_COM_->get_property(Const::PROPERTY_ID_OWNER);
  // Both values are checked here because the conversions below rely on their types: a string for
  // the row lookup, an unsigned 64-bit number for the owner.
  if (!unit_id.is<std::string>() || Convert<std::uint64_t>::fit(owner) == Fit::No) {
    KestLog::err_format("[Obj] object {0} lacks its unit (property {1}) or its owner (property {2})", get_server_id(),
                        Const::PROPERTY_ID_UNITNO, Const::PROPERTY_ID_OWNER);
    return false;
  }
  const auto unit = setting::unit::pkg[unit_id.as<std::string_view>()];
  if (!unit) {
    KestLog::err_format("[Obj] object {0} is of the unknown unit {1}", get_server_id(), unit_id);
    return false;
  }
  obj_com_->unit_tdata = unit;
  // Replaces the model id that `unserialize` read from the record.
  set_load_info_id(unit->Model);
  // Compared once, so `player_id` must be set before fighters arrive; a later change does not move
  // them to another camp.
  const bool is_own = owner.as<std::uint64_t>() == ObjManager::Instance()->player_id;
  obj_com_->camp = static_cast<std::int32_t>(is_own ? Const::ECamp::OWN : Const::ECamp::ENEMY);
  return true;
}

void Obj::after_create() {
  for (const auto& component : components()) {
    if (component) component->after_create();
  }
}

// `create_obj` calls this before the component exists; `init_from_data` then passes the id on.
void Obj::set_load_info_id(std::int32_t id) {
  load_info_id_ = id;
  if (load_obj_com_) load_obj_com_->load_info_id_ = id;
}

void Obj::load_model() { load_obj_com_->load_model(); }

bool Obj::is_model_load_succ() const { return load_obj_com_ && load_obj_com_->is_model_load_succ(); }

engine::Node* Obj::get_model() const { return load_obj_com_ ? load_obj_com_->get_model() : nullptr; }

void Obj::do_load_model_succ() {
  const auto row = setting::model_info::pkg[load_info_id_];
  // A missing row or a scale of 0 leaves the model's own scale.
  if (row && row->Scale != 0) set_scale(row->Scale, row->Scale, row->Scale);
  animator_ = require(get_model()).get_in_children<engine::Animator>();
  if (animator_) animator_->culling = engine::AnimatorCulling::SkipUnseenPoses;
  do_succ_register_COM();

  // The event's listeners may delete the object, so this handle is tested before any member is
  // touched again.
  const Handle<Obj> self(this);
  if (obj_type == ObjType::OT_FIGHT_BOT) {
    set_position(server_pos_);
    set_angle(server_angle_);
    EventMng::dispatch<OnLoadModelSucc>(get_server_id());
  }
  if (self && callback) engine::guarded([this] { callback(*this); });
}

Vector3 Obj::get_car_head_pos() const {
  const engine::Node* head = load_obj_com_->get_socket_by_name(Const::CAR_HEAD);
  return require(head).position();
}

// Without a loaded model the request is dropped, not kept for later.
void Obj::change_mat(bool state, std::int32_t index) {
  if (is_model_load_succ() && get_model()) Global::StartCoroutine(swap_material(this, state, index));
}

void Obj::set_position(Vector3 pos, bool change_dir) {
  // Taken before the position is overwritten, as the direction needs the old one.
  const Vector3 move = pos - get_postion();
  obj_com_->set_position(pos.x, pos.y, pos.z);
  load_obj_com_->set_position(pos);
  if (!change_dir) return;
  // `atan2` gives -180 to 180, and negative angles are turned up by 360: a move of (0, -1) gives
  // -90, stored as 270. No move at all gives 0.
  const float angle = std::atan2(move.y, move.x) * kRadToDeg;
  set_angle(angle < 0 ? angle + 360 : angle);
}

void Obj::set_angle(float angle) {
  obj_com_->set_angle(angle);
  load_obj_com_->set_angle(angle);
  // Keeps `forward_` in step with the angle: 90 degrees gives about (0, 1).
  forward_.x = std::cos(angle * kDegToRad);
  forward_.y = std::sin(angle * kDegToRad);
}

// Turns the model only; `get_angle` and `get_forward` keep their values.
void Obj::set_rotation_xyz(Vector3 angles) { load_obj_com_->set_rotation_xyz(angles); }

void Obj::set_scale(float x, float y, float z) const {
  const engine::Node* model = get_model();
  if (engine::Node* actor = model ? model->find("Actor") : nullptr) actor->local_scale = {x, y, z};
}

// Ids are stored instead of pointers, so an effect that has already gone is simply not found
// later. One added twice needs two removals.
void Obj::add_bind_sfx(const SfxEffect& sfx) { bind_sfx_list_.push_back(sfx.id); }

void Obj::remove_bind_sfx(const SfxEffect& sfx) {
  const auto first = std::ranges::find(bind_sfx_list_, sfx.id);
  if (first != bind_sfx_list_.end()) bind_sfx_list_.erase(first);
}

void Obj::clear_bind_sfx() {
  // The list is emptied before the loop, so a `finish` that leads back to `remove_bind_sfx` cannot
  // disturb the walk.
  for (const std::uint64_t id : std::exchange(bind_sfx_list_, {})) {
    if (const auto sfx = SfxEffectManager::Instance()->get_sfx(id)) sfx->finish();
  }
}

void Obj::delete_self(bool back_pool) {
  // The fight's side is told first, while the components and the event system still exist.
  if (fight_entity) engine::guarded([this] { fight_entity->OnRemoveObj(); });
  fight_entity.reset();
  if (event_manager_) ReferencePool::Release(std::exchange(event_manager_, nullptr));
  ComponentRoot::delete_self(back_pool);
  // Last, because it drops the handles that the steps above may still use.
  reset_for_next_life();
}

void Obj::reset_for_next_life() {
  owner_id = 0;
  group_id_ = -1;
  obj_com_.reset();
  data_COM_.reset();
  load_obj_com_.reset();
  mat_color_com_.reset();
  attack_rect_com.reset();
  animator_.reset();
  forward_ = Vector3::right;
  turn_type_ = 0;
  shadow_sfx_sacle = shadow_x_sacle = shadow_y_sacle = 1;
  // By now the identity component has been let go, so `get_server_id` gives 0 while the effects
  // finish.
  clear_bind_sfx();
  skill_id = hurt_skill_id = 0;
  show_hurt = true;
}

void Obj::describe(Class<Obj>& c) {
  c.constructor<>();
  c.property("load_info_id", &Obj::load_info_id, &Obj::set_load_info_id);
  KEST_GETTERS(c, obj_com, data_COM, load_obj_com, mat_color_com, key_frame_com, event_manager);
  c.property("attribute_com", &Obj::find_COM<ComponentAttribute>);
  c.property("hurt_rect_com", &Obj::find_COM<ComponentOBBRectHurt>);
  c.property("shadow_com", &Obj::find_COM<ComponentShadow>);
  KEST_OPERATIONS(c, on_create, do_register_COM, init_from_data, unserialize, after_create, load_model,
                  do_load_model_succ, do_succ_register_COM, get_model, get_transform, get_animator, get_car_head_pos,
                  change_mat, get_server_id, get_postion, set_angle, get_angle, get_forward, set_rotation_xyz,
                  set_scale, get_scale, set_turn_type, get_turn_type, add_bind_sfx, remove_bind_sfx, clear_bind_sfx);
  c.operation("set_position", overload<Vector3, bool>(&Obj::set_position)).defaults(false);
  c.operation("set_position", overload<float, float, float, bool>(&Obj::set_position)).defaults(false);
}

}  // namespace kest
