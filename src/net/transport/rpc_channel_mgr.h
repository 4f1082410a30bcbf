// Keeps one channel for each kind of server, numbers the sends, and once a frame hands what the channels have queued
// to four handlers. `ClientNet` puts it on the launcher's object; destroying it closes every channel. Main thread only.
#pragma once

#include <array>

#include "engine/component.h"
#include "net/transport/channel_pool.h"

namespace kest {

class RpcChannelMgr final : public engine::Behaviour {
 public:
  static constexpr std::int32_t kChannelSize = 5;

  using CallRpcHandler = std::function<void(std::int32_t id, const RpcCall& call)>;
  using ConnectedHandler = std::function<void(std::int32_t id)>;
  using DisconnetHandler = std::function<void(std::int32_t id, ChannelMessage::Type type, std::int32_t code)>;
  using SendFailHandler = std::function<void(std::int32_t id, std::int32_t sn)>;

  RpcChannelMgr();

  void RegCallRpcHandler(CallRpcHandler func) { callRpc_ = std::move(func); }
  void RegConnectedHandler(ConnectedHandler func) { onConnected_ = std::move(func); }
  void RegDisconnetHandler(DisconnetHandler func) { onDisconnet_ = std::move(func); }
  void RegSendFailHandler(SendFailHandler func) { onSendFail_ = std::move(func); }

  // An id outside the slots is an ArgumentError.
  bool IsConnected(std::int32_t id) const;
  bool IsConnecting(std::int32_t id) const;
  // The slot's channel, or null.
  Channel* GetChannel(std::int32_t id) const { return channels_[slot(id)]; }
  // Always with a new channel; the slot's old one is closed silently.
  void Connect(std::int32_t id, const std::string& ip, std::int32_t port, std::int32_t timeout, bool need_crypt);
  void Reconnect(std::int32_t id, std::int32_t timeout);
  // The disconnect handler hears of it unless the reason is 0.
  void Disconnect(std::int32_t id, std::int32_t reason);
  void DisconnectAll();

  // The send's serial number, from 0; or an error line and -1 if the slot is empty.
  std::int32_t send(std::int32_t id, std::uint16_t p, Ar ar);
  std::int32_t send(std::int32_t id, std::uint16_t p, const Value& data);
  // The same on the live manager. These never throw.
  static std::int32_t send_ar(std::int32_t id, std::uint16_t p, Ar ar);
  static std::int32_t send_rpc(std::int32_t id, std::uint16_t p, const Value& data);

 private:
  void on_create() override { _inst = this; }
  void on_update() override { pool_.Update(); }
  void on_destroy() override;

  static std::size_t slot(std::int32_t id);
  std::int32_t next_serial();
  void OnMsg(ChannelMessage& message);
  void RecvRpc(std::int32_t id, RpcCall& call);
  void OnDisconnect(const Channel& channel, const ChannelMessage& message);

  static inline Handle<RpcChannelMgr> _inst;

  ChannelPool pool_;
  std::array<Channel*, kChannelSize> channels_{};
  std::int32_t sn_ = 0;
  CallRpcHandler callRpc_;
  ConnectedHandler onConnected_;
  DisconnetHandler onDisconnet_;
  SendFailHandler onSendFail_;
};

}  // namespace kest
