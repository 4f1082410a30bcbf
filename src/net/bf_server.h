// The core system that follows a fight to a battlefield server: when the game server announces the move it connects
// that link and registers the player there. The game link stays up, and stays the target of ordinary requests.
#pragma once

#include "net/client_net.h"

namespace kest {

namespace protocal {
struct ST_MIGRATE_BF_BEGIN;
}

class BfServer final : public TCoreSystem<BfServer>, public IInitializable, public IProtocalHandlers {
 public:
  // The ids that always go to the battlefield, and those that go there while it is connected.
  static std::set<Protocal> bf_protocal_;
  static std::set<Protocal> bf_first_protocal_;

  void Init() override;
  void Release() override {}
  Handlers protocal_handlers() override;

  void recv_ST_MIGRATE_BF_BEGIN(const protocal::ST_MIGRATE_BF_BEGIN& message);
  // Never reached, as these ids have no struct; the scripts may claim them.
  void recv_FC_RSP_BF_REGISTER_DPID(const Value& /*message*/) {}
  void recv_FC_DISCONNECT_DPID(const Value& /*message*/) {}

  static void describe(Class<BfServer>& c);

 private:
  void on_server_connected(int id);

  // Kept after a loss of the link, so that a reconnection registers again.
  std::uint64_t instance_id_ = 0;
  std::string token_;
};

}  // namespace kest
