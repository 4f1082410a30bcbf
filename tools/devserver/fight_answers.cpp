// The standard fight. The client plays it out and reports; the server sets it up, and ends it after a death.
#include "core/const.h"
#include "devserver/dev_server.h"
#include "devserver/fighters.h"
#include "net/protocol/instance_messages.h"

namespace kest::devserver {
namespace {

using namespace protocal;

constexpr auto kInstanceId = static_cast<std::uint64_t>(Const::EINSTANCE::BASIC);
// Reported in place of the health once a death has been shown.
constexpr std::int32_t kDeathIsOver = -1;

class Referee {
 public:
  void start(Peer& client) {
    own_id_ = next_obj_id_++;
    enemy_id_ = next_obj_id_++;
    is_running_ = true;
    client.send(body_of(ST_INSTANCE_CREATE{.instance_id = kInstanceId, .scene_id = kArenaScene}));
    client.send(snapshot_body({add_fighter_body({kInstanceId, own_id_, -5, 0, 90}, own_fighter()),
                               add_fighter_body({kInstanceId, enemy_id_, 5, 0, 270}, enemy_fighter())}));
  }

  // The last report of an earlier fight may still come.
  void hear(Peer& client, const PT_INST_CTRL_PROP_INT& report) {
    const bool is_death = report.id == Const::PROPERTY_ID_CUR_HP && report.val == kDeathIsOver;
    const bool is_won = report.ctrl_id == enemy_id_;
    if (!is_running_ || !is_death || !(is_won || report.ctrl_id == own_id_)) return;
    is_running_ = false;
    client.send(body_of(ST_INSTANCE_RESULT{.instance_id = kInstanceId, .result = is_won}));
    client.send(body_of(ST_INSTANCE_DESTROY{.instance_id = kInstanceId}));
  }

 private:
  std::uint64_t next_obj_id_ = kFirstObjId;
  std::uint64_t own_id_ = 0, enemy_id_ = 0;
  bool is_running_ = false;
};

}  // namespace

void add_fight_answers(DevServer& server) {
  const auto referee = std::make_shared<Referee>();
  server.on<PT_FIGHT_START>([referee](Peer& client, const PT_FIGHT_START&) { referee->start(client); });
  server.on<PT_INST_CTRL_PROP_INT>([referee](Peer& client, const auto& report) { referee->hear(client, report); });
}

}  // namespace kest::devserver
