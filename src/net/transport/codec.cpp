/*
 * Runs a stream of framed, optionally enciphered messages over one socket as two chains of asio
 * callbacks. The read chain goes from header to body and round again, each step starting the next;
 * the write chain takes one queued packet at a time and goes on when it has been written. With a
 * greeting, both ciphers are seeded before either chain starts, so packets sent earlier wait in
 * the queue. A closed `stream_` is the shared stop sign: the read and write handlers check it
 * first and end silently.
 */
#include "net/transport/codec.h"

#include <asio/post.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>

#include "base/format.h"
#include "engine/console.h"
#include "net/protocal_parse.h"

namespace kest {
namespace {

using Type = ChannelMessage::Type;

constexpr std::size_t kBatchBytes = std::size_t{256} * 1024;
// About what a queued message takes beside its body, so that a batch has at most a thousand.
constexpr std::size_t kMessageOverhead = 256;

}  // namespace

void Codec::RecvSeed() { read_into(greeting_, &Codec::on_greeting); }

void Codec::StartReceive() {
  read_frame_part();
  may_write_ = true;
  write_next();
}

void Codec::TrySend(SendPacket packet) {
  // The socket has failed, and the main thread has not heard of it yet.
  if (!stream_.is_open()) return engine::Console::error("[RpcCodec](DirectSend) stream_ is null");
  sendQueue_.push_back(std::move(packet));
  write_next();
}

// Closing cancels the pending read and write, but their handlers still run later.
// `frame_in_flight_` is left alone because a cancelled write may refer to it until then.
void Codec::Dispose() {
  std::error_code ignored;
  stream_.close(ignored);
  sendQueue_.clear();
}

void Codec::read_into(std::span<std::uint8_t> target, void (Codec::*then)()) {
  // The target lies inside this object, so `self` keeps the buffer alive as well as the codec
  // until the handler has run.
  asio::async_read(stream_, asio::buffer(target.data(), target.size()),
                   [this, self = shared_from_this(), then](std::error_code error, std::size_t) {
                     if (!stream_.is_open()) return;
                     if (error) return fail(error);
                     (this->*then)();
                   });
}

void Codec::on_greeting() {
  try {
    const std::uint32_t seed = seed_of_greeting(greeting_);
    writer_.seed(seed);
    reader_.seed(seed);
  } catch (const Error& error) {
    Dispose();
    return report_({Type::ERR_CONN_UNKNOW, 0, error.what()});
  }
  // Reported before the first read starts, so that it comes ahead of any body.
  report_({Type::CONNECT_SUCCESS});
  StartReceive();
}

void Codec::read_frame_part() { read_into(reader_.wanted(), &Codec::on_frame_part); }

void Codec::on_frame_part() {
  std::optional<Bytes> body;
  try {
    body = reader_.take();
  } catch (const Error& error) {
    report_({Type::WARN_RPC_INVALID_PACKET_LENGTH, 0, error.what()});
    // The frame boundaries are lost, so after the warning the stream ends as if the peer had
    // closed it.
    return fail(asio::error::eof);
  }
  body ? deliver(std::move(*body)) : read_frame_part();
}

void Codec::deliver(Bytes body) {
  // Counted before the body is moved away. With bodies of 1000 bytes each message counts 1256: the
  // 208th brings the sum to 261248, still under 262144, and the 209th brings it to 262504 and
  // pauses reading.
  batch_bytes_ += body.size() + kMessageOverhead;
  ChannelMessage message = message_of(std::move(body));
  if (batch_bytes_ < kBatchBytes) {
    report_(std::move(message));
    return read_frame_part();
  }
  batch_bytes_ = 0;
  // No read is started on this path, so the stream stands still until this callback is called.
  message.resume_reading_ = resumer();
  report_(std::move(message));
}

// A bad body costs only itself: the stream stays in step.
ChannelMessage Codec::message_of(Bytes body) const {
  try {
    return {.type_ = Type::RRC, .call_ = RpcCall::from_body(std::move(body), decode_on_receive_)};
  } catch (const Error& error) {
    return {Type::WARN_RPC_INVALID_FID, 0, error.what()};
  }
}

// For the main thread. It holds the codec weakly, so that the socket never outlives its own thread.
std::function<void()> Codec::resumer() {
  return [codec = weak_from_this(), socket_thread = stream_.get_executor()] {
    asio::post(socket_thread, [codec] {
      // A codec that is disposed but still alive reads from a closed socket here, and the handler
      // in `read_into` ends that silently.
      if (const auto self = codec.lock()) self->read_frame_part();
    });
  };
}

void Codec::write_next() {
  while (may_write_ && !sendQueue_.empty()) {
    SendPacket packet = std::move(sendQueue_.front());
    sendQueue_.pop_front();
    // The failure has been reported already; going on to the next packet keeps the queue from
    // stalling.
    if (!build_frame(packet)) continue;
    may_write_ = false;
    asio::async_write(stream_, asio::buffer(frame_in_flight_),
                      [self = shared_from_this(), sn = packet.sn_](std::error_code error, std::size_t) {
                        self->on_written(error, sn);
                      });
  }
}

bool Codec::build_frame(SendPacket& packet) {
  try {
    if (!packet.ar_) {
      packet.ar_.emplace(Ar::store()).write_ushort(packet.protocal_);
      ProtocalParse::write(*packet.ar_, packet.data_);
    }
    // An encoding or length error is thrown before the cipher runs, so the frames that follow stay
    // readable for the peer.
    frame_in_flight_ = writer_.frame(packet.ar_->view());
    return true;
  } catch (const Error& error) {
    report_({Type::WARN_RPC_SEND_FAIL, packet.sn_,
             format_text("{0} dropped: {1}", protocal_name(packet.protocal_), error.what())});
    return false;
  }
}

void Codec::on_written(std::error_code error, std::int32_t sn) {
  if (!stream_.is_open()) return;
  if (error) {
    if (sn > 0) report_({Type::WARN_RPC_SEND_FAIL, sn});
    return fail(error);
  }
  may_write_ = true;
  write_next();
}

void Codec::fail(std::error_code error) {
  // Closing first makes the handler of the other pending operation return early, so that one
  // broken socket gives one error.
  Dispose();
  if (error == asio::error::eof) return report_({Type::ERR_SOCKET_CLOSED});
  report_({Type::ERR_SOCKET, error.value(), error.message()});
}

}  // namespace kest
