/*
 * Runs the socket thread and carries its messages to the main thread through two queues. Enqueuing
 * touches only the locked one; Update moves its content to the second and delivers from there
 * without the lock, so a handler may enqueue again.
 */
#include "net/transport/channel_pool.h"

#include <algorithm>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <thread>

#include "engine/console.h"

namespace kest {

// Its destructor lets the work that has been posted finish, so that sockets are closed in order.
struct ChannelPool::SocketThread {
  asio::io_context io;
  asio::executor_work_guard<asio::io_context::executor_type> keep_running{io.get_executor()};
  // An exception leaves run() without stopping the context, so the loop enters it again. The
  // thread is declared last because it uses the members above as soon as it starts.
  std::thread thread{[this] {
    while (!io.stopped()) engine::guarded([this] { io.run(); });
  }};

  ~SocketThread() {
    keep_running.reset();
    thread.join();
  }
};

ChannelPool::ChannelPool(std::function<void(ChannelMessage&)> onMsg) : onMsg_(std::move(onMsg)) {}

ChannelPool::~ChannelPool() { Close(); }

Channel& ChannelPool::Spwan() { return *channels_.emplace_back(std::make_unique<Channel>(*this, ++sn_)); }

Channel* ChannelPool::Get(std::int32_t sn) const {
  const auto found = std::ranges::find(channels_, sn, &Channel::SN);
  return found == channels_.end() ? nullptr : found->get();
}

void ChannelPool::ForEach(const std::function<void(Channel&)>& func) const {
  // Goes by index because func may add a channel, which can move the vector's storage.
  for (std::size_t i = 0; i < Count(); ++i) func(*channels_[i]);
}

void ChannelPool::EnqueueMessage(ChannelMessage message) {
  const std::scoped_lock lock(channelMsgLock_);
  channelMsgs_.push_back(std::move(message));
}

void ChannelPool::Update() {
  {
    const std::scoped_lock lock(channelMsgLock_);
    std::ranges::move(channelMsgs_, std::back_inserter(channelMsgsClone_));
    channelMsgs_.clear();
  }
  while (!channelMsgsClone_.empty()) {
    ChannelMessage message = std::move(channelMsgsClone_.front());
    channelMsgsClone_.pop_front();
    if (message.resume_reading_) message.resume_reading_();
    onMsg_(message);
  }
}

void ChannelPool::Close() {
  // The order matters: channels close while the thread can still do their work, and joining it
  // ends its enqueuing before the queues are cleared without the lock.
  channels_.clear();
  thread_.reset();
  channelMsgs_.clear();
  channelMsgsClone_.clear();
}

asio::io_context& ChannelPool::socket_thread() {
  if (!thread_) thread_ = std::make_unique<SocketThread>();
  return thread_->io;
}

}  // namespace kest
