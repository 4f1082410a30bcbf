// A message of 32 records, each with numbers and a short text, encoded and decoded: by the serialiser through the
// archive library, and with straight memcpy code.
#include <benchmark/benchmark.h>

#include <cstring>

#include "net/archive/serialise.h"
#include "net/protocol/item_messages.h"

namespace kest {
namespace {

using protocal::ITEM_BAG;
using protocal::ST_ITEM_CHANGE;

ST_ITEM_CHANGE sample_message() {
  ST_ITEM_CHANGE message;
  // The numbers and texts differ from record to record, so a mixed-up order or offset shows in the
  // comparison further down.
  for (int i = 1; i <= 32; ++i) message.news.push_back({i, 1000 + i, 2.5 * i, 1, "quality=" + std::to_string(i)});
  return message;
}

Bytes encode(const ST_ITEM_CHANGE& message) {
  Ar ar = Ar::store();
  write_value(ar, message);
  return ar.data();
}

ST_ITEM_CHANGE decode(Bytes body) {
  Ar ar = Ar::load(std::move(body));
  ST_ITEM_CHANGE message;
  read_value(ar, message);
  return message;
}

// Nothing checks the writes against the end of the body, so the size summed first must match
// exactly what put and the text copies write.
Bytes encode_by_hand(const ST_ITEM_CHANGE& message) {
  // Six bytes are the three 16-bit values at the front. A record takes 19 plus its text: 17 for
  // the four numbers and 2 for the text's length. With "quality=1" that is 28, and the whole
  // sample comes to 6 + 9 * 28 + 23 * 29 = 925.
  std::size_t size = 6;
  for (const ITEM_BAG& item : message.news) size += 19 + item.prop.size();
  Bytes body(size);
  std::uint8_t* at = body.data();
  // The comma fold copies the values strictly from left to right, so the argument order is the
  // wire order, and a value's type sets its width.
  const auto put = [&](auto... values) { ((std::memcpy(at, &values, sizeof values), at += sizeof values), ...); };
  put(std::uint16_t{0}, std::uint16_t{0}, static_cast<std::uint16_t>(message.news.size()));
  for (const ITEM_BAG& item : message.news) {
    put(item.unid, item.id, item.count, item.flag, static_cast<std::uint16_t>(item.prop.size()));
    std::memcpy(at, item.prop.data(), item.prop.size());
    at += item.prop.size();
  }
  return body;
}

// The body must be a whole message as encode_by_hand lays it out, since its length is not
// consulted.
ST_ITEM_CHANGE decode_by_hand(const Bytes& body) {
  // Steps over the two leading zero values, 2 bytes each, to the record count.
  const std::uint8_t* at = body.data() + 4;
  const auto get = [&](auto&... values) { ((std::memcpy(&values, at, sizeof values), at += sizeof values), ...); };
  std::uint16_t count = 0;
  get(count);
  ST_ITEM_CHANGE message;
  message.news.resize(count);
  // The vector has its size by now, so count is reused for the length of each record's text.
  for (ITEM_BAG& item : message.news) {
    get(item.unid, item.id, item.count, item.flag, count);
    item.prop.assign(reinterpret_cast<const char*>(at), count);
    at += count;
  }
  return message;
}

void message_roundtrip(benchmark::State& state) {
  const ST_ITEM_CHANGE message = sample_message();
  for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(decode(encode(message)));
}
BENCHMARK(message_roundtrip);

void message_roundtrip_by_hand(benchmark::State& state) {
  const ST_ITEM_CHANGE message = sample_message();
  // Each decoder reads its own encoder's bytes and the other encoder writes the result again, so a
  // difference in either direction shows. An error set here keeps the timing loop from running.
  if (encode(decode_by_hand(encode_by_hand(message))) != encode_by_hand(decode(encode(message)))) {
    state.SkipWithError("the two do not make the same bytes");
  }
  for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(decode_by_hand(encode_by_hand(message)));
}
BENCHMARK(message_roundtrip_by_hand);

}  // namespace
}  // namespace kest
