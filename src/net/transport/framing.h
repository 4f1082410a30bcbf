// Frames in a byte stream, without the socket. A frame is its total length twice (unsigned 32-bit, little-endian) and
// the body, all of it enciphered. A server first sends a plain greeting of three integers; the third seeds the cipher.
#pragma once

#include <optional>

#include "base/bytes.h"
#include "net/archive/ctx.h"

namespace kest {

inline constexpr std::size_t HEADER_SIZE = 8;
inline constexpr std::size_t SEED_HEADER_SIZE = 12;

Bytes make_greeting(std::uint32_t seed);
std::uint32_t seed_of_greeting(ByteView greeting);

// Frames must be written in the order in which they were made.
class FrameWriter {
 public:
  // Until then frames are plain.
  void seed(std::uint32_t seed) { cipher_.emplace().init(seed); }
  // A frame beyond `kMaxPacketLen` is an ArgumentError, and leaves the cipher where it was.
  Bytes frame(ByteView body);

 private:
  std::optional<Ctx> cipher_;
};

// Fill all of `wanted()`, call `take()`, and repeat. It never asks for bytes of the next frame.
class FrameReader {
 public:
  void seed(std::uint32_t seed) { cipher_.emplace().init(seed); }

  std::span<std::uint8_t> wanted() { return part_; }
  // The body, if that is what was filled. A length beyond `kMaxPacketLen` is a FormatError, and the stream is lost.
  std::optional<Bytes> take();

 private:
  std::optional<Ctx> cipher_;
  Bytes part_ = Bytes(HEADER_SIZE);
  bool awaits_body_ = false;
};

}  // namespace kest
