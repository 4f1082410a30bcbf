// Little-endian, natural widths, IEEE floats.
#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <memory>
#include <string>

#include "mirelnet/mirelnet.h"

// The copies below move a value's bytes unchanged, so the host's byte order is the wire's: the
// 32-bit number 1 goes out as 01 00 00 00.
static_assert(std::endian::native == std::endian::little, "values are copied as they lie in memory");

namespace {

constexpr std::size_t kFirstCapacity = 1024;
constexpr std::size_t kMaxTextBytes = 65535;

std::atomic<std::int32_t> live_archives = 0;

// The first and the last `sizeof(Word)` bytes, which cover counts up to twice that width.
template <class Word>
void copy_both_ends(std::uint8_t* to, const std::uint8_t* from, std::size_t count) {
  // Needs a count from one to two widths of Word. For 5 bytes and a 4-byte Word the two copies
  // cover bytes 0-3 and 1-4; the overlap is written twice with the same content.
  Word first;
  Word last;
  std::memcpy(&first, from, sizeof first);
  std::memcpy(&last, from + count - sizeof last, sizeof last);
  std::memcpy(to, &first, sizeof first);
  std::memcpy(to + count - sizeof last, &last, sizeof last);
}

// Texts are mostly a few bytes long, and copying those inline costs less than the call to memcpy.
void copy(void* to, const void* from, std::size_t count) {
  auto* into = static_cast<std::uint8_t*>(to);
  const auto* source = static_cast<const std::uint8_t*>(from);
  if (count > 16) {
    std::memcpy(into, source, count);
  } else if (count >= 8) {
    copy_both_ends<std::uint64_t>(into, source, count);
  } else if (count >= 4) {
    copy_both_ends<std::uint32_t>(into, source, count);
  } else if (count >= 2) {
    copy_both_ends<std::uint16_t>(into, source, count);
  } else if (count == 1) {
    *into = *source;
  }
}

// Whether `storage` is set tells the two kinds apart: a write archive owns its buffer, a read
// archive only points at the caller's bytes. `offset` is the end of the written bytes in the first
// and the next byte to read in the second.
struct Archive {
  const std::uint8_t* bytes = nullptr;
  std::size_t offset = 0;
  std::size_t readable = 0;  // 0 in a write archive
  std::size_t capacity = 0;  // 0 in a read archive
  std::unique_ptr<std::uint8_t[]> storage;
  std::string last_text;

  bool has_room(std::size_t count) const { return offset + count <= capacity; }
  // False in a read archive, which has no room to make.
  bool make_room(std::size_t count) { return has_room(count) || grow(offset + count); }

  // Checks nothing: the caller must have made sure of the room.
  void put(const void* from, std::size_t count) {
    const std::size_t end = offset + count;  // the copy might alias the offset, as far as the compiler knows
    copy(storage.get() + offset, from, count);
    offset = end;
  }

  void write(const void* from, std::size_t count) {
    if (make_room(count)) put(from, count);
  }

  bool read(void* to, std::size_t count) {
    const std::size_t end = offset + count;
    // All or nothing: a read that does not fit leaves `to` untouched. Once overrun() has set the
    // offset past the end, this test fails for every later read too.
    if (end > readable) return overrun();
    copy(to, bytes + offset, count);
    offset = end;
    return true;
  }

  bool overrun() {
    // For a body of 10 bytes the offset becomes 11, which a caller can tell from having read
    // exactly to the end. A write archive keeps its offset, since that is its length.
    if (!storage) offset = readable + 1;
    return false;
  }

  [[gnu::noinline]] bool grow(std::size_t needed) {
    if (bytes && !storage) return false;
    // Doubling keeps repeated small writes cheap, and `needed` covers one large write: from 1024,
    // a need of 1030 gives 2048 and a need of 5000 gives 5000.
    capacity = std::max({needed, 2 * capacity, kFirstCapacity});
    auto larger = std::make_unique_for_overwrite<std::uint8_t[]>(capacity);
    // Only the written bytes are carried over. The old buffer is freed just after, so a pointer
    // from get_buffer_start does not survive growth.
    if (storage) std::memcpy(larger.get(), storage.get(), offset);
    storage = std::move(larger);
    bytes = storage.get();
    return true;
  }
};

Archive& archive(void* ar) { return *static_cast<Archive*>(ar); }

template <class T>
[[gnu::noinline]] void write_after_growing(Archive& archive, T value) {
  archive.write(&value, sizeof value);
}

// Most values fit, and then a write calls nothing and keeps no registers of its own.
template <class T>
void write(void* ar, T value) {
  Archive& to = archive(ar);
  if (to.has_room(sizeof value)) [[likely]] {
    to.put(&value, sizeof value);
  } else {
    write_after_growing(to, value);
  }
}

template <class T>
T read(void* ar) {
  // Stays zero if the read fails, which is the value `Ar::checked` looks for.
  T value{};
  archive(ar).read(&value, sizeof value);
  return value;
}

bool read_block(void* ar, void* to, std::int32_t len) {
  // Cast to an unsigned size, a negative length could wrap the sum in Archive::read: offset 4 and
  // length -2 would give an end of 2 and pass.
  if (len < 0) return archive(ar).overrun();
  return len == 0 || archive(ar).read(to, static_cast<std::size_t>(len));
}

}  // namespace

