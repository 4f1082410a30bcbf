// MD5 digests, which tell whether a file has changed or arrived whole. Any thread may compute them.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/bytes.h"

struct evp_md_ctx_st;

namespace kest {

// Two lower-case digits for each byte.
std::string to_hex(ByteView bytes);

class Md5 {
 public:
  Md5();
  void add(std::string_view data);
  // 32 lower-case digits. The digest then starts afresh.
  std::string finish();

 private:
  void start();

  std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> context_;
};

std::string md5_hex(std::string_view data);
// Reads the file in pieces; an IoError names it.
std::string md5_hex_of_file(const std::string& path);

}  // namespace kest
