// One client connection to one server, as the main thread sees it. The socket work happens on its pool's thread, and
// whatever comes of it is queued in the pool, which owns the channel.
#pragma once

#include <memory>
#include <string>

#include "net/transport/channel_message.h"

namespace kest {

class ChannelPool;
class Connection;

class Channel {
 public:
  Channel(ChannelPool& pool, std::int32_t sn) : ID(sn), pool_(pool), sn_(sn) {}
  Channel(const Channel&) = delete;
  Channel& operator=(const Channel&) = delete;
  ~Channel() { Close(); }

  // What its messages are reported under: the manager sets the server kind.
  std::int32_t ID;
  std::int32_t SN() const { return sn_; }

  // From the moment the TCP connection is made, which is before the greeting, until it fails or is closed.
  bool IsConnected() const;
  // Only during the first attempt: not while the name is resolved, nor between later attempts.
  bool IsConnecting() const;
  bool IsManualTerminated() const { return manualTerminated_; }
  std::int32_t ManualTerminatedReason() const { return manualTerminatedReason_; }

  // `timeout` is in milliseconds, for resolving and again for connecting. With 0 the call tries once, and waits.
  void Connect(const std::string& host, std::int32_t port, std::int32_t timeout, bool need_crypt);
  void Reconnect(std::int32_t timeout) { Connect(host_, port_, timeout, true); }
  // Closes a connected channel, and then queues TERMINATED unless the reason is 0. A connect under way goes on to its
  // end, but nothing more is reported, and what it makes is closed at once.
  void Disconnect(std::int32_t reason);
  // Queues nothing; true if it was connected.
  bool Close();

  // A warning or an error for the main thread, under the report rule of the current connection: after an error the
  // next is dropped until some other report has come between, and a new connect starts afresh. Nothing once closed.
  // Main thread: the socket thread reports to the connection itself.
  void OnConnectErr(ChannelMessage::Type errType, std::int32_t errCode, std::string errMsg);

  // Unless connected, these warn and drop the frame. What is sent before the greeting waits for it.
  void send_ar(std::int32_t sn, std::uint16_t p, Ar ar);
  void send_rpc(std::int32_t sn, std::uint16_t p, const Value& data);

 private:
  bool accepts(std::string_view operation, std::uint16_t p) const;

  ChannelPool& pool_;
  std::int32_t sn_;
  std::string host_;
  std::int32_t port_ = 0;
  std::shared_ptr<Connection> connection_;
  bool manualTerminated_ = false;
  std::int32_t manualTerminatedReason_ = 0;
};

}  // namespace kest
