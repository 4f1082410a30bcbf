// What a server sends. The input is read as a stream of frames, and, after two bytes that pick one, by a decoder.
#include <algorithm>

#include "net/archive/ar.h"
#include "net/protocal_parse.h"
#include "net/transport/channel_message.h"
#include "net/transport/framing.h"

namespace {

using namespace kest;

template <class Read>
void allowing_refusal(Read read) {
  try {
    read();
  } catch (const FormatError&) {
    // The only error that bytes may cause.
  }
}

void read_frames(ByteView stream) {
  FrameReader reader;
  while (reader.wanted().size() <= stream.size()) {
    std::ranges::copy(stream.first(reader.wanted().size()), reader.wanted().begin());
    stream = stream.subspan(reader.wanted().size());
    if (const auto body = reader.take()) allowing_refusal([&] { RpcCall::from_body(*body, true); });
    if (reader.wanted().size() > kMaxPacketLen) std::abort();
  }
}

void decode(ByteView input) {
  Ar ar = Ar::load({input.begin(), input.end()});
  const auto types = ProtocalParse::all();
  ProtocalParse::read(ar, types[ar.read_ushort() % types.size()]);
  ar.read_buffer();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ByteView input(data, std::min(size, kMaxPacketLen));
  allowing_refusal([&] { read_frames(input); });
  allowing_refusal([&] { decode(input); });
  return 0;
}
