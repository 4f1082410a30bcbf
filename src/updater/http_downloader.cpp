/*
 * Writes one download to its file, going on from near the end of a partial one. start_download
 * opens the file, chooses the first byte to ask for and creates the request, whose callbacks then
 * place the write position, write and count the data, and check the result. Each end, a failed
 * start included, goes through end_download.
 */
#include "updater/http_downloader.h"

#include <filesystem>
#include <limits>

#include "base/format.h"
#include "base/kill_point.h"
#include "base/math.h"
#include "engine/console.h"

namespace kest {
namespace {

namespace fs = std::filesystem;
using engine::Console;

constexpr std::int64_t kLongestFile = std::numeric_limits<std::int32_t>::max();
constexpr long kRangeNotSatisfiable = 416;

}  // namespace

std::uint64_t HttpDownloader::start_download() {
  try {
    open_local_file();
    ret_code_ = EDownloadRetCode::Succuss;
    // Set before the request exists, since its thread may reach the end at once and this line
    // would then overwrite FINISH.
    state_ = EDownloadState::DOWNLOADING;
    request_.emplace(url_, range_start_, static_cast<HttpReceiver&>(*this));
    return task_id_;
  } catch (const std::exception& failure) {
    Console::error(failure.what());
    ++retry_count_;
    end_download(EDownloadRetCode::WebRequestFail);
    return INVALID_TASK_ID;
  }
}

void HttpDownloader::open_local_file() {
  fs::create_directories(fs::path(local_path_).parent_path());
  const bool exists = fs::exists(local_path_);
  const std::int64_t length = exists ? static_cast<std::int64_t>(fs::file_size(local_path_)) : 0;
  if (length > ROLLBACK_LOCAL_FILE_LEN && length <= kLongestFile) {
    // A file of 1000 bytes goes on from 984. One of 16 bytes or fewer, or too long for the 32-bit
    // counts, is fetched from 0.
    range_start_ = static_cast<std::int32_t>(length) - ROLLBACK_LOCAL_FILE_LEN;
    Console::log(
        format_text("[HttpDownloader] (start_download) file {0}, break point: {1}, {2}", url_, length, range_start_));
  }
  // Opening for input as well keeps the old bytes, but fails where no file exists; hence trunc for
  // a new one.
  stream_.open(local_path_, std::ios::binary | std::ios::out | (exists ? std::ios::in : std::ios::trunc));
  if (!stream_) throw IoError("cannot write " + local_path_);
}

void HttpDownloader::on_response(bool is_partial, std::optional<std::int64_t> body_length) {
  responded_ = true;
  // A server that ignores the range sends the file from its start.
  if (!is_partial) range_start_ = 0;
  stream_.seekp(range_start_);
  now_size_ = range_start_;
  // A partial answer's length covers the rest only: 984 + 16 gives 1000. The sum is made in
  // doubles, as it can exceed 32 bits.
  total_size_ = truncate_to_int(static_cast<double>(range_start_) + static_cast<double>(body_length.value_or(0)));
}

void HttpDownloader::on_data(std::string_view data) {
  const std::int64_t reached = now_size_ + std::ssize(data);
  if (reached > (expected_ ? expected_->size : kLongestFile)) throw FormatError(url_ + " is longer than it may be");
  if (!stream_.write(data.data(), std::ssize(data)).flush()) throw IoError("cannot write " + local_path_);
  // A resumed file has bytes that did not pass through here, so complete_file reads it all
  // instead.
  if (expected_ && range_start_ == 0) digest_.add(data);
  now_size_ = static_cast<std::int32_t>(reached);
  kill_point("data");
}

void HttpDownloader::on_end(const Outcome& outcome) {
  const char* step = responded_ ? "read_callback" : "resp_callback";
  // No range of an empty file can be served.
  const bool is_empty_file = outcome.status == kRangeNotSatisfiable && expected_ && expected_->size == 0;
  if (outcome.kind == Outcome::Kind::Complete || is_empty_file) return end_download(complete_file());
  if (outcome.kind == Outcome::Kind::WebFailure) {
    Console::log(
        format_text("[HttpDownloader]({0}) WebException! status: {1}\n, {2}", step, outcome.status, outcome.error));
    return end_download(EDownloadRetCode::WebRequestFail);
  }
  Console::log(format_text("[HttpDownloader]({0}) Exception!\n {1}", step, outcome.error));
  end_download(EDownloadRetCode::Exception);
}

EDownloadRetCode HttpDownloader::complete_file() {
  // Closing flushes, and a failure in it shows in the stream test below.
  stream_.close();
  std::error_code error;
  // Cuts off what an older, longer file had beyond the new end.
  fs::resize_file(local_path_, now_size_, error);
  if (error || !stream_) return EDownloadRetCode::Exception;
  if (!expected_) return EDownloadRetCode::Succuss;
  if (range_start_ == 0 ? expected_->matches(now_size_, digest_.finish()) : expected_->matches_file(local_path_)) {
    return EDownloadRetCode::Succuss;
  }
  Console::log("[HttpDownloader] " + url_ + " does not have the length and digest that the file list gives");
  // Otherwise the next attempt would resume from the bad content.
  fs::remove(local_path_, error);
  return EDownloadRetCode::WebRequestFail;
}

void HttpDownloader::end_download(EDownloadRetCode result) {
  stream_.close();
  ret_code_ = result;
  state_ = EDownloadState::FINISH;
}

}  // namespace kest
