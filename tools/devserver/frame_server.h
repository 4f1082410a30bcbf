// The socket side of the development server: loopback ports whose clients get the greeting and then exchange frames.
// It has one thread, on which every handler runs and on which alone a Peer may be used.
#pragma once

#include <functional>
#include <memory>

#include "base/bytes.h"

namespace kest::devserver {

// One connected client.
class Peer {
 public:
  virtual ~Peer() = default;
  // Does nothing once the link is closed.
  virtual void send(const Bytes& body) = 0;
  virtual void close() = 0;
};

class FrameServer {
 public:
  // If it throws, the error is logged and that client is cut off.
  using OnBody = std::function<void(Peer& from, Bytes body)>;

  FrameServer();
  ~FrameServer();

  // Port 0 takes any free one. Gives the port; an IoError if it is taken.
  std::uint16_t listen(std::uint16_t port, OnBody on_body);
  // Runs `work` on the server's thread, and waits for it.
  void run(const std::function<void()>& work);
  // The same, for each client of that port.
  void for_each_peer(std::uint16_t port, const std::function<void(Peer&)>& work);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace kest::devserver
