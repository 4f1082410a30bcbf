/*
 * Gets from a host name to a connected socket through a chain of timers and callbacks.
 * `begin_phase` sets the deadline and runs the first attempt of resolving or connecting, and
 * `retry` repeats that attempt after a pause. Success and `give_up` both dispose of everything
 * before they call out, so only one outcome is reported.
 */
#include "net/transport/tcp_connector.h"

#include <asio/connect.hpp>

namespace kest {
namespace {

// Keeps a port that refuses at once from being tried in a tight loop.
constexpr std::chrono::milliseconds kPauseBetweenAttempts(50);

}  // namespace

TcpConnector::TcpConnector(asio::io_context& io, std::string host, int port, std::chrono::milliseconds timeout,
                           Callbacks callbacks)
    : host_(std::move(host)),
      port_(port),
      connectTimeout_(timeout),
      callbacks_(std::move(callbacks)),
      resolver_(io),
      tcpClient_(io),
      deadline_(io),
      pause_(io) {}

void TcpConnector::Start() { begin_phase(&TcpConnector::try_resolve); }

void TcpConnector::Dispose() {
  // Cancelling is not enough: a handler already due still runs without an error, and this flag
  // stops it.
  disposed_ = true;
  std::error_code ignored;
  tcpClient_.close(ignored);
  resolver_.cancel();
  deadline_.cancel();
  pause_.cancel();
}

void TcpConnector::begin_phase(Step attempt) {
  if (connectTimeout_.count() > 0) {
    // Setting the expiry anew cancels the earlier wait. With 5000 ms, a name resolved after 4900
    // ms still leaves connecting its full 5000.
    deadline_.expires_after(connectTimeout_);
    deadline_.async_wait([this, self = shared_from_this()](std::error_code cancelled) {
      // The first phase's wait may already have been due when the second phase replaced it.
      if (!cancelled && !disposed_ && deadline_.expiry() <= std::chrono::steady_clock::now()) give_up();
    });
  }
  (this->*attempt)();
}

void TcpConnector::try_resolve() {
  const auto on_resolved = [this, self = shared_from_this()](std::error_code error, const auto& addresses) {
    if (disposed_) return;
    if (error || addresses.empty()) return retry(&TcpConnector::try_resolve);
    // From here on `addresses_` is not empty, which is how `give_up` tells the two phases apart.
    addresses_ = addresses;
    callbacks_.resolved(addresses.begin()->endpoint().address().is_v4() ? "InterNetwork" : "InterNetworkV6");
    begin_phase(&TcpConnector::try_connect);
  };
  resolver_.async_resolve(host_, std::to_string(port_), asio::ip::tcp::resolver::numeric_service, on_resolved);
}

void TcpConnector::try_connect() {
  asio::async_connect(tcpClient_, addresses_,
                      [this, self = shared_from_this()](std::error_code error, const auto& peer) {
                        if (disposed_) return;
                        // While nobody listens on a local port, the system may pick that very port for us and connect
                        // it to itself.
                        if (error || tcpClient_.local_endpoint(error) == peer) {
                          callbacks_.attempt_failed();
                          return retry(&TcpConnector::try_connect);
                        }
                        // Lets small frames leave without waiting to be merged; a failure to set
                        // it is ignored.
                        tcpClient_.set_option(asio::ip::tcp::no_delay(true), error);
                        // Moved out first, because `Dispose` closes `tcpClient_`. Disposing before
                        // the callback stops the deadline from reporting a failure afterwards.
                        asio::ip::tcp::socket connected = std::move(tcpClient_);
                        Dispose();
                        callbacks_.connected(std::move(connected));
                      });
}

void TcpConnector::retry(Step attempt) {
  if (connectTimeout_.count() == 0) return give_up();
  pause_.expires_after(kPauseBetweenAttempts);
  // The error is ignored, since a cancelled pause comes with `disposed_` set.
  pause_.async_wait([this, self = shared_from_this(), attempt](std::error_code) {
    if (!disposed_) (this->*attempt)();
  });
}

void TcpConnector::give_up() {
  Dispose();
  (addresses_.empty() ? callbacks_.resolve_failed : callbacks_.connect_failed)();
}

}  // namespace kest
