/*
 * Listens on one loopback port for each role and answers what arrives from a single table of
 * handlers keyed by message id. An incoming body reaches `on_body`, which may log and record it
 * before it looks up the handler. The table and the record are touched on the server's thread
 * alone, so the public calls go through `frames_` to reach them.
 */
#include "devserver/dev_server.h"

#include "base/format.h"
#include "engine/console.h"
#include "net/protocol/login_messages.h"

namespace kest::devserver {

DevServer::DevServer(Options options) : options_(options) {
  // In one step of the server's thread, so that no client is served before everything is in place.
  frames_.run([this] {
    add_login_answers(*this);
    add_fight_answers(*this);
    add_practice_answers(*this);
    for (const Role role : {Role::Login, Role::Game, Role::Battlefield}) {
      // The port asked for goes in and the bound one replaces it, so a requested 0 becomes the
      // real port that `port` and `address` give.
      options_.ports.at(static_cast<std::size_t>(role)) =
          frames_.listen(port(role), [this, role](Peer& client, const Bytes& body) { on_body(role, client, body); });
    }
  });
}

std::string DevServer::address(Role role) const { return format_text("{0}:{1}", kHost, port(role)); }

void DevServer::on(Protocal id, std::function<void(Peer&, const Bytes&)> handler) {
  frames_.run([&] { handlers_[id] = std::move(handler); });
}

void DevServer::push(Role role, const Bytes& body) {
  frames_.for_each_peer(port(role), [&](Peer& client) { client.send(body); });
}

void DevServer::cut(Role role) { frames_.for_each_peer(port(role), &Peer::close); }

void DevServer::migrate(std::uint64_t instance_id) {
  push(Role::Game,
       body_of(protocal::ST_MIGRATE_BF_BEGIN{kHost, port(Role::Battlefield), instance_id, kBattlefieldToken}));
}

std::vector<DevServer::Received> DevServer::received() {
  std::vector<Received> copy;
  frames_.run([&] { copy = received_; });
  return copy;
}

void DevServer::on_body(Role role, Peer& client, const Bytes& body) {
  // Reads the id from an archive of its own, so the handler still gets the body with its id in
  // front.
  const auto id = static_cast<Protocal>(Ar::load(body).read_ushort());
  if (options_.prints_received) engine::Console::log(format_text("{0} server: {1}", role, id));
  if (options_.keeps_received) received_.push_back({role, id, body});
  if (const auto found = handlers_.find(id); found != handlers_.end()) {
    const auto handler = found->second;  // it may replace itself
    handler(client, body);
  }
}

}  // namespace kest::devserver
