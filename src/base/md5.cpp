/*
 * Hashes text and files with OpenSSL's digest functions. One context is reused: start() readies it
 * in the constructor and again in finish(), so add() may follow either.
 */
#include "base/md5.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>
#include <cerrno>
#include <fstream>

#include "base/errors.h"

namespace kest {

std::string to_hex(ByteView bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

Md5::Md5() : context_(EVP_MD_CTX_new(), &EVP_MD_CTX_free) { start(); }

void Md5::start() {
  if (!context_ || !EVP_DigestInit_ex(context_.get(), EVP_md5(), nullptr))
    throw NotSupportedError("this system offers no MD5");
}

void Md5::add(std::string_view data) { EVP_DigestUpdate(context_.get(), data.data(), data.size()); }

std::string Md5::finish() {
  std::array<std::uint8_t, 16> digest{};
  EVP_DigestFinal_ex(context_.get(), digest.data(), nullptr);
  start();
  return to_hex(digest);
}

std::string md5_hex(std::string_view data) {
  Md5 digest;
  digest.add(data);
  return digest.finish();
}

std::string md5_hex_of_file(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  Md5 digest;
  std::array<char, 65536> block;
  // The last block is usually short: read() then fails, but gcount() still tells how much arrived,
  // so it is digested too.
  while (file.read(block.data(), block.size()).gcount() > 0)
    digest.add({block.data(), static_cast<std::size_t>(file.gcount())});
  // A file that could not be opened gives no bytes and no end of file, and so throws here.
  if (!file.eof() || file.bad()) throw IoError("cannot read " + path + ": " + std::generic_category().message(errno));
  return digest.finish();
}

}  // namespace kest
