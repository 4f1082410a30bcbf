/*
 * Opens, replaces and ends the connection behind a channel, and passes outgoing frames to it.
 * Connect makes a new Connection on the pool's socket thread; its callback stamps each message
 * with this channel and queues it for the main thread. There is no connection before the first
 * Connect or after Close, so the other methods check for one first.
 */
#include "net/transport/channel.h"

#include "core/kest_log.h"
#include "launch/init_conf.h"
#include "net/protocal_parse.h"
#include "net/transport/channel_pool.h"
#include "net/transport/connection.h"

namespace kest {
namespace {

constexpr std::int32_t kMaxPort = 65535;

}  // namespace

bool Channel::IsConnected() const { return connection_ && connection_->state() == Connection::State::Connected; }

bool Channel::IsConnecting() const { return connection_ && connection_->state() == Connection::State::FirstAttempt; }

void Channel::Connect(const std::string& host, std::int32_t port, std::int32_t timeout, bool need_crypt) {
  // All checks come before Close, so a refused call leaves the present connection as it was.
  // Between later attempts neither of the first two applies, and a new Connect then replaces the
  // old connection.
  if (IsConnected()) throw StateError("already connected!");
  if (IsConnecting()) throw StateError("already connecting!");
  if (host.empty()) throw ArgumentError("invalid host:");
  if (port <= 0 || port > kMaxPort) throw ArgumentError(format_text("invalid port:{0}", port));
  if (timeout < 0) throw ArgumentError(format_text("invalid timeout:{0}", timeout));
  // A missing library is then the caller's error, and not one on the socket thread.
  NativeLibrary::get();

  Close();
  host_ = host;
  port_ = port;
  // Must come after Close, which sets the flag to true.
  manualTerminated_ = false;
  const Connection::Settings settings = {host, port, std::chrono::milliseconds(timeout), need_crypt,
                                         InitConf::net_multi_thread()};
  connection_ = std::make_shared<Connection>(pool_.socket_thread(), settings, [this](ChannelMessage message) {
    message.ch_ = this;
    pool_.EnqueueMessage(std::move(message));
  });
  connection_->open();
  if (timeout == 0) connection_->wait_until_connected_or_ended();
}

void Channel::Disconnect(std::int32_t reason) {
  manualTerminatedReason_ = reason;
  manualTerminated_ = true;
  // A connect under way goes on, and what it makes is closed unheard.
  if (!connection_ || connection_->silence_unless_connected()) return;
  // Close reports true only for a connection that was up, and forgets it, so a second Disconnect
  // queues no second TERMINATED.
  if (Close() && reason != 0) {
    pool_.EnqueueMessage({.type_ = ChannelMessage::Type::TERMINATED, .errCode_ = reason, .ch_ = this});
  }
}

bool Channel::Close() {
  manualTerminated_ = true;
  // The member is emptied before the connection is closed, so a repeated Close finds nothing and
  // returns false.
  const auto connection = std::exchange(connection_, nullptr);
  return connection && connection->close();
}

void Channel::OnConnectErr(ChannelMessage::Type errType, std::int32_t errCode, std::string errMsg) {
  if (connection_) connection_->report({errType, errCode, std::move(errMsg)});
}

void Channel::send_ar(std::int32_t sn, std::uint16_t p, Ar ar) {
  if (accepts("send_ar", p)) connection_->send({.sn_ = sn, .protocal_ = p, .ar_ = std::move(ar)});
}

void Channel::send_rpc(std::int32_t sn, std::uint16_t p, const Value& data) {
  // A script may go on changing the message that it has sent.
  if (accepts("send_rpc", p)) connection_->send({.sn_ = sn, .protocal_ = p, .data_ = ProtocalParse::copy(data)});
}

bool Channel::accepts(std::string_view operation, std::uint16_t p) const {
  // True also means that connection_ is set, which is why the senders may use it without a check.
  if (IsConnected()) return true;
  KestLog::log_warning_format("[RpcChannel] ({0}) the channel[{1}] not connect! tcpClient_: {2}, protocal: {3}",
                              operation, ID, connection_ ? format_text("{0}:{1}", host_, port_) : "", protocal_name(p));
  return false;
}

}  // namespace kest
