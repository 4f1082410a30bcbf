// The ChaCha20 key stream, keyed with the SHA-256 of the seed's four little-endian bytes; counter and nonce are zero.
// The seed travels in the clear, so this hides nothing from an eavesdropper.
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <array>

#include "mirelnet/mirelnet.h"

namespace {

EVP_CIPHER_CTX* cipher(void* ctx) { return static_cast<EVP_CIPHER_CTX*>(ctx); }

bool start_stream(void* ctx, std::uint32_t seed) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> key{};
  const std::array<unsigned char, 16> counter_and_nonce{};
  return SHA256(reinterpret_cast<const unsigned char*>(&seed), sizeof seed, key.data()) != nullptr &&
         EVP_EncryptInit_ex(cipher(ctx), EVP_chacha20(), nullptr, key.data(), counter_and_nonce.data()) == 1;
}

}  // namespace

void* kx_ctx_alloc() {
  void* ctx = EVP_CIPHER_CTX_new();
  if (ctx && start_stream(ctx, 0)) return ctx;
  kx_ctx_free(ctx);
  return nullptr;
}

void kx_ctx_free(void* ctx) { EVP_CIPHER_CTX_free(cipher(ctx)); }

void kx_ctx_init(std::uint32_t seed, void* ctx) { start_stream(ctx, seed); }

void kx_ctx_encode(void* ctx, std::uint8_t* address, std::int32_t start, std::int32_t len) {
  int written = 0;
  if (start >= 0 && len > 0) EVP_EncryptUpdate(cipher(ctx), address + start, &written, address + start, len);
}
