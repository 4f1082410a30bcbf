/*
 * Moves the player's fight onto a battlefield link and supplies the id sets that decide which
 * requests travel over it. The announcement message leaves an instance id and a token here and
 * starts the connection. When the connected event arrives for that link, both are sent out in the
 * registration request. ClientNet::route consults the two sets each time it picks a server.
 */
#include "net/bf_server.h"

#include "base/describe.h"
#include "base/json.h"
#include "core/events/event_mng.h"
#include "core/kest_log.h"
#include "core/objects/obj_manager.h"
#include "net/protocol/login_messages.h"

namespace kest {

// Scripts read and assign these sets as lists.
template <>
struct Convert<std::set<Protocal>> : ConvertContainer {
  static Value to(const std::set<Protocal>& ids) { return list_of(ids); }
  static std::set<Protocal> from(const Value& value) {
    // A set drops order and repeats, so a script list of 5, 3, 5 is kept as 3, 5.
    const auto ids = value.as<std::vector<Protocal>>();
    return {ids.begin(), ids.end()};
  }
};

// The registration id belongs here and not in the second set, so that it is never routed to the
// game server.
std::set<Protocal> BfServer::bf_protocal_ = {Protocal::CF_ASK_BF_REGISTER_DPID};
std::set<Protocal> BfServer::bf_first_protocal_ = {
    Protocal::PT_INST_START,   Protocal::PT_INST_EXIT,       Protocal::PT_INST_PAUSE, Protocal::PT_INST_RESUME,
    Protocal::PT_INST_TIMEOUT, Protocal::PT_INST_PLAY_SPEED, Protocal::PT_INST_QTE,   Protocal::PT_INST_CTRL_PROP_INT};

void BfServer::Init() {
  ClientNet::add_handlers(*this);
  EventMng::add_listener<OnConnected>({this, &BfServer::on_server_connected});
}

IProtocalHandlers::Handlers BfServer::protocal_handlers() {
  return {{Protocal::ST_MIGRATE_BF_BEGIN, Delegate(this, &BfServer::recv_ST_MIGRATE_BF_BEGIN)},
          {Protocal::FC_RSP_BF_REGISTER_DPID, Delegate(this, &BfServer::recv_FC_RSP_BF_REGISTER_DPID)},
          {Protocal::FC_DISCONNECT_DPID, Delegate(this, &BfServer::recv_FC_DISCONNECT_DPID)}};
}

void BfServer::recv_ST_MIGRATE_BF_BEGIN(const protocal::ST_MIGRATE_BF_BEGIN& message) {
  protocal::ST_MIGRATE_BF_BEGIN shown = message;
  // Only the copy is masked, as the real token is still needed below.
  shown.token = "***";  // it admits its bearer to the fight
  KestLog::log_format("[BfServer](ST_MIGRATE_BF_BEGIN) content: {0} token: {1} inst: {2} ", to_json(to_value(shown), 2),
                      shown.token, shown.instance_id);
  // Both values are stored before connecting, because on_server_connected reads them once the link
  // is up.
  instance_id_ = message.instance_id;
  token_ = message.token;
  ClientNet::connnect_to_bf_server(message.bf_ip, message.bf_port);
}

void BfServer::on_server_connected(int id) {
  // The event is raised for the login and game links too.
  if (id != static_cast<int>(ClientNet::ServerType::BfServer)) return;
  protocal::CF_ASK_BF_REGISTER_DPID::SEND(ObjManager::Instance()->player_id, token_, instance_id_);
}

void BfServer::describe(Class<BfServer>& c) {
  KEST_MEMBERS(c, bf_protocal_, bf_first_protocal_);
  KEST_OPERATIONS(c, Init, Release, recv_ST_MIGRATE_BF_BEGIN, recv_FC_RSP_BF_REGISTER_DPID);
}

}  // namespace kest
