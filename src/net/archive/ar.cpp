/*
 * Wraps one native handle, a reader or a writer, and turns the library's silent failures into
 * exceptions. A read goes to the library first; if the result could be that of a failed read, the
 * native offset is compared with the size of the body. A data block's length and an array's count
 * are compared with the bytes left before memory is set aside for them. Moving an archive hands
 * over its handle, its bytes and what is left of its text budget, and leaves the source disposed.
 */
#include "net/archive/ar.h"

#include "base/describe.h"
#include "base/format.h"
#include "base/text.h"
#include "tables/translate_lan.h"

namespace kest {
namespace {

bool is_ascii(std::string_view text) {
  // Gathers the bits of all bytes and tests the top one once, without a branch per byte. An empty
  // text passes.
  unsigned bits = 0;
  for (const char byte : text) bits |= static_cast<unsigned char>(byte);
  return bits < 0x80;
}

// Sizes an empty text for `length` bytes to be copied in. Most texts are short, and sizing those within the string's
// own buffer to a fixed length first is done inline, without a call to memset.
void make_room(std::string& text, std::size_t length) {
  constexpr std::size_t kOwnBuffer = 15;
  if (length <= kOwnBuffer) {
    // For a length of 5 this appends 15 zeros and cuts the text back to 5. The text must be empty,
    // or its old content would stay in front.
    text.append(kOwnBuffer, '\0');
    text.erase(length);
  } else {
    text.append(length, '\0');
  }
}

std::string translated_if_marked(std::string text) {
  if (!text.starts_with(Ar::READMSGSIGN)) return text;
  // Only what follows the mark is looked up: "17" for "$ID:17".
  return setting::TranslateLan::get_translate_language(std::string_view(text).substr(Ar::READMSGSIGN_LENGTH));
}

}  // namespace

Ar Ar::store() {
  Ar ar;
  ar.writer_ = ar.native_->alloc_ar();
  return ar;
}

Ar Ar::load(Bytes body) {
  // This limit also keeps the size within the 32-bit cast below.
  if (body.size() > kMaxPacketLen) throw_too_long("body", body.size());
  Ar ar;
  ar.body_ = std::move(body);
  // The library reads these bytes in place, so the pointer is taken from the member, after the
  // move.
  ar.reader_ = ar.native_->load_ar(ar.body_.data(), static_cast<std::int32_t>(ar.body_.size()));
  return ar;
}

Ar Ar::load(Bytes body, std::int32_t len) {
  if (len < 0 || static_cast<std::size_t>(len) > body.size()) {
    throw ArgumentError(format_text("len {0} is outside a buffer of {1} bytes", len, body.size()));
  }
  // Cut before the limit is checked: 100 bytes of a 700000-byte buffer are accepted.
  body.resize(static_cast<std::size_t>(len));
  return load(std::move(body));
}

// Both handles start out null, so the Dispose() within the assignment has nothing to free.
Ar::Ar(Ar&& other) noexcept : native_(other.native_) { *this = std::move(other); }

Ar& Ar::operator=(Ar&& other) noexcept {
  if (this == &other) return *this;
  Dispose();
  reader_ = std::exchange(other.reader_, nullptr);
  writer_ = std::exchange(other.writer_, nullptr);
  body_ = std::move(other.body_);
  text_budget_ = other.text_budget_;
  return *this;
}

void Ar::Dispose() {
  // The handle is freed before the bytes it points into. A second call finds no handle and frees
  // nothing.
  if (!disposed()) native_->free_ar(writer_ ? writer_ : reader_);
  reader_ = writer_ = nullptr;
  body_ = Bytes();
}

std::int32_t Ar::size() const { return loaded() ? static_cast<std::int32_t>(body_.size()) : offset(); }

std::int32_t Ar::offset() const { return native_->ar_offset(handle()); }

ByteView Ar::view() const { return {native_->get_buffer_start(handle()), static_cast<std::size_t>(size())}; }

void Ar::real_in(std::int32_t position) {
  // Checked here because the library would only mark an overrun and report nothing. The end itself
  // is allowed.
  if (position < 0 || position > size()) {
    throw FormatError(format_text("offset {0} is outside a body of {1} bytes", position, size()));
  }
  native_->ar_real_in(reader(), position);
}

std::tuple<float, float, float> Ar::read_compress_pos_angle() {
  float x = 0;
  float y = 0;
  float angle = 0;
  native_->ar_read_compress_pos_angle(reader(), &x, &y, &angle);
  // One check serves all three values, since an overrun lasts.
  check_within_body();
  return {x, y, angle};
}

std::string Ar::read_string() {
  std::string text;
  read_string(text);
  return text;
}

void Ar::read_string(std::string& text) {
  const std::uint16_t length = read_ushort();
  // read_ushort has already made sure that this zero was really read.
  if (length == 0) return;
  make_room(text, length);
  // The count is already consumed, hence this call and not ar_read_string. Its closing zero falls
  // on the string's own terminator.
  native_->ar_read_string_ex(reader_, text.data(), length);
  // A failed read copies nothing and leaves the zeros from make_room, so a first byte other than
  // zero proves that the whole text arrived.
  checked(text.front());
  if (!is_ascii(text)) text = repair_utf8(text);
}

Bytes Ar::read_buffer() {
  const std::int32_t length = read_int();
  if (length < 0 || std::cmp_greater(length, remaining())) {
    throw FormatError(format_text("a data block announces {0} bytes, and {1} are left", length, remaining()));
  }
  Bytes bytes(static_cast<std::size_t>(length));
  // Needs no check afterwards: the length is known to fit.
  native_->ar_read_data(reader_, bytes.data(), length);
  return bytes;
}

std::size_t Ar::read_count(std::size_t least_element_size) {
  const std::size_t count = read_ushort();
  // With 500 bytes left, 1000 elements of at least 2 bytes are refused before the caller makes
  // room for them.
  if (count * least_element_size > remaining()) {
    throw FormatError(format_text("an array announces {0} elements, and {1} bytes are left", count, remaining()));
  }
  return count;
}

std::string Ar::read_tmsg() {
  std::string text = translated_if_marked(read_string());
  const std::int8_t count = read_byte();
  if (count < 0) throw FormatError("a server text has a negative count of arguments");
  ValueList arguments;
  for (int i = 0; i < count; ++i) arguments.emplace_back(translated_if_marked(read_string()));
  // A text without arguments skips formatting, so braces in it stay as they are.
  if (count > 0) text = format_values(text, arguments, text_budget_);
  if (text.size() > text_budget_) throw FormatError("the server texts of this body are too long");
  // The test above keeps this from wrapping. The budget is shared by all calls on the archive: a
  // text of 300000 bytes leaves 355350 for the rest.
  text_budget_ -= text.size();
  return text;
}

void Ar::write_int_at(std::int32_t value, std::int32_t position) {
  // Signed, as in the library: with 3 bytes written the limit is -1 and every position is refused.
  if (position < 0 || position > size() - std::int32_t{sizeof value}) {
    throw ArgumentError(format_text("offset {0} is outside the {1} bytes written", position, size()));
  }
  native_->ar_write_int_at(writer(), value, position);
}

void Ar::write_buffer(const Bytes& bytes) {
  if (bytes.size() > kMaxPacketLen) throw_too_long("data block", bytes.size());
  const auto length = static_cast<std::int32_t>(bytes.size());
  // Also checks that the archive can be written, so `writer_` is used directly below.
  write_int(length);
  native_->ar_write_data(writer_, bytes.data(), length);
}

void Ar::throw_too_long(std::string_view what, std::size_t count) {
  throw ArgumentError(format_text("this {0} is too long for the protocol: {1}", what, count));
}

void Ar::check_within_body() const {
  if (std::cmp_greater(native_->ar_offset(reader_), body_.size())) throw FormatError("read past the end of the body");
}

void Ar::throw_unusable(std::string_view use) const {
  throw StateError(disposed() ? "the archive has been released" : format_text("this archive cannot be {0}", use));
}

void Ar::describe(Class<Ar>& c) {
  // An Ar can be moved but not copied, so scripts share one through a pointer.
  c.operation("store", [] { return std::make_shared<Ar>(store()); });
  c.operation("load", [](Bytes body, std::optional<std::int32_t> len) {
    return std::make_shared<Ar>(len ? load(std::move(body), *len) : load(std::move(body)));
  });
  KEST_MEMBERS(c, READMSGSIGN, READMSGSIGN_LENGTH, DLL);
  c.operation("read_string", overload<>(&Ar::read_string));
  KEST_GETTERS(c, loaded, size, offset, data);
  KEST_OPERATIONS(c, Dispose, real_in, flush, read_byte, read_char, read_boolean, read_ubyte, read_short, read_ushort,
                  read_int, read_uint, read_int64, read_uint64, read_float, read_double, read_int_degree,
                  read_compress_pos_angle, read_buffer, read_tmsg);
  KEST_OPERATIONS(c, write_byte, write_char, write_boolean, write_ubyte, write_short, write_ushort, write_int,
                  write_uint, write_int64, write_uint64, write_float, write_double, write_int_degree,
                  write_compress_pos_angle, write_int_at, write_string, write_buffer);
}

}  // namespace kest
