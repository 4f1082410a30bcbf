/*
 * Holds one native cipher handle: init restarts its key stream and encode advances it. Without a
 * handle, init does nothing and encode throws.
 */
#include "net/archive/ctx.h"

#include <utility>

#include "base/errors.h"
#include "net/archive/native_library.h"

namespace kest {

Ctx::Ctx() : ctx_(NativeLibrary::get().kx_ctx_alloc()) {}

void Ctx::Dispose() {
  // Cleared as it is freed, so a second call does nothing.
  if (ctx_) NativeLibrary::get().kx_ctx_free(std::exchange(ctx_, nullptr));
}

void Ctx::init(std::uint32_t seed) {
  if (ctx_) NativeLibrary::get().kx_ctx_init(seed, ctx_);
}

void Ctx::encode(std::span<std::uint8_t> data) {
  if (!ctx_) throw NullError("[Ctx](encode) ctx_ is NULL");
  NativeLibrary::get().kx_ctx_encode(ctx_, data.data(), 0, static_cast<std::int32_t>(data.size()));
}

}  // namespace kest
