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

  // `report` is called on the socket thread, and never once `close` or a silencing has returned.
  Connection(asio::io_context& io, Settings settings, Codec::Report report)
      : io_(io), settings_(std::move(settings)), report_(std::move(report)) {}

  void open();
  void wait_until_connected_or_ended();
  State state() const;
  void send(Codec::SendPacket packet);
  // True if it was connected, so that either this or the failure that ended it is reported, never both.
  bool close();
  // Unless it is connected: reports nothing more, and lets a connect under way go on to its end, closing at once the
  // connection that it makes. True if so; a connected one is left as it is.
  bool silence_unless_connected();

  // A warning or an error, from any thread. After one error the next is dropped, until some other report has come
  // between; once closed or silenced, everything is.
  void report(ChannelMessage message);

 private:
  void start_connector();
  void start_codec(asio::ip::tcp::socket socket);
  bool enter_connected();
  void enter(State state);
  // What the connector and the codec tell: received bodies and the steps of a connect, or that the socket is gone.
  void on_news(ChannelMessage message);
  void queue(ChannelMessage message);
  void end_with(ChannelMessage message);
  void apply_report_rule(ChannelMessage message);

  asio::io_context& io_;
  const Settings settings_;
  const Codec::Report report_;

  mutable std::mutex mutex_;  // guards the state, and is held while reporting
  std::condition_variable state_changed_;
  State state_ = State::Resolving;
  bool closed_ = false;          // reports nothing more
  bool criticalRaised_ = false;  // an error has been reported, and nothing else since

  // Socket thread only. They refer back to this connection until `close`, so that it outlives their callbacks.
  std::shared_ptr<TcpConnector> connector_;
  std::shared_ptr<Codec> codec_;
};

}  // namespace kest
