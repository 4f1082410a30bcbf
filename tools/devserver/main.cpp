// kest-devserver: the sample's servers, on loopback, until SIGINT or SIGTERM.
#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <csignal>
#include <iostream>
#include <optional>

#include "devserver/dev_server.h"
#include "devserver/update_server.h"

namespace {

using namespace kest::devserver;

void serve(const DevServer::Options& options, const std::string& update_folder, int update_port) {
  // Blocked before the servers' threads start, so that only `sigwait` takes them.
  sigset_t stop_signals;
  sigemptyset(&stop_signals);
  sigaddset(&stop_signals, SIGINT);
  sigaddset(&stop_signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

  // Returning from this function destroys the update server first and then this one, which stops
  // and joins its thread.
  const DevServer server(options);
  std::optional<UpdateServer> updates;
  if (!update_folder.empty()) {
    updates.emplace(update_folder, update_port);
    std::cout << "updates " << updates->url() << '\n';
  }
  // Printed after listening has begun, so these are the bound ports even where 0 was asked for.
  // The flush gets them out before the wait, also when the output is a pipe.
  std::cout << "login " << server.address(Role::Login) << "\ngame " << server.address(Role::Game) << "\nbattlefield "
            << server.address(Role::Battlefield) << '\n'
            << std::flush;
  int received = 0;
  sigwait(&stop_signals, &received);
}

}  // namespace

int main(int argc, char** argv) try {
  CLI::App app("Plays Kest's servers on loopback, for development. Port 0 takes any free one.");
  // Applies only to options added after it, so it stays ahead of them.
  app.option_defaults()->always_capture_default();
  // Nothing here reads the received bodies, and keeping them would use more memory for as long as
  // the process runs. Only the login port is fixed by default, since the login reply and the
  // migration push tell a client the other two.
  DevServer::Options options = {.ports = {7100, 0, 0}, .keeps_received = false};
  // These are references into `options.ports`, in the order of `Role`, so parsing fills the array
  // directly.
  auto& [login_port, game_port, battlefield_port] = options.ports;
  app.add_option("--login-port", login_port, "The login server's port");
  app.add_option("--game-port", game_port, "The game server's port");
  app.add_option("--battlefield-port", battlefield_port, "The battlefield server's port");
  std::string update_folder;
  std::uint16_t update_port = 0;
  app.add_option("--updates", update_folder, "Also serve this folder over HTTP, as the update server");
  app.add_option("--update-port", update_port, "The update server's port");
  app.add_flag("--verbose", options.prints_received, "Print the id of each request");

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // A request for help also arrives as a `ParseError`, with exit code 0. Bad arguments give 2,
    // which keeps them apart from the 1 of a failure while starting, such as a port already taken.
    return app.exit(error) == 0 ? 0 : 2;
  }
  serve(options, update_folder, update_port);
  return 0;
} catch (const std::exception& error) {
  std::cerr << "kest-devserver: " << error.what() << '\n';
  return 1;
}
