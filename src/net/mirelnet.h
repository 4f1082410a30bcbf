// The two archives in hand: the body of the message being dispatched, and the message being built. Raw readers and raw
// senders, in C++ and in the scripts, work through these. Main thread only.
//
// Reading outside a dispatch, or writing with no message started, is a StateError.
#pragma once

#include <memory>

#include "net/archive/ar.h"
#include "net/protocol/protocal.h"

namespace kest {

class Value;

class Mirelnet {
 public:
  static inline Protocal current_{};  // the id of the message being built
  static inline std::shared_ptr<Ar> send_ar_;
  static inline std::shared_ptr<Ar> recv_ar_;

  static void begin_recv_msg(std::shared_ptr<Ar> ar) { recv_ar_ = std::move(ar); }
  static Ar& reading() {
    if (!recv_ar_) throw StateError("no message is being received");
    return *recv_ar_;
  }
  static std::int32_t get_recv_ar_offset() { return reading().offset(); }
  static void real_in(std::int32_t offset) { reading().real_in(offset); }

  static std::int8_t read_byte() { return reading().read_byte(); }
  static std::uint8_t read_ubyte() { return reading().read_ubyte(); }
  static std::int16_t read_short() { return reading().read_short(); }
  static std::uint16_t read_ushort() { return reading().read_ushort(); }
  static std::int32_t read_int() { return reading().read_int(); }
  static std::uint32_t read_uint() { return reading().read_uint(); }
  static std::uint64_t read_ulonglong() { return reading().read_uint64(); }
  static float read_float() { return reading().read_float(); }
  static double read_double() { return reading().read_double(); }
  static std::int32_t read_int_degree() { return reading().read_int_degree(); }
  static std::string read_string() { return reading().read_string(); }
  static Bytes read_buffer() { return reading().read_buffer(); }
  static bool read_boolean() { return reading().read_boolean(); }
  static std::tuple<float, float, float> read_compress_pos_angle() { return reading().read_compress_pos_angle(); }
  // A server's text, translated and formatted.
  static std::string read_msg() { return read_msg(reading()); }
  static std::string read_msg(Ar& ar) { return ar.read_tmsg(); }

  // Starts a message with its id. One that was started and not sent is dropped.
  static void flush_before_send(Protocal pt);
  // The same, and turns the waiting indicator on.
  static void flush_before_send_bak(Protocal pt);
  static Ar& writing() {
    if (!send_ar_) throw StateError("no message has been started");
    return *send_ar_;
  }

  static void write_byte(std::int8_t value) { writing().write_byte(value); }
  static void write_ubyte(std::uint8_t value) { writing().write_ubyte(value); }
  static void write_short(std::int16_t value) { writing().write_short(value); }
  static void write_ushort(std::uint16_t value) { writing().write_ushort(value); }
  static void write_int(std::int32_t value) { writing().write_int(value); }
  static void write_uint(std::uint32_t value) { writing().write_uint(value); }
  static void write_ulonglong(std::uint64_t value) { writing().write_uint64(value); }
  static void write_float(float value) { writing().write_float(value); }
  static void write_double(double value) { writing().write_double(value); }
  static void write_int_degree(std::int32_t value) { writing().write_int_degree(value); }
  static void write_string(const std::string& value) { writing().write_string(value); }
  static void write_buffer(const Bytes& value) { writing().write_buffer(value); }
  static void write_compress_pos_angle(float x, float y, float angle) {
    writing().write_compress_pos_angle(x, y, angle);
  }

  // Both give the send's serial number, or -1 if there is no channel to the server that the id is routed to.
  static std::int32_t send_one_ar();
  // The message is encoded on the socket thread.
  static std::int32_t send_rpc(Protocal protocal, const Value& data);

  static void describe(Class<Mirelnet>& c);
};

}  // namespace kest
