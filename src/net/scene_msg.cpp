/*
 * Turns scene pushes into objects and instances, and sends a few small messages back. Handlers
 * registered as message handles take no argument and read the receive archive themselves, while
 * protocal handles get a message as their parameter. A snapshot is a list of such messages in one
 * archive: each entry is dispatched by its id, so other handlers run nested inside it and share
 * its read position. Property bags are read through RTSMsg, which knows the type of each index.
 */
#include "net/scene_msg.h"

#include "base/describe.h"
#include "base/scope_exit.h"
#include "core/instances/running_instance_manager.h"
#include "core/kest_log.h"
#include "core/objects/obj_manager.h"
#include "core/pools/reference_pool.h"
#include "core/scene_manager.h"
#include "engine/time.h"
#include "host/lua/lua_env_manager.h"
#include "net/mirelnet.h"
#include "net/protocol/instance_messages.h"
#include "net/protocol/login_messages.h"
#include "net/rts_msg.h"

namespace kest {
namespace {

// A snapshot entry's size counts its own four bytes and the one of its id.
constexpr std::int32_t kEntryHeaderSize = 5;
// The bit of an object type that says that a record follows.
constexpr std::int32_t kHasRecord = 1;

void log_read_error(std::uint8_t id) { KestLog::err_format("read packet Error: {0}", static_cast<Protocal>(id)); }

}  // namespace

void SceneMsg::Init() {
  ClientNet::add_handlers(*this);
  ClientNet::register_msg_handle(Protocal::ST_SNAPSHOT, Delegate(this, &SceneMsg::on_snapshot));
  ClientNet::register_msg_handle(Protocal::ST_ADD_OBJ, Delegate(this, &SceneMsg::on_add_obj));
  ClientNet::register_msg_handle(Protocal::ST_RM_OBJ, Delegate(this, &SceneMsg::on_remove_obj));
  ClientNet::register_msg_handle(Protocal::ST_SETPOS, Delegate(this, &SceneMsg::on_set_pos));
  ClientNet::register_msg_handle(Protocal::ST_REPLACE, Delegate(this, &SceneMsg::on_replace));
  ClientNet::register_msg_handle(Protocal::ST_TRAINING_UNITS, Delegate(this, &SceneMsg::on_training_units));
  ClientNet::register_msg_handle(Protocal::ST_TRAINING_PROPS_UPDATE,
                                 Delegate(this, &SceneMsg::on_training_props_update));
  ClientNet::register_protocal_handle(Protocal::ST_INSTANCE_CREATE, Delegate(this, &SceneMsg::on_instance_create));
  ClientNet::register_protocal_handle(Protocal::ST_INSTANCE_DESTROY, Delegate(this, &SceneMsg::on_instance_destroy));
  ClientNet::register_msg_handle(Protocal::ST_ROBOT_TRAINING_UNITS, Delegate(this, &SceneMsg::on_robot_training_units));
  ClientNet::register_msg_handle(Protocal::ST_SPIRIT_SKILL_PREVIEW, Delegate(this, &SceneMsg::on_spirit_skill_preview));
  ClientNet::register_msg_handle(Protocal::ST_ROBOT_TRAINING_UNIT, Delegate(this, &SceneMsg::on_robot_training_unit));
  ClientNet::register_protocal_handle(Protocal::ST_ROBOT_TRAINING_DROP,
                                      Delegate(this, &SceneMsg::on_robot_training_drop));
  ClientNet::register_protocal_handle(Protocal::ST_ROBOT_TRAINING_DROP_PICK,
                                      Delegate(this, &SceneMsg::on_robot_training_drop_pick));
  ClientNet::register_msg_handle(Protocal::ST_NEWBIE_UNITS, Delegate(this, &SceneMsg::on_newbie_units));
}

IProtocalHandlers::Handlers SceneMsg::protocal_handlers() {
  return {{Protocal::ST_TIME_CTRL_CONSUME, Delegate(this, &SceneMsg::on_time_ctrl_consume)},
          {Protocal::ST_TIME_CTRL_REFRESH, Delegate(this, &SceneMsg::on_time_ctrl_refresh)}};
}

// --- Objects

void SceneMsg::on_snapshot() {
  for (int entries = Mirelnet::read_ushort(); entries > 0; --entries) {
    // Taken before the size is read, because the size counts its own four bytes. A position entry
    // at offset 100 has size 21: 5 for the header, 8 for the id and 8 for two floats. It therefore
    // ends at 121.
    const std::int32_t start = Mirelnet::get_recv_ar_offset();
    const std::int32_t size = Mirelnet::read_int();
    const std::uint8_t id = Mirelnet::read_ubyte();
    // Without a usable size there is no telling where the next entry begins.
    if (size < kEntryHeaderSize || size > Mirelnet::reading().size() - start) return log_read_error(id);

    ClientNet::handle_message(id);
    // A handler that stopped short of the entry's end, or ran past it, costs only its own entry:
    // the position is set to that end, the mismatch is logged and the loop goes on.
    if (Mirelnet::get_recv_ar_offset() == start + size) continue;
    Mirelnet::real_in(start + size);
    log_read_error(id);
  }
}

void SceneMsg::on_add_obj() {
  const std::int32_t type = Mirelnet::read_int();
  // Only the lowest bit is tested, so a type of 6 ends here and one of 7 goes on to read the
  // record. The bit stays in the value that is stored as the object's type.
  if ((type & kHasRecord) == 0) return;
  const std::shared_ptr<Obj> obj = ReferencePool::Acquire<Obj>();
  // An object from the pool may have been used before, so these fields are set anew before
  // on_create runs.
  obj->callback = {};
  obj->owner_id = 0;
  obj->is_transition = false;
  obj->obj_type = static_cast<ObjType>(type);
  obj->on_create();

  // Covers both ways in which unserialize can fail, by returning false or by throwing. It is
  // dismissed before admit, so that an object handed over to the manager is not discarded as well.
  // The lambda refers to obj, which must therefore be declared before the guard.
  ScopeExit discard([&] { ObjManager::Instance()->discard(obj); });
  if (!obj->unserialize()) return;
  discard.dismiss();
  ObjManager::Instance()->admit(obj);
}

// An object goes with its fight, not on this message.
void SceneMsg::on_remove_obj() { Mirelnet::read_ulonglong(); }

void SceneMsg::on_set_pos() {
  const std::uint64_t id = Mirelnet::read_ulonglong();
  const float x = Mirelnet::read_float();
  const float z = Mirelnet::read_float();
  // An unknown id is ignored, but only after the whole message has been read. The height is set to
  // 0, as the server sends none.
  if (const Handle<Obj> obj = ObjManager::Instance()->get_obj(id)) obj->set_position(x, 0, z);
}

// Read only so that a snapshot finds its next entry.
void SceneMsg::on_replace() {
  Mirelnet::read_int();
  Mirelnet::read_float();
  Mirelnet::read_float();
}

void SceneMsg::read_bag(PropertyMap& map) {
  for (int pairs = Mirelnet::read_ushort(); pairs > 0; --pairs) {
    // The index has to be read first, since it decides how many bytes the value takes and how they
    // are read.
    const std::int32_t index = Mirelnet::read_ushort();
    map.set(index, RTSMsg::get_value_by_prop_idx(index));
  }
}

void SceneMsg::on_training_props_update() {
  if (!SceneManager::in_main_city()) return;
  KestLog::log_format("on_training_props_update ");
  // A bag of its own, so that _temp_map keeps the unit that was read last. The values are logged
  // and then dropped.
  PropertyMap properties;
  read_bag(properties);
  for (const auto& [index, value] : properties) KestLog::log_format("[{0}]={1}", index, value);
}

// --- Instances

void SceneMsg::on_instance_create(const protocal::ST_INSTANCE_CREATE& message) {
  // Copies the id instead of holding on to the message, which is passed by reference and need not
  // outlive this call.
  const Action enter = [id = message.instance_id] { RunningInstanceManager::Instance()->ChangeToInstance(id); };
  RunningInstanceManager::Instance()->CreateInstance(message.instance_id, message.scene_id, enter, /*is_battle=*/true,
                                                     /*is_transition=*/true);
}

void SceneMsg::on_instance_destroy(const Value& /*message*/) {
  const lua::Table scripts = LuaEnvManager::Global();
  // The function is looked up by its dotted name, so the instance table is passed explicitly as
  // the argument that a Lua method call would supply as self.
  scripts.call("FightSystem.on_destroy_instance", scripts.table("FightSystem.instance"));
}

// --- Senders

void SceneMsg::send_ping() { protocal::PT_PING::SEND(engine::Time::real_now()); }

void SceneMsg::send_active_player_rune(std::int32_t rune_cursor, std::uint8_t active_index) {
  // The receiver depends on this order: four bytes for the cursor, then one for the index.
  Mirelnet::write_int(rune_cursor);
  Mirelnet::write_ubyte(active_index);
  Mirelnet::send_one_ar();
}

void SceneMsg::send_player_transform_change(std::int32_t model_index) {
  // Only the low byte travels, so an index has to lie within 0 to 255; 256 would arrive as 0.
  Mirelnet::write_ubyte(static_cast<std::uint8_t>(model_index));
  Mirelnet::send_one_ar();
}

void SceneMsg::describe(Class<SceneMsg>& c) {
  KEST_OPERATIONS(c, Init, Release, add_eneny_obj, send_ping, send_active_player_rune, send_player_transform_change,
                  send_player_transform_enhance, send_player_buy_energy, send_client_err_log, send_client_device_log,
                  send_client_interval_log);
}

}  // namespace kest
