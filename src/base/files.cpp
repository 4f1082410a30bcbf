/*
 * Reads whole files, and replaces them by way of a draft that is renamed over the target. The
 * draft's name carries the process id of its writer, which lets a later write tell an abandoned
 * draft from one still in use. Failures throw with the text of `errno`, so `fail` must directly
 * follow the call that failed.
 */
#include "base/files.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>

#include "base/errors.h"
#include "base/kill_point.h"
#include "base/scope_exit.h"
#include "base/text.h"

namespace kest {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

[[noreturn]] void fail(const std::string& action, const std::filesystem::path& path) {
  throw IoError("cannot " + action + " " + path.string() + ": " + std::generic_category().message(errno));
}

// Each process writes its own draft, since nothing stops two programs from writing one file at once.
std::string draft_name(const std::filesystem::path& path, pid_t writer) {
  return path.string() + "." + std::to_string(writer) + ".tmp";
}

}  // namespace

// A draft is left behind when its writer is killed before the rename. One of this process is reused by the write
// that follows; one of a process that has ended is removed.
void remove_stale_drafts(const std::filesystem::path& path) {
  const std::string prefix = path.filename().string() + ".";
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(prefix) || !name.ends_with(".tmp")) continue;
    // For "a.txt.123.tmp" this is "123"; the 4 is the length of ".tmp". For "a.txt.tmp" the length
    // wraps round and the result is "tmp", which the digit test turns down.
    const std::string_view writer = std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - 4);
    const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
    // Nine digits at most, so `stoi` cannot overflow.
    const bool is_pid = !writer.empty() && writer.size() < 10 && std::ranges::all_of(writer, is_digit);
    if (!is_pid) continue;
    const pid_t pid = std::stoi(std::string(writer));
    // Signal 0 only asks whether the process exists. ESRCH says it does not; another error, such
    // as EPERM, may mean a live process of another user, whose draft must stay.
    if (pid > 0 && kill(pid, 0) != 0 && errno == ESRCH) std::filesystem::remove(entry.path(), ignored);
  }
}

std::string read_file(const std::filesystem::path& path) {
  const File file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) fail("read", path);
  std::string content;
  std::array<char, 16384> block;
  while (const std::size_t count = std::fread(block.data(), 1, block.size(), file.get())) {
    content.append(block.data(), count);
  }
  // `fread` gives 0 both at the end and on an error.
  if (std::ferror(file.get())) fail("read", path);
  return content;
}

void write_file(const std::filesystem::path& path, std::string_view content) {
  std::error_code shows_when_opening;
  std::filesystem::create_directories(path.parent_path(), shows_when_opening);
  remove_stale_drafts(path);
  const std::string draft = draft_name(path, getpid());
  const File file(std::fopen(draft.c_str(), "wb"), &std::fclose);
  if (!file) fail("write", path);
  ScopeExit remove_draft([&] { std::remove(draft.c_str()); });
  // `fwrite` returns 0 for an item of size 0, so empty content would look like a failure.
  const bool written = content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1;
  // The data must reach the disk before the rename, or a power cut could leave the final name on
  // incomplete content.
  if (!written || std::fflush(file.get()) != 0 || fdatasync(fileno(file.get())) != 0) fail("write", path);
  kill_point("write");
  if (std::rename(draft.c_str(), path.c_str()) != 0) fail("write", path);
  // The draft's name is gone once the rename succeeds.
  remove_draft.dismiss();
}

bool is_safe_relative_path(std::string_view path) {
  // With a signed char, the bytes of UTF-8 letters would be negative and count as control
  // characters.
  const auto forbidden = [](unsigned char c) { return c < 0x20 || c == 0x7F || c == '\\'; };
  const auto leaves = [](const std::string& component) {
    return component.empty() || component == "." || component == "..";
  };
  return std::ranges::none_of(path, forbidden) && std::ranges::none_of(split(path, '/'), leaves);
}

}  // namespace kest
