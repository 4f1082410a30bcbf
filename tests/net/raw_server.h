// A loopback port that a test drives byte by byte. Its calls block, and throw after a long wait.
#pragma once

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/errors.h"
#include "net/transport/framing.h"

namespace kest::test {

// Holds one client connection at a time. `greeting` seeds both ciphers, and `frame` and
// `read_body` then move them on, so frames must be written in the order they were made.
class RawServer {
 public:
  // The port is taken at once, and refuses connections until `listen`.
  RawServer() {
    // Linux passes a listener's socket options on to what it accepts, so this limit of 60 s covers
    // `accept` and the later `recv` calls alike.
    const timeval patience = {.tv_sec = 60};
    setsockopt(listener_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    // Set before `listen`, as TCP settles its window when a connection is made. A small buffer
    // makes a client that sends a lot run into a full socket soon.
    const int small_buffer = 4096;
    setsockopt(listener_, SOL_SOCKET, SO_RCVBUF, &small_buffer, sizeof small_buffer);
    // The port is left at 0, so the system picks a free one, and `getsockname` reads it back.
    sockaddr_in address = {.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    check(bind(listener_, reinterpret_cast<sockaddr*>(&address), length) == 0, "bind");
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
  }
  RawServer(const RawServer&) = delete;
  RawServer& operator=(const RawServer&) = delete;
  ~RawServer() {
    close();
    ::close(listener_);
  }

  std::uint16_t port = 0;

  void listen() const { check(::listen(listener_, SOMAXCONN) == 0, "listen"); }
  void accept() {
    close();
    client_ = ::accept(listener_, nullptr, nullptr);
    check(client_ >= 0, "accept");
    // Without this, Nagle's algorithm could join the single bytes of `write_bytewise` into larger
    // segments.
    const int on = 1;
    setsockopt(client_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  }
  void close() {
    // The exchange leaves -1 behind, so a second call, or the destructor's, does nothing.
    if (client_ >= 0) ::close(std::exchange(client_, -1));
  }
  void reset() {
    // Lingering for 0 s makes the close send a reset instead of an orderly end.
    const linger abort = {.l_onoff = 1, .l_linger = 0};
    setsockopt(client_, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    close();
  }

  void write(ByteView bytes) const {
    // MSG_NOSIGNAL turns a broken connection into a failed call, where SIGPIPE would end the test
    // program.
    check(send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes), "send");
  }
  void write_bytewise(ByteView bytes) const {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      write(bytes.subspan(i, 1));
      usleep(500);
    }
  }
  void read(std::span<std::uint8_t> into) const {
    while (!into.empty()) {
      const ssize_t count = recv(client_, into.data(), into.size(), 0);
      // Both an error and the end of the stream (0) throw, so a return means that the whole span
      // is filled.
      check(count > 0, "recv");
      into = into.subspan(static_cast<std::size_t>(count));
    }
  }
  // Waits for the end of the stream. A byte that arrives instead is consumed and gives false, as
  // does the timeout. A reset counts as closed, since a socket closed with unread data sends one.
  bool client_has_closed() const {
    char next = 0;
    const ssize_t count = recv(client_, &next, 1, 0);
    return count == 0 || (count < 0 && errno == ECONNRESET);
  }

  // Seeds this side's cipher, and gives the bytes that seed the client's.
  Bytes greeting(std::uint32_t seed) {
    reader_.seed(seed);
    writer_.seed(seed);
    return make_greeting(seed);
  }
  Bytes frame(const Bytes& body) { return writer_.frame(body); }
  Bytes read_body() {
    while (true) {
      // `wanted` names the bytes still needed and `take` gives a body only once a frame is whole,
      // so this goes round until then.
      read(reader_.wanted());
      if (auto body = reader_.take()) return *body;
    }
  }

 private:
  static void check(bool succeeded, const char* call) {
    if (!succeeded) throw IoError(std::string(call) + " failed");
  }

  int listener_ = socket(AF_INET, SOCK_STREAM, 0);
  int client_ = -1;
  FrameReader reader_;
  FrameWriter writer_;
};

}  // namespace kest::test
