/*
 * Writes a text file after copying its old content aside. Nothing is written until start has
 * opened the file; each write is flushed at once, and a failed one closes the file, so the error
 * is logged once and later writes do nothing.
 */
#include "battle/log/logger.h"

#include <filesystem>

#include "base/describe.h"
#include "core/kest_log.h"

namespace kest::KestEditor {
namespace {

constexpr std::size_t kRuleLength = 55;

}  // namespace

void Logger::start(bool is_append) {
  namespace fs = std::filesystem;
  finish();
  std::error_code failure;
  fs::create_directories(fs::path(file_path_).parent_path(), failure);
  // Without its copy the old file is not touched.
  const bool is_safe = !fs::exists(file_path_, failure) ||
                       fs::copy_file(file_path_, file_path_ + ".pre", fs::copy_options::overwrite_existing, failure);
  // Binary mode keeps '\n' as it is on every platform.
  if (is_safe) fs_.open(file_path_, std::ios::binary | (is_append ? std::ios::app : std::ios::trunc));
  if (!fs_.is_open()) KestLog::err_format("open file to write failed {0}", file_path_);
}

void Logger::write(std::string_view s, bool is_newline, bool is_seperate) {
  if (s.empty() || !fs_.is_open()) return;
  fs_ << s;
  if (is_seperate) fs_ << std::string(kRuleLength, '/') << '\n';
  if (is_newline) fs_ << '\n';
  if (fs_.flush()) return;
  KestLog::err_format("[Logger] cannot write to {0}", file_path_);
  finish();
}

// Assigning a new stream closes the file and also drops any error state, so start can open it
// again.
void Logger::finish() { fs_ = {}; }

void Logger::describe(Class<Logger>& c) {
  c.constructor<std::string>();
  KEST_GETTERS(c, file_path);
  KEST_OPERATIONS(c, start, finish);
  c.operation("write", &Logger::write).defaults(true, false);
}

}  // namespace kest::KestEditor
