// The functions of libmirelnet.so, which lies in ../lib beside the program. Only `Ar` and `Ctx` call them.
#pragma once

#include "mirelnet/mirelnet.h"

#define KEST_NATIVE_FUNCTIONS(X) \
  X(alloc_ar)                    \
  X(load_ar)                     \
  X(free_ar)                     \
  X(ar_flush)                    \
  X(ar_offset)                   \
  X(get_buffer_start)            \
  X(ar_real_in)                  \
  X(ar_write_compress_pos_angle) \
  X(ar_read_compress_pos_angle)  \
  X(ar_write_int_at)             \
  X(ar_write_string)             \
  X(ar_read_string_ex)           \
  X(ar_write_data)               \
  X(ar_read_data)                \
  X(kx_ctx_alloc)                \
  X(kx_ctx_free)                 \
  X(kx_ctx_init)                 \
  X(kx_ctx_encode)

namespace kest {

struct NativeLibrary {
  // Loads it at the first call, for the rest of the run. An IoError if the file or a function is missing.
  static const NativeLibrary& get();

#define KEST_NATIVE_MEMBER(name) decltype(&::name) name;
#define KEST_NATIVE_MEMBERS(name, Type) KEST_NATIVE_MEMBER(ar_write_##name) KEST_NATIVE_MEMBER(ar_read_##name)
  KEST_NATIVE_FUNCTIONS(KEST_NATIVE_MEMBER)
  MIRELNET_VALUES(KEST_NATIVE_MEMBERS)
};

}  // namespace kest
