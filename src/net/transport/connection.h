// One connect and what follows it: the meeting point of the two threads. A channel calls it on the main thread, and it
// passes the work to the socket thread, where its connector and then its codec live.
#pragma once

#include <condition_variable>
#include <mutex>

#include "net/transport/codec.h"

namespace kest {

class TcpConnector;

class Connection : public std::enable_shared_from_this<Connection> {
 public:
  struct Settings {
    std::string host;
    int port = 0;
    std::chrono::milliseconds timeout{};
    bool need_crypt = true;
    bool decode_on_receive = false;
  };
  enum class State { Resolving, FirstAttempt, Retrying, Connected, Ended };

  // `report` is called on the socket thread, and never once `close` has returned.
  Connection(asio::io_context& io, Settings settings, Codec::Report report)
      : io_(io), settings_(std::move(settings)), report_(std::move(report)) {}

  void open();
  void wait_until_connected_or_ended();
  State state() const;
  void send(Codec::SendPacket packet);
  // True if it was connected, so that either this or a failure report ends a connection, never both.
  bool close();

 private:
  void start_connector();
  void start_codec(asio::ip::tcp::socket socket);
  void enter(State state);
  void report(ChannelMessage message);

  asio::io_context& io_;
  const Settings settings_;
  const Codec::Report report_;

  mutable std::mutex mutex_;  // guards the state, and is held while reporting
  std::condition_variable state_changed_;
  State state_ = State::Resolving;

  // Socket thread only. They refer back to this connection until `close`, so that it outlives their callbacks.
  std::shared_ptr<TcpConnector> connector_;
  std::shared_ptr<Codec> codec_;
};

}  // namespace kest
