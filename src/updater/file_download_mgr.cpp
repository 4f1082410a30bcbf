/*
 * Moves tasks from the waiting list to the running one and drops them when they end. Handlers may
 * add or remove tasks while update runs, so it works from ids, finds each task again before
 * reporting on it, and starts only what was queued before it began.
 */
#include "updater/file_download_mgr.h"

#include <algorithm>

#include "updater/http_downloader.h"

namespace kest {

std::uint64_t FileDownloadMgr::add_task(const std::string& url, const std::string& local_path,
                                        std::optional<ExpectedContent> expected) {
  FileDownloadMgr& self = instance();
  for (const auto* tasks : {&self.priority_tasks_, &self.downloadings_}) {
    const auto known = std::ranges::find(*tasks, url, &FileDownloadTask::url);
    if (known == tasks->end()) continue;
    engine::Console::log("[FileDownloadMgr](add_task) repeated address: " + url);
    // Only the address counts: the path and the expected content of this call are dropped.
    return (*known)->task_id();
  }
  // Ids rise and new tasks go to the end, which keeps the list sorted for the binary search in
  // start_one.
  self.priority_tasks_.push_back(std::make_shared<HttpDownloader>(self.task_id_, url, local_path, std::move(expected)));
  return self.task_id_++;
}

bool FileDownloadMgr::remove_task(std::uint64_t task_id) {
  const auto is_it = [task_id](const Task& task) { return task->task_id() == task_id; };
  return std::erase_if(instance().priority_tasks_, is_it) + std::erase_if(instance().downloadings_, is_it) > 0;
}

void FileDownloadMgr::add_task_callback(const OnTaskReturn& on_return, const OnTaskProgress& on_progress) {
  instance().on_task_return_.add(on_return);
  instance().on_task_progress_.add(on_progress);
}

void FileDownloadMgr::remove_task_callback(const OnTaskReturn& on_return, const OnTaskProgress& on_progress) {
  instance().on_task_return_.remove(on_return);
  instance().on_task_progress_.remove(on_progress);
}

void FileDownloadMgr::update() {
  const std::uint64_t first_new_id = task_id_;
  // By id, since a handler may remove any task.
  std::vector<std::uint64_t> running;
  for (const Task& task : downloadings_) running.push_back(task->task_id());
  std::for_each(running.rbegin(), running.rend(), [this](std::uint64_t task_id) { report(task_id); });
  if (downloadings_.size() < max_task_count_) start_one(first_new_id);
}

void FileDownloadMgr::report(std::uint64_t task_id) {
  const auto found = std::ranges::find(downloadings_, task_id, &FileDownloadTask::task_id);
  if (found == downloadings_.end()) return;
  if ((*found)->is_downloading()) return on_task_progress_(task_id, (*found)->now_size(), (*found)->total_size());
  report_end(**found);
}

void FileDownloadMgr::report_end(const FileDownloadTask& task) {
  // Copied first, since remove_task may destroy the task that the reference names. It is removed
  // before the handlers run, so that one of them can queue the same address again.
  const auto [task_id, is_succ, code] = std::tuple(task.task_id(), task.is_succ(), task.ret_code());
  remove_task(task_id);
  on_task_return_(task_id, is_succ, static_cast<std::int32_t>(code));
}

// What the handlers have just queued waits for the next update.
void FileDownloadMgr::start_one(std::uint64_t below_id) {
  // With 3, 5 and 8 waiting and 8 as the first new id, the search stops at 8 and 5 is started.
  const auto after = std::ranges::lower_bound(priority_tasks_, below_id, {}, &FileDownloadTask::task_id);
  if (after == priority_tasks_.begin()) return;
  const auto next = std::prev(after);
  if ((*next)->start_download() != FileDownloadTask::INVALID_TASK_ID) {
    downloadings_.push_back(std::move(*next));
    // A failed start leaves the task waiting for a later update, until the third failure ends it.
    priority_tasks_.erase(next);
  } else if ((*next)->retry_count() >= FileDownloadTask::RETRY_MAX_COUNT) {
    report_end(**next);
  }
}

}  // namespace kest
