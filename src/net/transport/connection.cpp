/*
 * Carries one connect from the name lookup to its last report, between the caller's thread and the
 * socket thread. Work on the connector and the codec is posted to `io_`, while the state and the
 * two report flags are shared under `mutex_`. The connector's success hands a socket to
 * `start_codec`, and from then on the codec's messages come in through `on_news`. `report_` runs
 * with the mutex held, so it must not call back into a method here that locks.
 */
#include "net/transport/connection.h"

#include <asio/io_context.hpp>
#include <asio/post.hpp>

#include "base/hold_point.h"
#include "net/transport/tcp_connector.h"

namespace kest {

using Type = ChannelMessage::Type;

void Connection::open() {
  asio::post(io_, [self = shared_from_this()] { self->start_connector(); });
}

void Connection::wait_until_connected_or_ended() {
  std::unique_lock lock(mutex_);
  // Relies on the order of `State`: `Connected` and `Ended` come last, so the comparison means
  // that the connect is decided either way.
  state_changed_.wait(lock, [this] { return state_ >= State::Connected; });
}

Connection::State Connection::state() const {
  const std::scoped_lock lock(mutex_);
  return state_;
}

void Connection::send(Codec::SendPacket packet) {
  // Without a codec the packet is dropped without a report. Once `state()` gives `Connected`, the
  // handler that makes the codec is already running, so a send posted after that finds it unless
  // the connection has been closed.
  asio::post(io_, [self = shared_from_this(), packet = std::move(packet)]() mutable {
    if (self->codec_) self->codec_->TrySend(std::move(packet));
  });
}

bool Connection::close() {
  asio::post(io_, [self = shared_from_this()] {
    // Emptying the two members also breaks a cycle of shared pointers, since the callbacks of
    // connector and codec own this connection.
    if (const auto connector = std::exchange(self->connector_, nullptr)) connector->Dispose();
    if (const auto codec = std::exchange(self->codec_, nullptr)) codec->Dispose();
  });
  // Taking the lock waits for a report under way, so none can follow the return. A second call
  // finds `Ended` and returns false.
  const std::scoped_lock lock(mutex_);
  closed_ = true;
  return std::exchange(state_, State::Ended) == State::Connected;
}

bool Connection::silence_unless_connected() {
  const std::scoped_lock lock(mutex_);
  if (state_ == State::Connected) return false;
  // The state and the connector are left alone; this flag makes `enter_connected` turn the socket
  // away later.
  closed_ = true;
  return true;
}

void Connection::report(ChannelMessage message) {
  const std::scoped_lock lock(mutex_);
  apply_report_rule(std::move(message));
}

void Connection::start_connector() {
  const auto self = shared_from_this();
  TcpConnector::Callbacks callbacks{
      .resolved =
          [self](const std::string& family) {
            self->queue({Type::DEBUG, 0, "Resolve success, type: " + family});
            self->enter(State::FirstAttempt);
          },
      .attempt_failed = [self] { self->enter(State::Retrying); },
      .connected = [self](asio::ip::tcp::socket socket) { self->start_codec(std::move(socket)); },
      .resolve_failed = [self] { self->end_with({Type::ERR_DNS_SOLVE_FAIL}); },
      .connect_failed = [self] { self->end_with({Type::ERR_SOCKET_CONNECT_FAIL}); }};
  connector_ = std::make_shared<TcpConnector>(io_, settings_.host, settings_.port, settings_.timeout, callbacks);
  connector_->Start();
}

// A connection silenced meanwhile is closed here, with the socket.
void Connection::start_codec(asio::ip::tcp::socket socket) {
  if (!enter_connected()) return;
  hold_point("connected");
  const auto to_channel = [self = shared_from_this()](ChannelMessage message) { self->on_news(std::move(message)); };
  codec_ = std::make_shared<Codec>(std::move(socket), settings_.decode_on_receive, to_channel);
  if (settings_.need_crypt) {
    codec_->RecvSeed();
  } else {
    codec_->StartReceive();
  }
}

// In one step, so that a `Connect` that waits for it returns with the connected report queued, and a `Disconnect`
// meanwhile finds it either connected or not yet. With the cipher, the report waits for the greeting.
bool Connection::enter_connected() {
  const std::scoped_lock lock(mutex_);
  state_ = closed_ ? State::Ended : State::Connected;
  state_changed_.notify_all();
  if (closed_) return false;
  if (!settings_.need_crypt) report_({Type::CONNECT_SUCCESS});
  return true;
}

void Connection::enter(State state) {
  const std::scoped_lock lock(mutex_);
  // `close` may have set `Ended` while the connector was still at work, and a late step must not
  // bring the state back.
  if (state_ != State::Ended) state_ = state;
  state_changed_.notify_all();
}

void Connection::on_news(ChannelMessage message) {
  // What is neither critical nor a warning goes past the report rule and leaves `criticalRaised_`
  // as it is.
  if (ChannelMessage::IsCritical(message.type_)) return end_with(std::move(message));
  if (ChannelMessage::IsWarning(message.type_)) return report(std::move(message));
  queue(std::move(message));
}

void Connection::queue(ChannelMessage message) {
  const std::scoped_lock lock(mutex_);
  if (!closed_) report_(std::move(message));
}

// In one step with the report, so that a `close` meanwhile finds the connection either still open or ended by this.
void Connection::end_with(ChannelMessage message) {
  const std::scoped_lock lock(mutex_);
  state_ = State::Ended;
  state_changed_.notify_all();
  // The mutex is not recursive, so this cannot go through `report`, which locks it again.
  apply_report_rule(std::move(message));
}

void Connection::apply_report_rule(ChannelMessage message) {
  const bool critical = ChannelMessage::IsCritical(message.type_);
  // For error, error, warning, error, the second error is dropped, the warning clears the flag,
  // and the last error is reported.
  if (closed_ || (critical && criticalRaised_)) return;
  criticalRaised_ = critical;
  report_(std::move(message));
}

}  // namespace kest
