/*
 * Runs downloads against local servers that answer well or badly, and checks the result code, the
 * bytes on disk and the byte range asked for. The fixture registers its callbacks and starts an
 * update server whose hook can take over a request; tests queue tasks, and `finish` pumps the
 * manager until a callback has stored the code. What the hook shares with the test is atomic or
 * guarded by `mutex`. A second server covers refusal over HTTPS.
 */
#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <atomic>
#include <mutex>

#include "base/files.h"
#include "base/md5.h"
#include "base/text.h"
#include "devserver/update_server.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"
#include "updater/file_download_mgr.h"
#include "updater/http_request.h"

namespace kest {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

const std::string kContent = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Serves `kContent` under a certificate whose only fault is that nobody vouches for it.
class SelfSignedServer {
 public:
  // Returns once the server is running, so that a test can connect at once. The port was already
  // bound while the members were initialised.
  SelfSignedServer() {
    server_.Get("/file",
                [](const auto&, httplib::Response& response) { response.set_content(kContent, "text/plain"); });
    thread_ = std::jthread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  // Ends the blocking `listen_after_bind`; without this the join in the destructor of `thread_`
  // would wait for ever. `thread_` is declared last so that it is joined before the server goes.
  ~SelfSignedServer() { server_.stop(); }

  std::string url() const { return "https://127.0.0.1:" + std::to_string(port_); }

 private:
  // Subject and issuer are the same name and the key signs its own certificate, valid from an hour
  // ago to an hour ahead. The initialiser of `server_` calls this, so `key_` and `certificate_`
  // must be declared before it.
  X509* sign_certificate() {
    X509* certificate = certificate_.get();
    X509_NAME* name = X509_get_subject_name(certificate);
    const unsigned char host[] = "127.0.0.1";
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, host, -1, -1, 0);
    X509_set_issuer_name(certificate, name);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key_.get());
    X509_sign(certificate, key_.get(), EVP_sha256());
    return certificate;
  }

  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key_{EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"),
                                                           &EVP_PKEY_free};
  std::unique_ptr<X509, decltype(&X509_free)> certificate_{X509_new(), &X509_free};
  httplib::SSLServer server_{sign_certificate(), key_.get()};
  int port_ = server_.bind_to_any_port("127.0.0.1");
  std::jthread thread_;
};

class Downloads : public test::EngineTest {
 protected:
  Downloads() {
    write_file(site / "file", kContent);
    FileDownloadMgr::add_task_callback(
        [this](std::uint64_t id, bool, std::int32_t code) { codes[id] = code; },
        [this](std::uint64_t id, std::int32_t, std::int32_t) { progressing.insert(id); });
  }
  // Lets the `/held` handlers return before `server` is destroyed; they would otherwise loop on.
  ~Downloads() override { released = true; }

  // Each address stands for one way in which servers behave.
  bool answer(const httplib::Request& request, httplib::Response& response) {
    // With `then_end` the body ends properly; without it the provider returns false, which makes
    // httplib break off the transfer.
    const auto send = [](std::string text, bool then_end) {
      return [=](std::size_t, httplib::DataSink& sink) {
        sink.write(text.data(), text.size());
        if (then_end) sink.done();
        return then_end;
      };
    };
    if (request.path == "/file") {
      const std::scoped_lock lock(mutex);
      range = request.get_header_value("Range");
      // False leaves the request to the update server, which serves the file from `site`.
      return false;
    }
    // httplib would cut the answer to the requested range by itself. With the ranges cleared the
    // whole body goes out, as from a server that ignores them.
    const_cast<httplib::Request&>(request).ranges.clear();
    if (request.path.starts_with("/held")) {
      while (!released) std::this_thread::sleep_for(1ms);
    } else if (request.path == "/no_ranges") {
      response.set_content(kContent, "text/plain");
    } else if (request.path == "/no_length") {
      response.set_chunked_content_provider("text/plain", send(kContent, true));
    } else if (request.path == "/cut") {
      response.set_content_provider(1000, "text/plain", [=](std::size_t at, std::size_t, httplib::DataSink& sink) {
        return send(kContent, false)(at, sink);
      });
    } else {
      return false;
    }
    response.status = 200;
    return true;
  }

  std::int32_t finish(std::uint64_t id) {
    // Gives up after some 20 seconds, and `at` then throws.
    for (int i = 0; i < 20000 && !codes.contains(id); ++i) {
      FileDownloadMgr::instance().update();
      std::this_thread::sleep_for(1ms);
    }
    return codes.at(id);
  }

  test::TempFolder site;
  test::TempFolder target;
  std::atomic<bool> released = false;
  std::mutex mutex;
  std::string range;
  devserver::UpdateServer server{site.path(), 0, std::bind_front(&Downloads::answer, this)};
  std::map<std::uint64_t, std::int32_t> codes;
  std::set<std::uint64_t> progressing;
};