void* alloc_ar() {
  auto made = std::make_unique<Archive>();
  // Allocates the first 1024 bytes at once, because having storage is what marks a write archive.
  made->grow(0);
  ++live_archives;
  return made.release();
}

void* load_ar(const std::uint8_t* address, std::int32_t len) {
  ++live_archives;
  // A negative length counts as an empty body, so the first value read from it overruns.
  return new Archive{.bytes = address, .readable = static_cast<std::size_t>(std::max(len, 0))};
}

void free_ar(void* ar) {
  if (ar) --live_archives;
  delete static_cast<Archive*>(ar);
}

void ar_flush(void* ar) {
  // The buffer and its capacity are kept for the next message. A read archive is left alone.
  if (archive(ar).storage) archive(ar).offset = 0;
}

std::int32_t ar_offset(void* ar) { return static_cast<std::int32_t>(archive(ar).offset); }

std::int32_t ar_size(void* ar) {
  return archive(ar).storage ? ar_offset(ar) : static_cast<std::int32_t>(archive(ar).readable);
}

const std::uint8_t* get_buffer_start(void* ar) { return archive(ar).bytes; }

std::int32_t get_buffer_count() { return live_archives; }

void ar_real_in(void* ar, std::int32_t offset) {
  // The end itself is a valid position. A valid position also brings a read archive back from an
  // overrun.
  if (offset < 0 || offset > ar_size(ar)) {
    archive(ar).overrun();
  } else if (!archive(ar).storage) {
    archive(ar).offset = static_cast<std::size_t>(offset);
  }
}

#define MIRELNET_DEFINE(name, Type)                                \
  void ar_write_##name(void* ar, Type value) { write(ar, value); } \
  Type ar_read_##name(void* ar) { return read<Type>(ar); }
MIRELNET_VALUES(MIRELNET_DEFINE)

void ar_write_compress_pos_angle(void* ar, float x, float z, float angle) {
  // These are three plain floats, 12 bytes in all; nothing is packed.
  for (const float value : {x, z, angle}) write(ar, value);
}

void ar_read_compress_pos_angle(void* ar, float* x, float* y, float* angle) {
  for (float* value : {x, y, angle}) *value = read<float>(ar);
}

void ar_write_int_at(void* ar, std::int32_t value, std::int32_t offset) {
  // The subtraction is signed on purpose: with 2 bytes written the limit is -2 and no offset
  // passes, where an unsigned one would wrap to a huge limit.
  if (!archive(ar).storage || offset < 0 || offset > ar_offset(ar) - std::int32_t{sizeof value}) return;
  std::memcpy(archive(ar).storage.get() + offset, &value, sizeof value);
}

void ar_write_string(void* ar, const char* text) {
  // Cut before the cast, or a text of 70000 bytes would announce 4464.
  const auto length = static_cast<std::uint16_t>(std::min(std::strlen(text), kMaxTextBytes));
  Archive& to = archive(ar);
  // Room for the count and the bytes is made in one step, so neither is written without the other.
  if (!to.make_room(sizeof length + length)) return;
  to.put(&length, sizeof length);
  to.put(text, length);
}

void ar_read_string_ex(void* ar, char* buffer, std::int32_t n) {
  // The caller has already read the count, and the buffer must hold `n` + 1 bytes.
  if (read_block(ar, buffer, n)) buffer[n] = '\0';
}

const char* ar_read_string(void* ar) {
  const auto length = read<std::uint16_t>(ar);
  std::string& text = archive(ar).last_text;
  // Zeros first, so that a failed read gives an empty text.
  text.assign(length, '\0');
  read_block(ar, text.data(), length);
  return text.c_str();
}

void ar_write_data(void* ar, const std::uint8_t* address, std::int32_t len) {
  if (len > 0) archive(ar).write(address, static_cast<std::size_t>(len));
}

void ar_read_data(void* ar, std::uint8_t* address, std::int32_t len) { read_block(ar, address, len); }
