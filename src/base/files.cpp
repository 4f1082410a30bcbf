#include "base/files.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>

#include "base/errors.h"
#include "base/scope_exit.h"
#include "base/text.h"

namespace kest {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

[[noreturn]] void fail(const std::string& action, const std::filesystem::path& path) {
  throw IoError("cannot " + action + " " + path.string() + ": " + std::generic_category().message(errno));
}

}  // namespace

std::string read_file(const std::filesystem::path& path) {
  const File file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) fail("read", path);
  std::string content;
  std::array<char, 16384> block;
  while (const std::size_t count = std::fread(block.data(), 1, block.size(), file.get())) {
    content.append(block.data(), count);
  }
  if (std::ferror(file.get())) fail("read", path);
  return content;
}

void write_file(const std::filesystem::path& path, std::string_view content) {
  std::error_code shows_when_opening;
  std::filesystem::create_directories(path.parent_path(), shows_when_opening);
  const std::string draft = path.string() + "." + std::to_string(getpid()) + ".tmp";
  const File file(std::fopen(draft.c_str(), "wb"), &std::fclose);
  if (!file) fail("write", path);
  ScopeExit remove_draft([&] { std::remove(draft.c_str()); });
  const bool written = content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1;
  if (!written || std::fflush(file.get()) != 0 || fdatasync(fileno(file.get())) != 0) fail("write", path);
  if (std::rename(draft.c_str(), path.c_str()) != 0) fail("write", path);
  remove_draft.dismiss();
}

bool is_safe_relative_path(std::string_view path) {
  const auto forbidden = [](unsigned char c) { return c < 0x20 || c == 0x7F || c == '\\'; };
  const auto leaves = [](const std::string& component) {
    return component.empty() || component == "." || component == "..";
  };
  return std::ranges::none_of(path, forbidden) && std::ranges::none_of(split(path, '/'), leaves);
}

}  // namespace kest
