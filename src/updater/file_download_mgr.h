// Queues downloads, runs a few at a time, and reports on them from `update`, on the main thread.
// It lives as long as the engine, whose end aborts what is still running.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/signal.h"
#include "updater/expected_content.h"

namespace kest {

class FileDownloadTask;

class FileDownloadMgr : public engine::Service {
 public:
  using OnTaskReturn = Delegate<void(std::uint64_t task_id, bool is_succ, std::int32_t code)>;
  using OnTaskProgress = Delegate<void(std::uint64_t task_id, std::int32_t nowSize, std::int32_t totalSize)>;

  static FileDownloadMgr& instance() { return engine::service<FileDownloadMgr>(); }

  // An address that is queued or running already keeps its task. With `expected`, any other content is a failure.
  static std::uint64_t add_task(const std::string& url, const std::string& local_path,
                                std::optional<ExpectedContent> expected = {});
  // Aborts the task, which is then never reported. False if there is no such task.
  static bool remove_task(std::uint64_t task_id);
  static void add_task_callback(const OnTaskReturn& on_return, const OnTaskProgress& on_progress);
  static void remove_task_callback(const OnTaskReturn& on_return, const OnTaskProgress& on_progress);

  // Once a frame: reports on the running tasks, then starts one, the last queued first.
  void update();

 private:
  using Task = std::shared_ptr<FileDownloadTask>;

  void report(std::uint64_t task_id);
  void report_end(const FileDownloadTask& task);
  void start_one(std::uint64_t below_id);

  static constexpr std::size_t max_task_count_ = 4;
  std::uint64_t task_id_ = 0;
  engine::Signal<std::uint64_t, bool, std::int32_t> on_task_return_;
  engine::Signal<std::uint64_t, std::int32_t, std::int32_t> on_task_progress_;
  std::vector<Task> priority_tasks_;  // waiting
  std::vector<Task> downloadings_;
};

}  // namespace kest
