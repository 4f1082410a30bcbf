// Resolves a host name and connects to it, trying again until the time is up. Each of the two phases has the whole
// time-out; with a time-out of 0 each is tried once, for as long as it takes. It lives on the socket thread.
#pragma once

#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>
#include <chrono>
#include <functional>

namespace kest {

class TcpConnector : public std::enable_shared_from_this<TcpConnector> {
 public:
  // After `Dispose` none is called.
  struct Callbacks {
    std::function<void(std::string family)> resolved;  // the first attempt to connect follows
    std::function<void()> attempt_failed;
    // Exactly one of these ends it:
    std::function<void(asio::ip::tcp::socket)> connected;
    std::function<void()> resolve_failed;
    std::function<void()> connect_failed;
  };

  TcpConnector(asio::io_context& io, std::string host, int port, std::chrono::milliseconds timeout,
               Callbacks callbacks);

  void Start();
  void Dispose();

 private:
  using Step = void (TcpConnector::*)();

  void begin_phase(Step attempt);
  void try_resolve();
  void try_connect();
  void retry(Step attempt);
  void give_up();

  std::string host_;
  int port_;
  std::chrono::milliseconds connectTimeout_;
  Callbacks callbacks_;
  asio::ip::tcp::resolver resolver_;
  asio::ip::tcp::resolver::results_type addresses_;
  asio::ip::tcp::socket tcpClient_;
  asio::steady_timer deadline_;
  asio::steady_timer pause_;
  bool disposed_ = false;
};

}  // namespace kest
