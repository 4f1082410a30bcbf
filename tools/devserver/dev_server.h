// The login, game and battlefield servers, played just far enough for the sample and the tests. It is a fixture for
// one player on loopback, not a game server. Any thread may call it; handlers run on its own.
//
//   DevServer server;
//   server.on<protocal::PT_MAIL_LIST>([](Peer& client, const auto&) { client.send(body_of(protocal::ST_MAIL_RESET{}));
//   }); server.push(Role::Game, body_of(protocal::ST_LOGIN_OTHER_PLACE{}));
//   server.received<protocal::PT_PING>(Role::Game).size()
#pragma once

#include <array>
#include <map>

#include "devserver/bodies.h"
#include "devserver/frame_server.h"

namespace kest::devserver {

KEST_ENUM(Role, std::int32_t, Login, Game, Battlefield);

inline constexpr const char* kHost = "127.0.0.1";
inline constexpr std::uint64_t kPlayerId = 0x8000'0000'0000'2711;  // beyond what a double holds exactly
inline constexpr std::uint64_t kFirstObjId = 1'000'000'000'000;    // far above those that the client counts up
inline constexpr const char* kBattlefieldToken = "development-battlefield-token";

class DevServer {
 public:
  struct Options {
    std::array<std::uint16_t, 3> ports{};  // by role; 0 takes any free one
    bool keeps_received = true;
    bool prints_received = false;
  };
  struct Received {
    Role role;
    Protocal id;
    Bytes body;  // begins with the id
  };

  DevServer() : DevServer(Options()) {}
  explicit DevServer(Options options);

  std::uint16_t port(Role role) const { return options_.ports.at(static_cast<std::size_t>(role)); }
  // "host:port"
  std::string address(Role role) const;

  // Sets the answer to a request, on whichever link it comes, in place of an earlier one. Others go unanswered.
  template <class Message>
  void on(std::function<void(Peer& client, const Message& request)> handler) {
    on(id_of<Message>(), [handler](Peer& client, const Bytes& body) { handler(client, message_in<Message>(body)); });
  }
  void on(Protocal id, std::function<void(Peer& client, const Bytes& body)> handler);

  // To every client of that server.
  void push(Role role, const Bytes& body);
  void cut(Role role);
  // Tells the game server's clients to go to the battlefield server.
  void migrate(std::uint64_t instance_id);

  // In the order of arrival.
  std::vector<Received> received();
  template <class Message>
  std::vector<Message> received(Role role) {
    std::vector<Message> messages;
    for (const Received& entry : received()) {
      if (entry.role == role && entry.id == id_of<Message>()) messages.push_back(message_in<Message>(entry.body));
    }
    return messages;
  }

 private:
  void on_body(Role role, Peer& client, const Bytes& body);

  Options options_;
  std::map<Protocal, std::function<void(Peer&, const Bytes&)>> handlers_;
  std::vector<Received> received_;
  FrameServer frames_;  // last, so that its thread ends first
};

// The answers that take a client from the login screen to the city and to the battlefield, and keep it there.
void add_login_answers(DevServer& server);
// PT_FIGHT_START begins a standard fight, and the report of a death ends it.
void add_fight_answers(DevServer& server);
// The fighters of the tutorial (PT_TASK_INST), the skill preview and the two trainings.
void add_practice_answers(DevServer& server);

}  // namespace kest::devserver
