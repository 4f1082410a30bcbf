/*
 * Reads and writes table values as bytes: four-byte numbers with the lowest byte first, one-byte
 * flags, and texts behind a length of variable size. Reads draw their bytes through take, which
 * checks what is left before it advances, so data that ends early throws a FormatError.
 */
#include "tables/binary_form.h"

#include <bit>

#include "base/format.h"
#include "base/text.h"

namespace kest::setting {
namespace {

constexpr unsigned kMoreFollows = 0x80;
constexpr int kMaxLengthBytes = 5;

}  // namespace

void BinaryReader::read(std::int32_t& number) {
  const ByteView bytes = take(4);
  std::uint32_t bits = 0;
  // Building the number by shifts makes the result independent of the machine's own byte order.
  for (std::size_t i = 0; i < bytes.size(); ++i) bits |= std::uint32_t{bytes[i]} << (8 * i);
  number = static_cast<std::int32_t>(bits);
}

void BinaryReader::read(float& number) {
  std::int32_t bits = 0;
  read(bits);
  number = std::bit_cast<float>(bits);
}

void BinaryReader::read(bool& flag) { flag = take(1)[0] != 0; }

void BinaryReader::read(std::string& text) { text = repair_utf8(as_text(take(read_text_length()))); }

ByteView BinaryReader::take(std::size_t count) {
  if (count > rest_.size()) fail("the data ends inside a record");
  const ByteView taken = rest_.first(count);
  rest_ = rest_.subspan(count);
  return taken;
}

std::size_t BinaryReader::read_count() {
  std::int32_t count = 0;
  read(count);
  if (count < 0) fail("a list has a negative count");
  // Every element takes at least one byte.
  if (std::cmp_greater(count, rest_.size())) fail("a list has more elements than the data holds");
  return static_cast<std::size_t>(count);
}

// Each byte carries seven bits, lowest group first, and its top bit says that another follows:
// 0xAC 0x02 is 44 + (2 << 7) = 300.
std::size_t BinaryReader::read_text_length() {
  std::uint64_t length = 0;
  for (int i = 0; i < kMaxLengthBytes; ++i) {
    const std::uint8_t byte = take(1)[0];
    length |= std::uint64_t{byte & ~kMoreFollows} << (7 * i);
    if ((byte & kMoreFollows) != 0) continue;
    // Five groups can hold 35 bits, more than a length may have. Too large a value and a fifth
    // byte that still announces another both end in the failure below.
    if (!std::in_range<std::int32_t>(length)) break;
    return length;
  }
  fail("a text has a bad length");
}

// The position is that of the first byte not yet taken, so it can lie just behind the value that
// was refused.
void BinaryReader::fail(std::string_view reason) const {
  throw FormatError(format_text("byte {0}: {1}", size_ - rest_.size(), reason));
}

void BinaryWriter::write(std::int32_t number) {
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(number >> shift));
}

void BinaryWriter::write(float number) { write(std::bit_cast<std::int32_t>(number)); }

void BinaryWriter::write(bool flag) { bytes.push_back(flag ? 1 : 0); }

void BinaryWriter::write(const std::string& text) {
  std::size_t length = text.size();
  // The cast keeps the low seven bits and the flag, so 300 becomes 0xAC 0x02. An empty text skips
  // the loop and is a single 0 byte.
  for (; length >= kMoreFollows; length >>= 7) bytes.push_back(static_cast<std::uint8_t>(length | kMoreFollows));
  bytes.push_back(static_cast<std::uint8_t>(length));
  bytes.insert(bytes.end(), text.begin(), text.end());
}

}  // namespace kest::setting
