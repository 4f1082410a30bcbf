#include "updater/http_request.h"

#include <curl/curl.h>

#include <utility>

#include "base/errors.h"
#include "base/text.h"

namespace kest {
namespace {

constexpr std::size_t kLongestText = 64 << 20;

CURLM* new_multi() {
  [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
  return curl_multi_init();
}

}  // namespace

class HttpRequest::Transfer {
 public:
  Transfer(const std::string& url, std::optional<std::int64_t> range_start, HttpReceiver& receiver)
      : receiver_(receiver) {
    if (!multi_ || !easy_) throw IoError("cannot set up a request for " + url);
    set(CURLOPT_URL, replace_all(url, " ", "%20").c_str());
    // Addresses come from the server's documents, which must not be able to name local files.
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, 10L);
    set(CURLOPT_FAILONERROR, 1L);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_CONNECTTIMEOUT, kTimeoutSeconds);
    set(CURLOPT_LOW_SPEED_LIMIT, 1L);
    set(CURLOPT_LOW_SPEED_TIME, kTimeoutSeconds);
    set(CURLOPT_BUFFERSIZE, 256L << 10);
    set(CURLOPT_WRITEFUNCTION, &Transfer::write);
    set(CURLOPT_WRITEDATA, this);
    if (range_start) set(CURLOPT_RANGE, (std::to_string(*range_start) + "-").c_str());
    curl_multi_add_handle(multi_.get(), easy_.get());
  }
  ~Transfer() { curl_multi_remove_handle(multi_.get(), easy_.get()); }

  void abort() {
    aborted_ = true;
    curl_multi_wakeup(multi_.get());
  }

  void run() {
    int running = 1;
    while (!aborted_ && curl_multi_perform(multi_.get(), &running) == CURLM_OK && running > 0) {
      curl_multi_poll(multi_.get(), nullptr, 0, 1000, nullptr);
    }
    if (!aborted_) receiver_.on_end(conclude());
  }

 private:
  using Kind = HttpReceiver::Outcome::Kind;

  template <class Setting>
  void set(CURLoption option, Setting setting) {
    curl_easy_setopt(easy_.get(), option, setting);
  }

  long status() const {
    long code = 0;
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &code);
    return code;
  }

  bool is_content() const { return status() / 100 == 2; }

  static std::size_t write(char* data, std::size_t, std::size_t size, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    return transfer.is_content() && transfer.deliver({data, size}) ? size : CURL_WRITEFUNC_ERROR;
  }

  bool deliver(std::string_view data) {
    try {
      if (!std::exchange(announced_, true)) {
        curl_off_t length = -1;
        curl_easy_getinfo(easy_.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        receiver_.on_response(status() == 206, length < 0 ? std::nullopt : std::optional<std::int64_t>(length));
      }
      receiver_.on_data(data);
    } catch (const std::exception& failure) {
      receiver_failure_ = failure.what();
    }
    return !receiver_failure_;
  }

  HttpReceiver::Outcome conclude() {
    int left = 0;
    const CURLMsg* message = curl_multi_info_read(multi_.get(), &left);
    const CURLcode result = message ? message->data.result : CURLE_FAILED_INIT;
    // An empty body has not been announced yet.
    if (result == CURLE_OK && is_content()) deliver({});
    if (receiver_failure_) return {Kind::ReceiverFailure, status(), *receiver_failure_};
    if (status() != 0 && !is_content()) return {Kind::WebFailure, status(), "HTTP status " + std::to_string(status())};
    if (result != CURLE_OK) return {Kind::WebFailure, status(), curl_easy_strerror(result)};
    return {Kind::Complete, status()};
  }

  HttpReceiver& receiver_;
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{new_multi(), &curl_multi_cleanup};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), &curl_easy_cleanup};
  std::atomic<bool> aborted_ = false;
  bool announced_ = false;
  std::optional<std::string> receiver_failure_;
};

HttpRequest::HttpRequest(const std::string& url, std::optional<std::int64_t> range_start, HttpReceiver& receiver)
    : transfer_(std::make_unique<Transfer>(url, range_start, receiver)), thread_(&Transfer::run, transfer_.get()) {}

HttpRequest::~HttpRequest() {
  transfer_->abort();
  thread_.join();
}

void TextFetch::on_data(std::string_view data) {
  if (text_.size() + data.size() > kLongestText) throw FormatError("the document is too long");
  text_ += data;
}

void TextFetch::on_end(const Outcome& outcome) {
  ok_ = outcome.kind == Outcome::Kind::Complete;
  if (!ok_) text_ = outcome.error;
  done_ = true;
}

}  // namespace kest
