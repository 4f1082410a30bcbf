/*
 * Mounts a folder on an HTTP server bound to loopback, with the accept loop on a thread of its
 * own. The constructor returns once that loop runs; the destructor ends it and joins the thread.
 */
#include "devserver/update_server.h"

#include <httplib.h>

#include "base/errors.h"

namespace kest::devserver {

UpdateServer::UpdateServer(const std::string& folder, int port, const Hook& hook)
    : server_(std::make_unique<httplib::Server>()), port_(port) {
  if (!server_->set_mount_point("/", folder)) throw IoError("there is no folder " + folder + " to serve");
  // The library's default lets a second server share the port unnoticed.
  server_->set_socket_options([](socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  });
  // The handler keeps its own copy of the hook. An empty hook leaves each request to the mounted
  // folder.
  server_->set_pre_routing_handler([hook](const httplib::Request& request, httplib::Response& response) {
    using enum httplib::Server::HandlerResponse;
    return hook && hook(request, response) ? Handled : Unhandled;
  });
  // Binding happens here and not on the thread, so that a failure can still be thrown to the
  // caller.
  if (port == 0) port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ < 0 || (port != 0 && !server_->bind_to_port("127.0.0.1", port))) {
    throw IoError("cannot listen on port " + std::to_string(port));
  }
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // Until it runs, the server would not notice being stopped.
  while (!server_->is_running()) std::this_thread::yield();
}

UpdateServer::~UpdateServer() {
  server_->stop();
  thread_.join();
}

}  // namespace kest::devserver
