// Every message that has a struct, through the running client's dispatch to its handlers and the sample's scripts.
// The first two bytes pick the message; the rest is its body, with zeros after it so that a short one is whole too.
#include "core/instances/running_instance_manager.h"
#include "devserver/bodies.h"
#include "engine/console.h"
#include "support/offline_client.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kest;
  constexpr std::size_t kPadding = 256;
  test::OfflineClient& client = test::OfflineClient::lasting();
  if (size < 2) return 0;
  const auto types = ProtocalParse::all();
  const std::optional<Protocal> id = types[(data[0] | data[1] << 8) % types.size()].id;
  if (!id) return 0;

  Bytes body = devserver::raw_body(*id);
  body.insert(body.end(), data + 2, data + size);
  body.resize(body.size() + kPadding);
  engine::guarded([&] { test::OfflineClient::receive(body); });
  client.run_frames(1);
  RunningInstanceManager::Instance()->DestroyAllBattleInstances();
  return 0;
}
