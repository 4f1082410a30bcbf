// One HTTP or HTTPS GET on a thread of its own. Destroying the request aborts it and waits for that thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace kest {

// Hears of a request on the request's thread.
class HttpReceiver {
 public:
  struct Outcome {
    enum class Kind { Complete, WebFailure, ReceiverFailure };
    Kind kind = Kind::Complete;
    long status = 0;  // of the HTTP answer, if there was one
    std::string error;
  };

  virtual ~HttpReceiver() = default;
  // Before the body. An exception from this or `on_data` ends the request as a ReceiverFailure.
  virtual void on_response(bool /*is_partial*/, std::optional<std::int64_t> /*body_length*/) {}
  virtual void on_data(std::string_view data) = 0;
  // The last call, unless the request is aborted first.
  virtual void on_end(const Outcome& outcome) = 0;
};

class HttpRequest {
 public:
  // For the connection, and for any silence after it.
  static constexpr long kTimeoutSeconds = 30;

  // The receiver must outlive the request. With `range_start`, asks for the bytes from there on.
  HttpRequest(const std::string& url, std::optional<std::int64_t> range_start, HttpReceiver& receiver);
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;
  ~HttpRequest();

 private:
  class Transfer;
  std::unique_ptr<Transfer> transfer_;
  std::thread thread_;
};

// A whole small document, polled from the main thread.
class TextFetch final : private HttpReceiver {
 public:
  explicit TextFetch(const std::string& url) : request_(url, std::nullopt, *this) {}

  bool done() const { return done_; }
  // Once done: the body, or the reason why there is none.
  bool ok() const { return ok_; }
  const std::string& text() const { return text_; }

 private:
  void on_data(std::string_view data) override;
  void on_end(const Outcome& outcome) override;

  std::string text_;
  bool ok_ = false;
  std::atomic<bool> done_ = false;
  HttpRequest request_;
};

}  // namespace kest
