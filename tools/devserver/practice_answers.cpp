// The fights that the client hosts by itself, for which the server only supplies fighters and reward boxes.
#include "core/const.h"
#include "devserver/dev_server.h"
#include "devserver/fighters.h"
#include "net/protocol/city_messages.h"
#include "net/protocol/hero_messages.h"
#include "net/protocol/instance_messages.h"

namespace kest::devserver {
namespace {

using namespace protocal;

constexpr std::uint8_t kTwoUnits = 2;
constexpr std::uint8_t kNoBoxes = 0;
constexpr std::uint8_t kBoxesInDrop = 2;

// Without the duel's grabs and launches, so that the player's side gets to act.
Bag sparring_partner() {
  Bag partner = enemy_fighter();
  partner.set(Const::PROPERTY_ID_SKILLS, skill_list({"punch", "kick"}));
  return partner;
}

// The opponent is there to be beaten.
void send_tutorial_units(Peer& client, const PT_TASK_INST& /*request*/) {
  Bag enemy = sparring_partner();
  for (const int id : {Const::PROPERTY_ID_HP, Const::PROPERTY_ID_CUR_HP}) enemy.set(id, 250);
  enemy.set(Const::PROPERTY_ID_ATK, 21);
  client.send(raw_body(Protocal::ST_NEWBIE_UNITS, kTwoUnits, own_fighter(), enemy));
}

void send_preview_units(Peer& client, const PT_SPIRIT_SKILL_PREVIEW& request) {
  Bag own = own_fighter();
  own.set(Const::PROPERTY_ID_SKILLS, skill_list({request.skill_id}));
  own.set(Const::PROPERTY_ID_PREVIEW_POS_X, -2.0f);
  Bag target = sparring_partner();
  target.set(Const::PROPERTY_ID_SKILLS, skill_list({}));
  target.set(Const::PROPERTY_ID_PREVIEW_POS_X, 2.0f);
  client.send(raw_body(Protocal::ST_SPIRIT_SKILL_PREVIEW, request.skill_id, kTwoUnits, own, target));
}

// The sample's scripts read this one.
void send_virtual_units(Peer& client, const PT_TRAINING_UNITS& /*request*/) {
  client.send(raw_body(Protocal::ST_TRAINING_UNITS, kTwoUnits, own_fighter(), sparring_partner()));
}

// Drops boxes for a player who has sped the training up, one lot at a time.
class RobotTrainer {
 public:
  void go_to(Peer& client, std::uint8_t pos) {
    pos_ = pos;
    has_boxes_ = false;
    client.send(raw_body(Protocal::ST_ROBOT_TRAINING_UNITS, kTwoUnits, as_robot(sparring_partner(), pos),
                         as_robot(own_fighter(), pos), kNoBoxes));
  }

  void hear_speed(Peer& client, float speed) {
    if (speed <= 0 || std::exchange(has_boxes_, true)) return;
    client.send(body_of(ST_ROBOT_TRAINING_DROP{.list = {{.pos = pos_, .cnt = kBoxesInDrop}}}));
  }

  void pick(Peer& client, std::uint32_t pos) {
    if (pos == pos_ && std::exchange(has_boxes_, false)) client.send(body_of(ST_ROBOT_TRAINING_DROP_PICK{.pos = pos}));
  }

 private:
  std::uint8_t pos_ = 0;
  bool has_boxes_ = false;
};

}  // namespace

void add_practice_answers(DevServer& server) {
  server.on<PT_TASK_INST>(&send_tutorial_units);
  server.on<PT_SPIRIT_SKILL_PREVIEW>(&send_preview_units);
  server.on<PT_TRAINING_UNITS>(&send_virtual_units);

  const auto trainer = std::make_shared<RobotTrainer>();
  server.on<PT_ROBOT_TRAINING_UNITS>([trainer](Peer& client, const auto& ask) { trainer->go_to(client, ask.pos); });
  server.on<PT_ROBOT_TRAINING_ACCEL>(
      [trainer](Peer& client, const auto& now) { trainer->hear_speed(client, now.speed); });
  server.on<PT_ROBOT_TRAINING_DROP_PICK>([trainer](Peer& client, const auto& ask) { trainer->pick(client, ask.pos); });
}

}  // namespace kest::devserver
