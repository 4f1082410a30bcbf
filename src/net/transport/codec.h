// Turns one connected socket into messages and back, with one read and one write in flight. It lives on the socket
// thread: its channel's connection owns it, and its pending operations keep it until they have ended.
//
// A peer cannot fill the receive queue: reading pauses after each batch of messages until the main thread has got to
// its end, and meanwhile TCP holds the peer back.
#pragma once

#include <asio/ip/tcp.hpp>
#include <deque>
#include <functional>

#include "net/archive/ar.h"
#include "net/transport/channel_message.h"
#include "net/transport/framing.h"

namespace kest {

class Codec : public std::enable_shared_from_this<Codec> {
 public:
  // A prepared body, or else a message that is encoded when its turn comes.
  struct SendPacket {
    std::int32_t sn_ = 0;
    std::uint16_t protocal_ = 0;
    std::optional<Ar> ar_;
    Value data_;
  };
  // Gets received bodies, the connected report that follows the greeting, and failures. A critical one is the last.
  using Report = std::function<void(ChannelMessage)>;

  Codec(asio::ip::tcp::socket stream, bool decode_on_receive, Report report)
      : stream_(std::move(stream)), decode_on_receive_(decode_on_receive), report_(std::move(report)) {}

  // Reads the greeting, reports the connection as ready, and then starts.
  void RecvSeed();
  // Writes what has been held back, and reads frames.
  void StartReceive();
  // Frames leave in the order of these calls.
  void TrySend(SendPacket packet);
  // Closes the socket, drops what is queued, and reports nothing more.
  void Dispose();

 private:
  void read_into(std::span<std::uint8_t> target, void (Codec::*then)());
  void on_greeting();
  void read_frame_part();
  void on_frame_part();
  void deliver(Bytes body);
  ChannelMessage message_of(Bytes body) const;
  std::function<void()> resumer();
  void write_next();
  bool build_frame(SendPacket& packet);
  void on_written(std::error_code error, std::int32_t sn);
  void fail(std::error_code error);

  asio::ip::tcp::socket stream_;
  bool decode_on_receive_;
  Report report_;
  std::array<std::uint8_t, SEED_HEADER_SIZE> greeting_{};
  FrameReader reader_;
  std::size_t batch_bytes_ = 0;  // queued since the last pause
  FrameWriter writer_;
  std::deque<SendPacket> sendQueue_;
  Bytes frame_in_flight_;
  bool may_write_ = false;  // the cipher is seeded and no write is in flight
};

}  // namespace kest
