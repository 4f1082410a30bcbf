// The traffic cipher of one direction of one connection. It owns a handle of the native library.
#pragma once

#include <cstdint>
#include <span>

namespace kest {

class Ctx {
 public:
  Ctx();
  Ctx(const Ctx&) = delete;
  Ctx& operator=(const Ctx&) = delete;
  ~Ctx() { Dispose(); }
  void Dispose();

  void init(std::uint32_t seed);
  // Enciphers or deciphers in place, going on from where the last call stopped.
  void encode(std::span<std::uint8_t> data);

 private:
  void* ctx_;
};

}  // namespace kest
