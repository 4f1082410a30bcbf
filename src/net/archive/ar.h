// One message body: a write archive that values are appended to, or a read archive that they are taken from in order.
// It owns a handle of the native library, and is used by one thread at a time.
//
// Reading past the end is a FormatError. Using an archive in the wrong direction, or after it has been disposed of or
// moved from, is a StateError.
#pragma once

#include <string>
#include <tuple>

#include "base/bytes.h"
#include "base/object.h"
#include "net/archive/native_library.h"

namespace kest {

// The longest frame of the protocol, header included.
inline constexpr std::size_t kMaxPacketLen = 655350;
// Of a text's bytes and of an array's elements: both are counted in 16 bits.
inline constexpr std::size_t kMaxCount = 65535;

class Ar {
 public:
  // Marks a text id within a server's text.
  static constexpr std::string_view READMSGSIGN = "$ID:";
  static constexpr std::int32_t READMSGSIGN_LENGTH = 4;
  static_assert(READMSGSIGN_LENGTH == READMSGSIGN.size());
  // The native library's name, as in lib<DLL>.so.
  static constexpr std::string_view DLL = "mirelnet";

  static Ar store();
  static Ar load(Bytes body);
  // Over the first `len` bytes of `body`; a `len` outside it is an ArgumentError.
  static Ar load(Bytes body, std::int32_t len);

  Ar(Ar&& other) noexcept;
  Ar& operator=(Ar&& other) noexcept;
  ~Ar() { Dispose(); }
  void Dispose();

  bool loaded() const { return reader_ != nullptr; }
  bool disposed() const { return !reader_ && !writer_; }
  // Of the whole body, or of what has been written.
  std::int32_t size() const;
  std::int32_t offset() const;
  std::size_t remaining() const { return static_cast<std::size_t>(std::max(size() - offset(), 0)); }
  // Valid until the next write.
  ByteView view() const;
  Bytes data() const { return to_bytes(as_text(view())); }
  // Sets the read position.
  void real_in(std::int32_t position);
  void flush() { native_->ar_flush(writer()); }

  std::int8_t read_byte() { return checked(native_->ar_read_byte(reader())); }
  std::int8_t read_char() { return read_byte(); }
  bool read_boolean() { return read_byte() != 0; }
  std::uint8_t read_ubyte() { return checked(native_->ar_read_ubyte(reader())); }
  std::int16_t read_short() { return checked(native_->ar_read_short(reader())); }
  std::uint16_t read_ushort() { return checked(native_->ar_read_ushort(reader())); }
  std::int32_t read_int() { return checked(native_->ar_read_int(reader())); }
  std::uint32_t read_uint() { return checked(native_->ar_read_uint(reader())); }
  std::int64_t read_int64() { return checked(native_->ar_read_longlong(reader())); }
  std::uint64_t read_uint64() { return checked(native_->ar_read_ulonglong(reader())); }
  float read_float() { return checked(native_->ar_read_float(reader())); }
  double read_double() { return checked(native_->ar_read_double(reader())); }
  std::int32_t read_int_degree() { return checked(native_->ar_read_int_degree(reader())); }
  // Two coordinates and an angle.
  std::tuple<float, float, float> read_compress_pos_angle();
  // Bytes that are not UTF-8 become U+FFFD.
  std::string read_string();
  // Into a text that is still empty, without a copy.
  void read_string(std::string& text);
  Bytes read_buffer();
  // An array's count; a FormatError if the rest of the body cannot hold that many elements.
  std::size_t read_count(std::size_t least_element_size);
  // A server's text: a format and its arguments, each translated if it is marked, put together.
  std::string read_tmsg();

  void write_byte(std::int8_t value) { native_->ar_write_byte(writer(), value); }
  void write_char(std::int8_t value) { write_byte(value); }
  void write_boolean(bool value) { write_byte(value ? 1 : 0); }
  void write_ubyte(std::uint8_t value) { native_->ar_write_ubyte(writer(), value); }
  void write_short(std::int16_t value) { native_->ar_write_short(writer(), value); }
  void write_ushort(std::uint16_t value) { native_->ar_write_ushort(writer(), value); }
  void write_int(std::int32_t value) { native_->ar_write_int(writer(), value); }
  void write_uint(std::uint32_t value) { native_->ar_write_uint(writer(), value); }
  void write_int64(std::int64_t value) { native_->ar_write_longlong(writer(), value); }
  void write_uint64(std::uint64_t value) { native_->ar_write_ulonglong(writer(), value); }
  void write_float(float value) { native_->ar_write_float(writer(), value); }
  void write_double(double value) { native_->ar_write_double(writer(), value); }
  void write_int_degree(std::int32_t value) { native_->ar_write_int_degree(writer(), value); }
  void write_compress_pos_angle(float x, float z, float angle) {
    native_->ar_write_compress_pos_angle(writer(), x, z, angle);
  }
  void write_int_at(std::int32_t value, std::int32_t position);
  // Up to its first zero byte. A text of more than `kMaxCount` bytes is an ArgumentError.
  void write_string(const std::string& text) {
    if (text.size() > kMaxCount) throw_too_long("text", text.size());
    native_->ar_write_string(writer(), text.c_str());
  }
  void write_buffer(const Bytes& bytes);

  [[noreturn]] static void throw_too_long(std::string_view what, std::size_t count);

  static void describe(Class<Ar>& c);

 private:
  Ar() : native_(&NativeLibrary::get()) {}

  void* reader() const {
    if (!reader_) throw_unusable("read");
    return reader_;
  }
  void* writer() const {
    if (!writer_) throw_unusable("written");
    return writer_;
  }
  void* handle() const { return writer_ ? writer_ : reader(); }
  // A read past the end yields zero, so any other value needs no second call into the library.
  template <class T>
  T checked(T value) const {
    if (value == T{}) check_within_body();
    return value;
  }
  [[gnu::cold]] void check_within_body() const;
  [[noreturn]] void throw_unusable(std::string_view use) const;

  const NativeLibrary* native_;
  void* reader_ = nullptr;
  void* writer_ = nullptr;
  Bytes body_;  // what a read archive reads in place
  // Formats repeat their arguments and ids stand for long texts, so the server texts of one body have a limit.
  std::size_t text_budget_ = kMaxPacketLen;
};

}  // namespace kest
