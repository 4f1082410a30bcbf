// How `ClientNet` sends messages and dispatches those that arrive.
#include "base/scope_exit.h"
#include "core/events/event_mng.h"
#include "core/kest_log.h"
#include "engine/time.h"
#include "launch/init_conf.h"
#include "net/bf_server.h"
#include "net/client_net.h"
#include "net/mirelnet.h"
#include "net/net_manager.h"
#include "net/protocal_parse.h"
#include "net/transport/channel_message.h"

namespace kest {
namespace {

// Refuses an empty delegate before touching the map, so an entry can be called without a further
// check. On a duplicate, the consumer registered first stays in place.
void add_consumer(std::map<Protocal, AnyDelegate>& consumers, Protocal id, AnyDelegate consumer) {
  if (!consumer) throw NullError(format_text("the handler of {0} is missing", id));
  if (!consumers.emplace(id, std::move(consumer)).second) {
    throw ArgumentError(format_text("{0} has a handler already", id));
  }
}

// A copy, since a consumer may remove itself.
AnyDelegate find_consumer(const std::map<Protocal, AnyDelegate>& consumers, Protocal id) {
  const auto found = consumers.find(id);
  return found == consumers.end() ? nullptr : found->second;
}

}  // namespace

std::map<Protocal, std::int32_t> ClientNet::PROTOCAL_BF_WAITBACK = {{Protocal::ST_BF_PING, 1}};
// The presence of a key is what counts; the number is only logged.
std::map<Protocal, std::int32_t> ClientNet::PROTOCAL_WAITBACK = {
    {Protocal::PT_ITEM_USE, 1},  {Protocal::PT_CHAT_MSG, 1},    {Protocal::PT_MAIL_PICK, 1},
    {Protocal::PT_MAIL_LIST, 1}, {Protocal::PT_MAIL_DELETE, 1}, {Protocal::PT_MAIL_DATA, 1}};

// --- Sending

ClientNet::ServerType ClientNet::route(Protocal id) {
  // PT_INST_QTE goes to the battlefield while that link is up, and otherwise to the current
  // target. An id in the first set goes there even when the link is down.
  const bool to_battlefield = BfServer::bf_protocal_.contains(id) ||
                              (BfServer::bf_first_protocal_.contains(id) && is_connected(ServerType::BfServer));
  return to_battlefield ? ServerType::BfServer : targetServerType();
}

void ClientNet::send_rpc(const Value& message) {
  // A value that is no known message struct, and a struct that has no id of its own, are both
  // refused.
  const auto* type = ProtocalParse::type_of_message(message);
  if (!type || !type->id)
    throw NotSupportedError("[ClientNet] (send_rpc) not support protocal: " + message.kind_name());
  const Protocal id = *type->id;
  // Here the value itself is handed on, and no archive is filled.
  if (InitConf::net_multi_thread()) {
    Mirelnet::send_rpc(id, message);
    return;
  }

  // A message that cannot be encoded is not left there half written, and turns no indicator on.
  const ScopeExit drop_unsent([] { Mirelnet::send_ar_ = nullptr; });
  // These three steps belong together: the first starts an archive with the id, the second appends
  // the body, and the third takes the archive away and sends it. Another message started in
  // between would replace this one.
  Mirelnet::flush_before_send(id);
  ProtocalParse::write(Mirelnet::writing(), message);
  Mirelnet::send_one_ar();
  if (const auto waits = PROTOCAL_WAITBACK.find(id); waits != PROTOCAL_WAITBACK.end()) {
    KestLog::log_warning_format("PROTOCAL_WAITBACK {0}", waits->second);
    SetRevValue();
  }
}

void ClientNet::send_gm_command(const std::string& func, std::int8_t where, std::int8_t argstype,
                                const std::string& args) {
  // The game link must be up. The second test also drops the command while a new login connection
  // is the latest attempt.
  if (!isConnected() || connectingServerType() == ServerType::LoginServer) return;
  Mirelnet::flush_before_send(Protocal::PT_GM_MSG);
  // The order of these writes is the message's layout: function, where, argument type, arguments.
  // The short overload sends 0 for both bytes.
  Mirelnet::write_string(func);
  Mirelnet::write_byte(where);
  Mirelnet::write_byte(argstype);
  Mirelnet::write_string(args);
  Mirelnet::send_one_ar();
}

void ClientNet::SetRevValue() {
  EventMng::dispatch<SetWaitingUI>(1);
  Instance()->isRevBool = true;
}

// --- Receiving

void ClientNet::register_protocal_handle(Protocal imsg, ProtocalHandler handle) {
  add_consumer(Instance()->protocal_handlers_, imsg, std::move(handle));
}

void ClientNet::add_handlers(Object& instance) {
  auto* owner = dynamic_cast<IProtocalHandlers*>(&instance);
  // An object without typed handlers is accepted and ignored.
  if (!owner) return;
  // An id that is already taken stops the loop with an error, and the handlers added before it
  // remain. Adding the same object twice therefore fails at its first id.
  for (auto& [id, handler] : owner->protocal_handlers()) register_protocal_handle(id, std::move(handler));
}

void ClientNet::register_msg_handle(Protocal imsg, NetHandle handle) {
  add_consumer(Instance()->message_func_map_, imsg, std::move(handle));
}

void ClientNet::on_call_rpc(const RpcCall& call) {
  const auto id = static_cast<Protocal>(call.fid);
  // A message that arrives decoded has no body left to read, so it skips the raw readers and goes
  // straight to handle_data.
  if (!call.data.is_nil()) {
    handle_data(id, call.data);
  } else if (call.ar) {
    Mirelnet::begin_recv_msg(call.ar);
    // Detaches the archive even if a handler throws. A raw reader must therefore take what it
    // needs during the call.
    const ScopeExit end_of_message([] { Mirelnet::begin_recv_msg(nullptr); });
    handle_message(call.fid);
  } else {
    throw StateError(format_text("packet error: {0}", id));
  }

  if (isBfBool && PROTOCAL_BF_WAITBACK.contains(id)) ping_bf_time_ = engine::Time::real_now();
  // The flag is cleared before the event, so a listener that turns the indicator on again is not
  // undone.
  if (std::exchange(isRevBool, false)) EventMng::dispatch<SetWaitingUI>(0);
}

void ClientNet::handle_message(std::uint16_t packet) {
  ClientNet& net = *Instance();
  const auto id = static_cast<Protocal>(packet);
  // A claimed id ends here even when no script handler is set; its typed handler is not tried.
  if (net.lua_protocal_list_.contains(packet)) {
    if (lua_msg_handle_) lua_msg_handle_.call(to_values(packet));
    return;
  }
  // This comes before the raw reader because decoding uses up the body. When the id has no struct,
  // the archive is still at the start of the body for the reader.
  if (net.recv_rpc(id)) return;
  if (const NetHandle reader = find_consumer(net.message_func_map_, id)) {
    NetManager::instance().record(packet);
    reader.call(to_values(packet));
  }
}

bool ClientNet::recv_rpc(Protocal protocal) {
  const auto* type = ProtocalParse::get_protocal_type(protocal);
  if (type) handle_data(protocal, ProtocalParse::read(Mirelnet::reading(), *type));
  return type != nullptr;
}

void ClientNet::handle_data(Protocal protocal, const Value& message) {
  // The typed handler runs first, so an error in it keeps the message from the scripts' handler.
  if (const ProtocalHandler handler = find_consumer(protocal_handlers_, protocal)) handler.call({&message, 1});
  if (on_rpc_call_) on_rpc_call_(protocal, message);
}

}  // namespace kest
