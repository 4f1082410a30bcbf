// The pushes that the client reads by hand, into a running client with an open arena. The first byte picks the
// message; the rest is its body. A few frames follow, so that what the message has made is loaded and stepped.
#include <array>

#include "core/instances/running_instance_manager.h"
#include "devserver/fighters.h"
#include "engine/console.h"
#include "net/protocol/instance_messages.h"
#include "support/offline_client.h"

namespace {

using namespace kest;
using namespace kest::devserver;
using test::OfflineClient;

using Host = Const::EINSTANCE;

struct Push {
  Protocal id;
  Host host = Host::BASIC;  // the one that heeds it
};

constexpr std::array<Push, 15> kPushes = {{
    {Protocal::ST_SNAPSHOT},
    {Protocal::ST_ADD_OBJ},
    {Protocal::ST_RM_OBJ},
    {Protocal::ST_SETPOS},
    {Protocal::ST_REPLACE},
    {Protocal::ST_SET_VALUE},
    {Protocal::ST_INSTANCE_CREATE},
    {Protocal::ST_TRAINING_PROPS_UPDATE},
    {Protocal::ST_NEWBIE_UNITS},
    {Protocal::ST_SPIRIT_SKILL_PREVIEW, Host::PREVIEW},
    {Protocal::ST_ROBOT_TRAINING_UNITS, Host::ROBOT},
    {Protocal::ST_ROBOT_TRAINING_UNIT, Host::ROBOT},
    {Protocal::ST_ROBOT_TRAINING_DROP, Host::ROBOT},
    {Protocal::ST_TRAINING_UNITS},
    {Protocal::ST_PLAYER_CHANGE_SCENE_RESULT},
}};

// A plain one has a fighter, so that a second one begins a fight.
void open_arena(Host host) {
  const auto id = static_cast<std::uint64_t>(host);
  const auto instances = RunningInstanceManager::Instance();
  instances->CreateInstance(id, kArenaScene, {});
  instances->ChangeToInstance(id);
  if (host == Host::BASIC) OfflineClient::receive(add_fighter_body({id, kFirstObjId}, own_fighter()));
  OfflineClient::lasting().run_frames(3);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  OfflineClient& running = OfflineClient::lasting();
  const Push push = kPushes.at(data[0] % kPushes.size());
  open_arena(push.host);

  Bytes body = raw_body(push.id);
  body.insert(body.end(), data + 1, data + size);
  engine::guarded([&] { OfflineClient::receive(body); });
  running.run_frames(6);

  RunningInstanceManager::Instance()->DestroyAllBattleInstances();
  ObjManager::Instance()->remove_all_objs();
  running.run_frames(1);
  return 0;
}
