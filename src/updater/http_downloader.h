// One download of an address into a file, resuming a partial one. Owned by the FileDownloadMgr; destroying it aborts
// the transfer. The transfer's thread writes the counts and the result before it sets the state to FINISH.
#pragma once

#include <atomic>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

#include "base/enum.h"
#include "base/md5.h"
#include "updater/expected_content.h"
#include "updater/http_request.h"

namespace kest {

KEST_ENUM(EDownloadState, std::int32_t, PENDING, DOWNLOADING, FINISH);
// The player sees these as the error code.
KEST_ENUM(EDownloadRetCode, std::int32_t, Succuss, OpenFileFail, WebRequestFail, Exception);

class FileDownloadTask {
 public:
  static constexpr std::uint64_t INVALID_TASK_ID = ~std::uint64_t{0};
  static constexpr std::uint32_t RETRY_MAX_COUNT = 3;

  FileDownloadTask(std::uint64_t task_id, std::string url, std::string local_path)
      : task_id_(task_id), url_(std::move(url)), local_path_(std::move(local_path)) {}
  virtual ~FileDownloadTask() = default;

  // The task's id, or INVALID_TASK_ID if it could not start.
  virtual std::uint64_t start_download() = 0;

  std::uint64_t task_id() const { return task_id_; }
  const std::string& url() const { return url_; }
  bool is_downloading() const { return state_ == EDownloadState::DOWNLOADING; }
  bool is_succ() const { return state_ == EDownloadState::FINISH && ret_code_ == EDownloadRetCode::Succuss; }
  std::int32_t now_size() const { return now_size_; }
  std::int32_t total_size() const { return total_size_; }
  EDownloadRetCode ret_code() const { return ret_code_; }
  std::uint32_t retry_count() const { return retry_count_; }

 protected:
  const std::uint64_t task_id_;
  const std::string url_;
  const std::string local_path_;
  std::atomic<std::int32_t> total_size_ = 0;
  std::atomic<std::int32_t> now_size_ = 0;
  std::atomic<EDownloadState> state_ = EDownloadState::PENDING;
  std::atomic<EDownloadRetCode> ret_code_ = EDownloadRetCode::Succuss;
  std::uint32_t retry_count_ = 0;  // failed starts
};

class HttpDownloader final : public FileDownloadTask, private HttpReceiver {
 public:
  // The end of a partial file is fetched again, in case it was written only in part.
  static constexpr std::int32_t ROLLBACK_LOCAL_FILE_LEN = 16;

  HttpDownloader(std::uint64_t task_id, std::string url, std::string local_path,
                 std::optional<ExpectedContent> expected)
      : FileDownloadTask(task_id, std::move(url), std::move(local_path)), expected_(std::move(expected)) {}

  std::uint64_t start_download() override;

 private:
  void open_local_file();
  void on_response(bool is_partial, std::optional<std::int64_t> body_length) override;
  void on_data(std::string_view data) override;
  void on_end(const Outcome& outcome) override;
  EDownloadRetCode complete_file();
  void end_download(EDownloadRetCode result);

  const std::optional<ExpectedContent> expected_;
  std::int32_t range_start_ = 0;
  bool responded_ = false;
  std::fstream stream_;
  Md5 digest_;
  std::optional<HttpRequest> request_;  // last, so that its thread ends first
};

}  // namespace kest
