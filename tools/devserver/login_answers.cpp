/*
 * Answers the requests that lead a client through login, certification and joining, and later onto
 * the battlefield. Each step hands out what the next one checks: the login reply carries the token
 * that `check` expects, and the migration push carries the one that `register_on_battlefield`
 * expects. No progress is stored between requests, so the handlers do not enforce an order.
 */
#include <ctime>

#include "devserver/dev_server.h"
#include "net/protocal_parse.h"
#include "net/protocol/login_messages.h"
#include "tables/messages.h"

namespace kest::devserver {
namespace {

using namespace protocal;
using Result = setting::Messages::EMessageID;

constexpr const char* kLoginToken = "development-login-token";
constexpr std::int32_t kCityScene = 2;
constexpr std::int32_t kSuccess = 0;

std::int32_t unix_time() { return static_cast<std::int32_t>(std::time(nullptr)); }

// The version is compared first, so a client with both a wrong version and a wrong token hears
// about the version.
Result check(const PT_CERTIFY& request) {
  if (request.pro_version != ProtocalConst::version) return Result::PROTOCAL_VERSION_LOWER;
  return request.token == kLoginToken ? Result::SUCCESS : Result::CERTIFY_ERROR;
}

void certify(Peer& client, const PT_CERTIFY& request) {
  const Result result = check(request);
  client.send(body_of(ST_CERTIFY_RESULT{.code = static_cast<std::int32_t>(result)}));
  // A refused client gets the result code alone, and its link stays open.
  if (result != Result::SUCCESS) return;
  client.send(body_of(ST_ACCOUNT_INFO{.player_id = kPlayerId, .player_name = request.account_name, .rand_key = 1}));
}

void join(Peer& client, const PT_JOIN&) {
  client.send(body_of(ST_JOIN_PLAYER_RESULT{kSuccess}));
  client.send(body_of(ST_SERVER_TIME{.server_time = unix_time()}));
  // `raw_body` writes each value in the type of its argument, so `std::uint8_t{0}` and `0.0f` fix
  // the field widths. A plain 0 would change the layout.
  client.send(
      raw_body(Protocal::ST_PLAYER_CHANGE_SCENE_RESULT, kSuccess, std::uint8_t{0}, kPlayerId, kCityScene, 0.0f, 0.0f));
}

void ping(Peer& client, const PT_PING& request) {
  client.send(body_of(ST_PING{.time = request.time, .server_time = unix_time()}));
}

void register_on_battlefield(Peer& client, const CF_ASK_BF_REGISTER_DPID& request) {
  if (request.player_id != kPlayerId || request.bf_token_code != kBattlefieldToken) return client.close();
  client.send(raw_body(Protocal::FC_RSP_BF_REGISTER_DPID));
}

}  // namespace

void add_login_answers(DevServer& server) {
  server.on<CL_TYPE_LOGIN>([&server](Peer& client, const CL_TYPE_LOGIN&) {
    // The port is read when the request comes, not when the handler is set: the constructor adds
    // the answers before it listens, when the game port may still be 0.
    const SERVER game = {.id = 1, .name = "Development", .ip = kHost, .port = server.port(Role::Game)};
    client.send(body_of(LC_TYPE_LOGIN_RESULT{.token = kLoginToken, .server = game, .rid = kPlayerId}));
  });
  server.on<PT_CERTIFY>(certify);
  server.on<PT_JOIN>(join);
  server.on<PT_PING>(ping);
  server.on<CF_ASK_BF_REGISTER_DPID>(register_on_battlefield);
  // Commands other than "migrate" are ignored. The push goes to all clients of the game server,
  // not just to the sender.
  server.on<PT_GM_MSG>([&server](Peer&, const PT_GM_MSG& command) {
    if (command.func == "migrate") server.migrate(1);
  });
}

}  // namespace kest::devserver
