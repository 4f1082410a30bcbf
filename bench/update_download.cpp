// Sixteen files of 16 MB over loopback: through the download manager, and through plain libcurl with MD5.
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <atomic>
#include <cstdio>

#include "base/files.h"
#include "base/md5.h"
#include "devserver/update_server.h"
#include "support/temp_folder.h"
#include "updater/file_download_mgr.h"

namespace kest {
namespace {

constexpr int kFiles = 16;
// 16 << 20 is 16,777,216 bytes, so one iteration moves 268,435,456 bytes.
constexpr std::int64_t kFileSize = 16 << 20;

struct Site {
  Site() {
    const std::string content(kFileSize, 'k');
    // All the files have the same content, so one digest serves for each of them.
    md5 = md5_hex(content);
    for (int i = 0; i < kFiles; ++i) write_file(folder / std::to_string(i), content);
  }
  std::string url(int file) const { return server.url() + "/" + std::to_string(file); }

  // Declared before the server, so the folder exists when the server is given its path, and is
  // removed only after the server is gone.
  test::TempFolder folder;
  devserver::UpdateServer server{folder.path()};
  std::string md5;
};

void update_download(benchmark::State& state) {
  const Site site;
  const engine::Engine engine;
  int ended = 0;
  // Registered once for all iterations, and holding references to locals, hence the reset of ended
  // before each wait.
  FileDownloadMgr::add_task_callback(
      [&](std::uint64_t, bool is_succ, std::int32_t) {
        // A failure counts as ended too; otherwise the loop below would wait for it forever.
        ++ended;
        if (!is_succ) state.SkipWithError("a download failed");
      },
      [](std::uint64_t, std::int32_t, std::int32_t) {});
  for (auto _ : state) {
    // A new folder for each iteration, so that no file of the last one is in the way.
    const test::TempFolder target;
    for (int i = 0; i < kFiles; ++i) {
      FileDownloadMgr::add_task(site.url(i), target / std::to_string(i), ExpectedContent{kFileSize, site.md5});
    }
    // Pumped as the patch screen does it, sixty frames a second, and timed until the frame that hears of the last.
    ended = 0;
    // The wake-up times are fixed steps from the start, so a slow update does not push the later
    // ones back. The break comes before the sleep, so no idle frame is added after the last file.
    for (auto frame = std::chrono::steady_clock::now();; std::this_thread::sleep_until(frame)) {
      FileDownloadMgr::instance().update();
      if (ended == kFiles) break;
      frame += std::chrono::microseconds(16667);
    }
  }
  state.SetBytesProcessed(state.iterations() * kFiles * kFileSize);
}

std::string fetch_plainly(const std::string& url, const std::string& path) {
  struct Sink {
    std::FILE* file;
    Md5 digest;
  } sink{std::fopen(path.c_str(), "wb")};
  // libcurl passes 1 as the second argument, so the third is the byte count. Returning fewer bytes
  // than that, as after a short write, makes libcurl stop the transfer.
  const curl_write_callback write = [](char* data, std::size_t, std::size_t size, void* to) {
    static_cast<Sink*>(to)->digest.add({data, size});
    return std::fwrite(data, 1, size, static_cast<Sink*>(to)->file);
  };
  CURL* easy = curl_easy_init();
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, write);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &sink);
  // The result is not looked at here: a transfer that breaks off gives another digest, which the
  // caller notices.
  curl_easy_perform(easy);
  curl_easy_cleanup(easy);
  std::fclose(sink.file);
  return sink.digest.finish();
}

void update_download_raw(benchmark::State& state) {
  const Site site;
  // Done before the workers start, or the first curl_easy_init would do it inside one of several
  // threads.
  curl_global_init(CURL_GLOBAL_DEFAULT);
  for (auto _ : state) {
    const test::TempFolder target;
    std::atomic<int> next = 0;
    std::atomic<int> whole = 0;
    const auto work = [&] {
      // The atomic increment gives each index to one worker. Each of the four also draws one index
      // past the end before it stops, so next finishes at 20.
      for (int i = next++; i < kFiles; i = next++)
        whole += fetch_plainly(site.url(i), target / std::to_string(i)) == site.md5;
    };
    // The array is complete before the first join, so all four workers run at once.
    for (std::thread& worker : std::array{std::thread(work), std::thread(work), std::thread(work), std::thread(work)}) {
      worker.join();
    }
    if (whole != kFiles) state.SkipWithError("a download failed");
  }
  state.SetBytesProcessed(state.iterations() * kFiles * kFileSize);
}

// Wall time is what counts, since much of the work is done on other threads or spent waiting.
BENCHMARK(update_download)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(update_download_raw)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace kest
