// Serves a folder over HTTP on loopback, as the update server and its CDN.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace kest::devserver {

class UpdateServer {
 public:
  // Sees each request first, on the server's threads, and says whether it has answered it.
  using Hook = std::function<bool(const httplib::Request&, httplib::Response&)>;

  // Port 0 takes any free one. An IoError if the folder is missing or the port is taken.
  explicit UpdateServer(const std::string& folder, int port = 0, const Hook& hook = {});
  ~UpdateServer();

  int port() const { return port_; }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  std::unique_ptr<httplib::Server> server_;
  int port_;
  std::thread thread_;
};

}  // namespace kest::devserver
