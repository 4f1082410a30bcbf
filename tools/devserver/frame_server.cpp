/*
 * Accepts clients on loopback ports and exchanges framed bodies with them, all on the one thread
 * that runs `io`. For each port a `Port` keeps accepting and makes a `Link` for each client, which
 * greets it and then loops between reading and handing over bodies. Other threads get in through
 * `run`, which queues work on that thread and waits, so links and ports need no lock.
 */
#include "devserver/frame_server.h"

#include <asio/dispatch.hpp>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>
#include <deque>
#include <future>
#include <map>
#include <random>
#include <thread>

#include "base/format.h"
#include "engine/console.h"
#include "net/archive/native_library.h"
#include "net/transport/framing.h"

namespace kest::devserver {
namespace {

using asio::ip::tcp;

// Its pending read keeps it alive.
class Link final : public Peer, public std::enable_shared_from_this<Link> {
 public:
  Link(tcp::socket socket, FrameServer::OnBody on_body) : socket_(std::move(socket)), on_body_(std::move(on_body)) {}

  // Reader and writer take the same seed that the greeting carries, and take it before any frame
  // can pass. The greeting itself goes out unframed.
  void greet() {
    std::error_code ignored;
    socket_.set_option(tcp::no_delay(true), ignored);
    const std::uint32_t seed = std::random_device()();
    reader_.seed(seed);
    writer_.seed(seed);
    write(make_greeting(seed));
    read();
  }

  void send(const Bytes& body) override {
    if (socket_.is_open()) write(writer_.frame(body));
  }

  void close() override {
    std::error_code ignored;
    socket_.close(ignored);
  }

 private:
  void read() {
    const auto wanted = reader_.wanted();
    asio::async_read(socket_, asio::buffer(wanted.data(), wanted.size()),
                     [this, self = shared_from_this()](std::error_code error, std::size_t) {
                       // An exception from the handler ends the link here. If the handler closed
                       // the link without throwing, the next read fails at once and its error ends
                       // the chain, which releases the last reference the reads held.
                       if (error || !engine::guarded([this] { take_part(); })) return close();
                       read();
                     });
  }

  void take_part() {
    if (auto body = reader_.take()) on_body_(*this, std::move(*body));
  }

  // Writes on one socket must not overlap, so a body starts a write only if the queue was empty.
  // Otherwise the completion of the one before it sends it.
  void write(Bytes bytes) {
    unwritten_.push_back(std::move(bytes));
    if (unwritten_.size() == 1) write_oldest();
  }

  void write_oldest() {
    asio::async_write(socket_, asio::buffer(unwritten_.front()),
                      [this, self = shared_from_this()](std::error_code error, std::size_t) {
                        if (error) return close();
                        // The buffer points into the front element, so it is removed only when its
                        // write is done. Appending to a deque leaves that element where it is.
                        unwritten_.pop_front();
                        if (!unwritten_.empty()) write_oldest();
                      });
  }

  tcp::socket socket_;
  FrameServer::OnBody on_body_;
  FrameReader reader_;
  FrameWriter writer_;
  std::deque<Bytes> unwritten_;
};

struct Port {
  tcp::acceptor acceptor;
  FrameServer::OnBody on_body;
  // Weak, so that the list does not keep clients alive after they disconnect. Expired entries are
  // dropped at the next successful accept.
  std::vector<std::weak_ptr<Link>> links;

  void accept() {
    acceptor.async_accept([this](std::error_code error, tcp::socket socket) {
      if (error == asio::error::operation_aborted) return;
      // Asks for the next client before looking at the error, so that one failed accept does not
      // stop the port.
      accept();
      if (error) return;
      const auto link = std::make_shared<Link>(std::move(socket), on_body);
      std::erase_if(links, [](const auto& known) { return known.expired(); });
      links.push_back(link);
      link->greet();
    });
  }
};

}  // namespace

// The order of the members matters: the thread starts as soon as it is initialised and uses `io`,
// so it comes last. `keep_running` stops `io.run` from returning while there is nothing to do.
struct FrameServer::State {
  asio::io_context io;
  asio::executor_work_guard<asio::io_context::executor_type> keep_running{io.get_executor()};
  std::map<std::uint16_t, Port> ports;
  std::thread thread{[this] { io.run(); }};
};

FrameServer::FrameServer() {
  // A missing library is reported here, and not when the first client comes.
  NativeLibrary::get();
  state_ = std::make_unique<State>();
}

FrameServer::~FrameServer() {
  // Pending reads and accepts are abandoned, not completed. The thread must have ended before
  // `state_` is destroyed.
  state_->io.stop();
  state_->thread.join();
}

std::uint16_t FrameServer::listen(std::uint16_t port, OnBody on_body) {
  try {
    tcp::acceptor acceptor(state_->io, {asio::ip::address_v4::loopback(), port});
    port = acceptor.local_endpoint().port();
    // Accepting starts only once the `Port` is in the map, because its callback holds the address
    // of the `Port`, and map elements do not move.
    run([&] { state_->ports.emplace(port, Port{std::move(acceptor), std::move(on_body)}).first->second.accept(); });
    return port;
  } catch (const std::system_error& error) {
    throw IoError(format_text("cannot listen on port {0}: {1}", port, error.code().message()));
  }
}

void FrameServer::run(const std::function<void()>& work) {
  std::exception_ptr failure;
  const auto done = std::make_shared<std::promise<void>>();
  // Called on the server's own thread, `dispatch` runs the work at once. A handler can therefore
  // call `push` or `on` without waiting for itself.
  asio::dispatch(state_->io, [&, done] {
    try {
      work();
    } catch (const std::exception&) {
      failure = std::current_exception();
    }
    // The callback shares ownership of the promise, because the waiting caller may return before
    // `set_value` has finished.
    done->set_value();
  });
  done->get_future().wait();
  if (failure) std::rethrow_exception(failure);
}

void FrameServer::for_each_peer(std::uint16_t port, const std::function<void(Peer&)>& work) {
  run([&] {
    for (const auto& known : state_->ports.at(port).links) {
      if (const auto link = known.lock()) work(*link);
    }
  });
}

}  // namespace kest::devserver
