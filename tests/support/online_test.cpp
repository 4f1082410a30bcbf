/*
 * Joins the real client to a development server for one test. The constructor sets the login
 * address before any start, logging in is a scripted tap followed by frames until the log shows
 * the city, and settling sends a request whose answer marks the end of the traffic before it.
 */
#include "support/online_test.h"

#include "launch/init_conf.h"
#include "net/client_net.h"
#include "net/protocol/login_messages.h"

namespace kest::test {
namespace {

// No part of the client uses this pair, so a round trip with it disturbs nothing.
constexpr Protocal kEchoAnswer = Protocal::ST_TEST2;
using EchoRequest = protocal::PT_IGNORE_POPUP_TODAY;

void must(const testing::AssertionResult& result, const char* what) {
  if (!result) throw StateError(std::string(what) + ": " + result.message());
}

}  // namespace

OnlineTest::OnlineTest() {
  InitConf::iChangeLogin = true;
  InitConf::LoginServerHot = server.address(Role::Login);
  server.on<EchoRequest>(
      [](devserver::Peer& peer, const EchoRequest&) { peer.send(devserver::raw_body(kEchoAnswer)); });
}

void OnlineTest::start_logging_in(std::string_view initconf) {
  options.taps.emplace_back("SignIn/Login");
  start(initconf);
}

void OnlineTest::log_in(std::string_view initconf) {
  start_logging_in(initconf);
  must(wait_until([this] { return log.count("ui: opened panel 3") > 0; }), "the city was not entered");
}

void OnlineTest::settle() {
  bool answered = false;
  ClientNet::register_msg_handle(kEchoAnswer, Action([&] { answered = true; }));
  EchoRequest::SEND(0);
  const auto result = wait_until([&] { return answered; });
  // The handler writes to a local variable, so it must be gone before the check below can throw.
  ClientNet::unregister_msg_handle(kEchoAnswer);
  must(result, "the game server did not answer");
}

}  // namespace kest::test
