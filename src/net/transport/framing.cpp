/*
 * Builds and takes apart length-prefixed frames in memory, with an optional cipher on each side.
 * The writer enciphers header and body in one run, while the reader deciphers them in two, so the
 * cipher's state has to carry over from header to body.
 */
#include "net/transport/framing.h"

#include <algorithm>

#include "base/format.h"
#include "net/archive/ar.h"

namespace kest {
namespace {

// The header's byte order is the protocol's own, whatever the archive library does.
constexpr std::size_t kLengthBytes = 4;

std::size_t announced_length(ByteView header) {
  std::size_t total = 0;
  // Lowest byte first: 10 01 00 00 in hex gives 16 + 256 = 272.
  for (std::size_t i = 0; i < kLengthBytes; ++i) total |= std::size_t{header[i]} << (8 * i);
  return total;
}

}  // namespace

Bytes make_greeting(std::uint32_t seed) {
  Ar ar = Ar::store();
  for (const std::uint32_t value : {0U, 0U, seed}) ar.write_int(static_cast<std::int32_t>(value));
  return ar.data();
}

std::uint32_t seed_of_greeting(ByteView greeting) {
  Ar ar = Ar::load({greeting.begin(), greeting.end()});
  ar.read_int();
  ar.read_int();
  return static_cast<std::uint32_t>(ar.read_int());
}

Bytes FrameWriter::frame(ByteView body) {
  const std::size_t total = HEADER_SIZE + body.size();
  if (total > kMaxPacketLen) Ar::throw_too_long("frame", total);
  Bytes bytes(total);
  // The modulo writes the length twice: a body of 5 bytes gives 0D 00 00 00 0D 00 00 00.
  for (std::size_t i = 0; i < HEADER_SIZE; ++i) bytes[i] = static_cast<std::uint8_t>(total >> (8 * (i % kLengthBytes)));
  std::ranges::copy(body, bytes.begin() + HEADER_SIZE);
  if (cipher_) cipher_->encode(bytes);
  return bytes;
}

std::optional<Bytes> FrameReader::take() {
  // Works in place and moves the cipher on, so call it once for each filled part.
  if (cipher_) cipher_->encode(part_);
  if (std::exchange(awaits_body_, false)) return std::exchange(part_, Bytes(HEADER_SIZE));

  // The second copy of the length is not compared.
  const std::size_t total = announced_length(part_);
  if (total > kMaxPacketLen) throw FormatError(format_text("invalid packet length {0}", total));
  // A total of 13 asks for 5 more bytes. A total of 8 has no body, and `part_` stays as it is for
  // the next header.
  if (total > HEADER_SIZE) {
    part_ = Bytes(total - HEADER_SIZE);
    awaits_body_ = true;
  }
  return std::nullopt;
}

}  // namespace kest
