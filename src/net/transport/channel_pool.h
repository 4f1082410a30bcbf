// Owns every channel of the run, the one thread that serves their sockets, and the queue through which their messages
// reach the main thread. Only `EnqueueMessage` may be called from another thread.
#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <vector>

#include "net/transport/channel.h"

namespace asio {
class io_context;
}

namespace kest {

class ChannelPool {
 public:
  explicit ChannelPool(std::function<void(ChannelMessage&)> onMsg);
  ~ChannelPool();

  // A new channel with the next serial number, from 1.
  Channel& Spwan();
  Channel* Get(std::int32_t sn) const;
  std::size_t Count() const { return channels_.size(); }
  void ForEach(const std::function<void(Channel&)>& func) const;

  void EnqueueMessage(ChannelMessage message);
  // Delivers what has been queued, in order. If the handler throws, the rest wait for the next call.
  void Update();
  // Closes and forgets every channel, drops the queued messages and ends the socket thread.
  void Close();

  // Starts the thread at first need.
  asio::io_context& socket_thread();

 private:
  struct SocketThread;

  std::function<void(ChannelMessage&)> onMsg_;
  std::unique_ptr<SocketThread> thread_;
  std::vector<std::unique_ptr<Channel>> channels_;
  std::mutex channelMsgLock_;
  std::deque<ChannelMessage> channelMsgs_;
  std::deque<ChannelMessage> channelMsgsClone_;  // taken over by the main thread and not yet delivered
  std::int32_t sn_ = 0;
};

}  // namespace kest
