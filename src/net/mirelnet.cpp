/*
 * Builds one outgoing message at a time in a shared archive and gives scripts the calls to read
 * and write message bodies. flush_before_send opens the archive with the id, the write calls fill
 * it, and send_one_ar passes it to the channel that ClientNet::route picks. Since send_ar_ and
 * current_ are shared, starting a second message before sending the first discards the first.
 */
#include "net/mirelnet.h"

#include "base/describe.h"
#include "net/client_net.h"
#include "net/net_manager.h"
#include "net/transport/rpc_channel_mgr.h"

namespace kest {
namespace {

std::uint16_t wire_id(Protocal id) { return static_cast<std::uint16_t>(id); }

// The route is worked out at sending, so a battlefield link that came up while the body was being
// written already counts.
std::int32_t channel_for(Protocal id) { return static_cast<std::int32_t>(ClientNet::route(id)); }

}  // namespace

void Mirelnet::flush_before_send(Protocal pt) {
  send_ar_ = std::make_shared<Ar>(Ar::store());
  send_ar_->write_ushort(wire_id(pt));
  current_ = pt;
  NetManager::instance().record(wire_id(pt));
}

// The indicator's listeners may send messages of their own, so they run before this one is started.
void Mirelnet::flush_before_send_bak(Protocal pt) {
  ClientNet::SetRevValue();
  flush_before_send(pt);
}

std::int32_t Mirelnet::send_one_ar() {
  Ar body = std::move(writing());
  // Cleared before the send, so the finished message does not stay behind as the open one.
  send_ar_ = nullptr;
  return RpcChannelMgr::send_ar(channel_for(current_), wire_id(current_), std::move(body));
}

// Leaves send_ar_ and current_ untouched, so it does not disturb a message being written.
std::int32_t Mirelnet::send_rpc(Protocal protocal, const Value& data) {
  return RpcChannelMgr::send_rpc(channel_for(protocal), wire_id(protocal), data);
}

void Mirelnet::describe(Class<Mirelnet>& c) {
  KEST_MEMBERS(c, current_, send_ar_, recv_ar_);
  KEST_OPERATIONS(c, begin_recv_msg, get_recv_ar_offset, real_in, read_byte, read_ubyte, read_short, read_ushort,
                  read_int, read_uint, read_ulonglong, read_boolean, read_float, read_double, read_string, read_buffer,
                  read_int_degree, read_compress_pos_angle);
  c.operation("read_msg", overload<>(&Mirelnet::read_msg));
  c.operation("read_msg", overload<Ar&>(&Mirelnet::read_msg));
  // Scripts have requests of their own, whose ids the client does not know.
  c.operation("flush_before_send", [](std::uint16_t id) { flush_before_send(Protocal{id}); });
  c.operation("flush_before_send_bak", [](std::uint16_t id) { flush_before_send_bak(Protocal{id}); });
  KEST_OPERATIONS(c, write_byte, write_ubyte, write_short, write_ushort, write_int, write_uint, write_ulonglong,
                  write_float, write_double, write_string, write_buffer, write_int_degree, write_compress_pos_angle,
                  send_one_ar, send_rpc);
}

}  // namespace kest
