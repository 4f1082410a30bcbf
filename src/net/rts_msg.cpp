/*
 * Reads property values whose wire type depends on their index, and handles two pushes: new values
 * for an object and the result of a scene change. A value carries no type of its own, so its index
 * is looked up in a table of type names, and the name picks the read. Everything comes from one
 * shared receive archive, so fields must be consumed in the order sent, even those that go unused.
 * Other handlers that meet an indexed value use the same static lookup.
 */
#include "net/rts_msg.h"

#include "base/describe.h"
#include "core/const.h"
#include "core/kest_log.h"
#include "core/objects/data_components.h"
#include "core/objects/obj.h"
#include "core/objects/obj_manager.h"
#include "core/scene_manager.h"
#include "engine/console.h"
#include "net/client_net.h"
#include "net/mirelnet.h"
#include "net/skill_info.h"

namespace kest {
namespace {

// Braces evaluate from left to right.
Value read_skill() {
  Ar& ar = Mirelnet::reading();
  // Designated initializers must follow the declaration order of SkillInfo, so that order is also
  // the order of the reads. Moving a member there means changing the wire format too.
  return to_value(SkillInfo{.skillId = ar.read_string(),
                            .lv = ar.read_ubyte(),
                            .slot = ar.read_ubyte(),
                            .formula = ar.read_string(),
                            .append_damage = ar.read_string(),
                            .type = ar.read_ubyte(),
                            .hpp = ar.read_ubyte()});
}

template <class ReadItem>
Value read_list(ReadItem read_item) {
  ValueList items;
  // The count is read once, before the first item. A count of 0 gives an empty list.
  for (int count = Mirelnet::read_ushort(); count > 0; --count) items.emplace_back(read_item());
  return Value(std::move(items));
}

}  // namespace

void RTSMsg::Init() {
  ClientNet::register_msg_handle(Protocal::ST_PLAYER_CHANGE_SCENE_RESULT,
                                 Delegate(this, &RTSMsg::on_receive_player_change_scene_result));
  ClientNet::register_msg_handle(Protocal::ST_SET_VALUE, Delegate(this, &RTSMsg::on_set_value));
}

std::string RTSMsg::get_attr_value_type(std::int32_t index) {
  const auto found = Const::PROPERTY_DATA_TYPE.find(index);
  if (found != Const::PROPERTY_DATA_TYPE.end()) return found->second;
  KestLog::err_format("[BattleMsg](get_attr_value_type)unknown attr data type, index: {0}", index);
  return "int";
}

Value RTSMsg::get_value_by_prop_idx(std::int32_t prop_idx) {
  const std::string type = get_attr_value_type(prop_idx);
  if (type == "string") return Mirelnet::read_string();
  if (type == "ushort") return Mirelnet::read_ushort();
  if (type == "byte") return Mirelnet::read_byte();
  if (type == "ubyte") return Mirelnet::read_ubyte();
  if (type == "uint") return Mirelnet::read_uint();
  if (type == "ulong") return Mirelnet::read_ulonglong();
  if (type == "float") return Mirelnet::read_float();
  if (type == "skills") return read_list(read_skill);
  if (type == "talents") return read_list(Mirelnet::read_string);
  // "int" ends here, and so does a type name that no branch above knows.
  return Mirelnet::read_int();
}

void RTSMsg::on_set_value() {
  const Handle<Obj> obj = ObjManager::Instance()->get_obj(Mirelnet::read_ulonglong());
  for (int pairs = Mirelnet::read_ushort(); pairs > 0; --pairs) {
    const std::int32_t index = Mirelnet::read_ushort();
    // Read before the object is checked: the bytes must be consumed even if the object is gone, or
    // the next pair would start in the middle of this one.
    Value value = get_value_by_prop_idx(index);
    if (obj && obj->data_COM()) obj->data_COM()->set_property(index, std::move(value));
  }
}

void RTSMsg::on_receive_player_change_scene_result() {
  const std::int32_t code = Mirelnet::read_int();
  // The client has no use for these two, nor for the position that follows the scene.
  Mirelnet::read_ubyte();
  Mirelnet::read_ulonglong();
  if (code != 0) return engine::Console::error(format_text("change scene error code is : {0}", code));
  const std::int32_t scene_id = Mirelnet::read_int();
  Mirelnet::read_float();
  Mirelnet::read_float();
  // The scene changes last, once the message has been read to the end.
  SceneManager::Instance()->change_scene(scene_id);
}

void RTSMsg::describe(Class<RTSMsg>& c) {
  KEST_OPERATIONS(c, Init, Release, Reset, get_value_by_prop_idx, get_attr_value_type);
  // This form takes an instance and ignores it, as the value comes from the shared archive.
  c.operation("get_value_by_prop_idx", [](RTSMsg&, std::int32_t prop_idx) { return get_value_by_prop_idx(prop_idx); });
}

}  // namespace kest