TEST_F(Downloads, TheFileEndsUpAsTheServersWhateverWasThere) {
  const std::string stale(100, '#');
  // A resumed download asks again for the last 16 bytes of what is there: 40 bytes give
  // `bytes=24-`, 62 give `bytes=46-` and 16 give `bytes=0-`. That is how the stale tail of the
  // third case gets replaced. The last two servers send all 62 bytes, and none of the 100 stale
  // ones may remain behind them; their range is empty because the hook records it for `/file`
  // alone.
  const struct {
    std::string path, before, range;
  } cases[] = {
      {"/file", "", "bytes=0-"},
      {"/file", stale.substr(0, 16), "bytes=0-"},
      {"/file", kContent.substr(0, 24) + stale.substr(0, 16), "bytes=24-"},
      {"/file", kContent, "bytes=46-"},
      {"/no_ranges", stale},
      {"/no_length", stale},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.path + " over " + each.before);
    write_file(target / "copy", each.before);
    const ExpectedContent expected{std::ssize(kContent), to_upper(md5_hex(kContent))};
    EXPECT_EQ(finish(FileDownloadMgr::add_task(server.url() + each.path, target / "copy", expected)), 0);
    EXPECT_EQ(read_file(target / "copy"), kContent);
    const std::scoped_lock lock(mutex);
    EXPECT_EQ(std::exchange(range, ""), each.range);
  }
}

TEST_F(Downloads, WhatIsNotTheWholeFileIsAFailure) {
  int count = 0;
  const auto result = [&](const std::string& url, std::optional<ExpectedContent> expected = {}) {
    return finish(FileDownloadMgr::add_task(url, target / std::to_string(++count), std::move(expected)));
  };
  EXPECT_EQ(result(server.url() + "/missing"), 2);
  EXPECT_EQ(result(server.url() + "/cut"), 2);
  EXPECT_EQ(result("file://" + (site / "file").string()), 2);
  // A wrong digest or a file shorter than expected gives 2, a longer one gives 3: here 62 bytes
  // against 61. `v1` is no MD5 digest, so the length alone decides.
  EXPECT_EQ(result(server.url() + "/file", ExpectedContent{62, md5_hex("other")}), 2);
  EXPECT_EQ(result(server.url() + "/file", ExpectedContent{63, "v1"}), 2);
  EXPECT_EQ(result(server.url() + "/file", ExpectedContent{61, "v1"}), 3);
  EXPECT_EQ(result(server.url() + "/file", ExpectedContent{62, "v1"}), 0);
}

TEST_F(Downloads, AServerThatNobodyVouchesForIsRefused) {
  const SelfSignedServer impostor;
  // This client skips verification and gets the content, so the refusals below are due to the
  // certificate.
  httplib::Client credulous(impostor.url());
  credulous.enable_server_certificate_verification(false);
  const auto served = credulous.Get("/file");
  ASSERT_TRUE(served && served->body == kContent);

  EXPECT_EQ(finish(FileDownloadMgr::add_task(impostor.url() + "/file", target / "copy")), 2);
  EXPECT_EQ(read_file(target / "copy"), "");

  const TextFetch fetch(impostor.url() + "/file");
  while (!fetch.done()) std::this_thread::sleep_for(1ms);
  EXPECT_FALSE(fetch.ok());
  EXPECT_THAT(fetch.text(), testing::HasSubstr("peer certificate"));
}

TEST_F(Downloads, ATaskThatCannotStartFailsAndDoesNotBlockTheRest) {
  const auto good = FileDownloadMgr::add_task(server.url() + "/file", target / "copy");
  // The parent of this target is a regular file, so no folder can be made there. Nothing pumps the
  // manager after `finish(good)`, so this task must have reported by then.
  const auto bad = FileDownloadMgr::add_task(server.url() + "/other", site / "file/below_a_file");
  EXPECT_EQ(finish(good), 0);
  EXPECT_EQ(codes.at(bad), 2);
  EXPECT_EQ(log.take_errors("Not a directory"), 3);
}

TEST_F(Downloads, FourRunAtOnceTheLastQueuedFirstAndRemovalAborts) {
  // The second `5` repeats address and target and makes no new task: the ids run from 0 to 5, and
  // 6 is unknown below.
  for (const char* name : {"0", "1", "2", "3", "4", "5", "5"}) {
    FileDownloadMgr::add_task(server.url() + "/held" + name, target / name);
  }
  for (int i = 0; i < 10; ++i) FileDownloadMgr::instance().update();
  EXPECT_THAT(progressing, ElementsAre(2, 3, 4, 5));

  // Task 5 is running and task 1 still queued. Neither reports a code once removed, which leaves
  // four.
  EXPECT_TRUE(FileDownloadMgr::remove_task(5));
  EXPECT_TRUE(FileDownloadMgr::remove_task(1));
  EXPECT_FALSE(FileDownloadMgr::remove_task(6));
  released = true;
  for (const std::uint64_t id : {0, 2, 3, 4}) EXPECT_EQ(finish(id), 0);
  EXPECT_EQ(codes.size(), 4);
}

}  // namespace
}  // namespace kest
