/*
 * Maps a small range of ids to channels that the pool owns, and turns their queued messages into
 * handler calls. `Connect` fills a slot and `Disconnect` empties it, but a channel taken out of
 * its slot can still have messages in the pool, so `OnMsg` works from the message's own channel
 * and not from the slot. The update of each frame drives the pool, and the handlers run from
 * there. Sends go straight to the slot's channel under a running serial number.
 */
#include "net/transport/rpc_channel_mgr.h"

#include "base/format.h"
#include "engine/console.h"
#include "net/archive/ar.h"

namespace kest {
namespace {

using Type = ChannelMessage::Type;

constexpr std::int32_t kNotSent = -1;

template <class... Args>
void log_error(std::string_view format, const Args&... args) {
  engine::Console::error(format_text(format, args...));
}

}  // namespace

// The callback holds a plain `this`, so the manager must stay at its address as long as the pool
// may call it.
RpcChannelMgr::RpcChannelMgr() : pool_([this](ChannelMessage& message) { OnMsg(message); }) {}

void RpcChannelMgr::on_destroy() {
  // A newer manager may have registered itself meanwhile, and its entry must stay.
  if (_inst == this) _inst = nullptr;
  // The slots do not own their channels, so the pointers are dropped before the pool closes.
  channels_ = {};
  pool_.Close();
}

std::size_t RpcChannelMgr::slot(std::int32_t id) {
  if (id < 0 || id >= kChannelSize) throw ArgumentError(format_text("not supported rpc channel id:{0}", id));
  return static_cast<std::size_t>(id);
}

bool RpcChannelMgr::IsConnected(std::int32_t id) const {
  const Channel* channel = channels_[slot(id)];
  return channel && channel->IsConnected();
}

bool RpcChannelMgr::IsConnecting(std::int32_t id) const {
  const Channel* channel = channels_[slot(id)];
  return channel && channel->IsConnecting();
}

void RpcChannelMgr::Connect(std::int32_t id, const std::string& ip, std::int32_t port, std::int32_t timeout,
                            bool need_crypt) {
  // Also checks the id, so that a bad one throws before a channel is taken from the pool.
  Disconnect(id, 0);
  Channel& channel = pool_.Spwan();
  // Set before connecting, because `OnMsg` reads the id from the channel to tell the handlers
  // which one it is.
  channel.ID = id;
  channels_[slot(id)] = &channel;
  channel.Connect(ip, port, timeout, need_crypt);
}

void RpcChannelMgr::Reconnect(std::int32_t id, std::int32_t timeout) {
  Channel* channel = channels_[slot(id)];
  if (!channel) throw StateError(format_text("rpc channel not found, id:{0}", id));
  channel->Reconnect(timeout);
}

void RpcChannelMgr::Disconnect(std::int32_t id, std::int32_t reason) {
  // The slot is emptied first, so a second call does nothing and later sends to this id get -1.
  if (Channel* channel = std::exchange(channels_[slot(id)], nullptr)) channel->Disconnect(reason);
}

void RpcChannelMgr::DisconnectAll() {
  for (std::int32_t id = 0; id < kChannelSize; ++id) Disconnect(id, 0);
}

// Negative numbers mean "not sent", so the serials start over instead.
std::int32_t RpcChannelMgr::next_serial() {
  // After 2147483647 comes 0; the test also keeps the addition from overflowing.
  return std::exchange(sn_, sn_ == std::numeric_limits<std::int32_t>::max() ? 0 : sn_ + 1);
}

std::int32_t RpcChannelMgr::send(std::int32_t id, std::uint16_t p, Ar ar) {
  // Taken before the slot is looked at, so a failed send uses up a number: after 4, a send to an
  // empty slot returns -1 and the next good one gets 6.
  const std::int32_t sn = next_serial();
  if (Channel* channel = channels_[slot(id)]) {
    channel->send_ar(sn, p, std::move(ar));
    return sn;
  }
  log_error("[RpcChannelMgr](send_rpc) channel not find! {0} {1}", id, p);
  return kNotSent;
}

std::int32_t RpcChannelMgr::send(std::int32_t id, std::uint16_t p, const Value& data) {
  const std::int32_t sn = next_serial();
  if (Channel* channel = channels_[slot(id)]) {
    channel->send_rpc(sn, p, data);
    return sn;
  }
  log_error("[RpcChannelMgr](send_rpc) channel not find! {0}", id);
  return kNotSent;
}

std::int32_t RpcChannelMgr::send_ar(std::int32_t id, std::uint16_t p, Ar ar) {
  std::int32_t sn = kNotSent;
  // `sn` is set only if the send returns, so an exception stopped by `guarded` leaves it at -1.
  engine::guarded([&] { sn = _inst->send(id, p, std::move(ar)); });
  return sn;
}

std::int32_t RpcChannelMgr::send_rpc(std::int32_t id, std::uint16_t p, const Value& data) {
  std::int32_t sn = kNotSent;
  engine::guarded([&] { sn = _inst->send(id, p, data); });
  return sn;
}

void RpcChannelMgr::OnMsg(ChannelMessage& message) {
  const Channel& channel = *message.ch_;
  const std::int32_t id = channel.ID;
  if (message.type_ == Type::RRC) {
    // Bodies may still be queued when the caller disconnects, and they are not handed on after
    // that.
    if (!channel.IsManualTerminated()) RecvRpc(id, message.call_);
  } else if (message.type_ == Type::CONNECT_SUCCESS) {
    if (!channel.IsManualTerminated() && onConnected_) onConnected_(id);
  } else if (message.type_ == Type::TERMINATED || ChannelMessage::IsCritical(message.type_)) {
    OnDisconnect(channel, message);
  } else if (message.type_ == Type::WARN_RPC_SEND_FAIL) {
    log_error("rpc channel {0} send failed: {1}", id, message.What());
    // For this type `errCode_` carries the serial number of the lost send, as the codec fills it
    // in.
    if (onSendFail_) onSendFail_(id, message.errCode_);
  } else if (ChannelMessage::IsWarning(message.type_)) {
    log_error("rpc channel {0} exception occured: {1}", id, message.What());
  }
}

void RpcChannelMgr::RecvRpc(std::int32_t id, RpcCall& call) {
  try {
    if (callRpc_) callRpc_(id, call);
  } catch (const std::exception& error) {
    log_error("[RpcChannelMgr](RecvRpc) {0} dropped: {1}", protocal_name(call.fid), error.what());
  }
  // Reached even when the handler throws a standard exception, so a handler must not keep a
  // reference to the call.
  call.Dispose();
}

void RpcChannelMgr::OnDisconnect(const Channel& channel, const ChannelMessage& message) {
  if (!onDisconnet_) return;
  // The caller's own disconnect wins over a socket error that was queued at the same time.
  if (channel.IsManualTerminated()) return onDisconnet_(channel.ID, Type::TERMINATED, channel.ManualTerminatedReason());
  onDisconnet_(channel.ID, message.type_, message.errCode_);
}

}  // namespace kest
