// libmirelnet.so: the byte encoding of message bodies and the traffic cipher. The client loads it at run time and
// calls it by function name, so a build for servers with another encoding or cipher replaces this one file.
//
// A handle is used by one thread at a time. A read that passes the end yields zero (or leaves the caller's buffer as it
// is) and moves the offset beyond the size, where it stays: that is how the caller learns of it.
#pragma once

#include <cstdint>

// X(name, C type): the values that have an ar_write_NAME and an ar_read_NAME.
#define MIRELNET_VALUES(X)    \
  X(byte, std::int8_t)        \
  X(ubyte, std::uint8_t)      \
  X(short, std::int16_t)      \
  X(ushort, std::uint16_t)    \
  X(int, std::int32_t)        \
  X(uint, std::uint32_t)      \
  X(longlong, std::int64_t)   \
  X(ulonglong, std::uint64_t) \
  X(float, float)             \
  X(double, double)           \
  X(int_degree, std::int32_t)

extern "C" {

// An empty write archive.
void* alloc_ar();
// A read archive over the caller's bytes, which must outlive it.
void* load_ar(const std::uint8_t* address, std::int32_t len);
void free_ar(void* ar);
// Empties a write archive.
void ar_flush(void* ar);
// The bytes written so far, or the read position.
std::int32_t ar_offset(void* ar);
std::int32_t ar_size(void* ar);
const std::uint8_t* get_buffer_start(void* ar);
// The archives that have not been freed.
std::int32_t get_buffer_count();
// Sets the read position.
void ar_real_in(void* ar, std::int32_t offset);

#define MIRELNET_DECLARE(name, Type)          \
  void ar_write_##name(void* ar, Type value); \
  Type ar_read_##name(void* ar);
MIRELNET_VALUES(MIRELNET_DECLARE)
#undef MIRELNET_DECLARE

void ar_write_compress_pos_angle(void* ar, float x, float z, float angle);
void ar_read_compress_pos_angle(void* ar, float* x, float* y, float* angle);
// Overwrites four bytes that have been written.
void ar_write_int_at(void* ar, std::int32_t value, std::int32_t offset);
// A 16-bit count and the bytes of a zero-terminated text of at most 65535 bytes.
void ar_write_string(void* ar, const char* text);
// The `n` bytes that follow the count, and a zero.
void ar_read_string_ex(void* ar, char* buffer, std::int32_t n);
// The count and the bytes. The text lasts until the next such call on this archive.
const char* ar_read_string(void* ar);
void ar_write_data(void* ar, const std::uint8_t* address, std::int32_t len);
void ar_read_data(void* ar, std::uint8_t* address, std::int32_t len);

// Null if the cipher is not available.
void* kx_ctx_alloc();
void kx_ctx_free(void* ctx);
void kx_ctx_init(std::uint32_t seed, void* ctx);
// Enciphers or deciphers in place, going on from where the last call stopped.
void kx_ctx_encode(void* ctx, std::uint8_t* address, std::int32_t start, std::int32_t len);

}  // extern "C"
