// The real client with the development server beside it, on loopback ports of their own.
#pragma once

#include "devserver/dev_server.h"
#include "support/client_test.h"

namespace kest::test {

class OnlineTest : public ClientTest {
 protected:
  using Role = devserver::Role;

  OnlineTest();
  ~OnlineTest() override { quit(); }

  // Starts the client, and has it tap its login button whenever that appears.
  void start_logging_in(std::string_view initconf = "{}");
  // The same, and runs until the city has been entered; throws if it is not.
  void log_in(std::string_view initconf = "{}");
  // Runs until the client has dispatched everything that the game server has sent, and that has read all it was sent.
  void settle();

  devserver::DevServer server;
};

}  // namespace kest::test
