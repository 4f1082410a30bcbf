// The real client in the sample's city, with no server: what it sends is dropped, and what it is to receive is handed
// to it. For the benchmarks, fuzzers and soak run, which have no fixture. A process can have one, once.
#pragma once

#include <functional>

#include "app/client.h"
#include "base/scope_exit.h"
#include "core/const.h"
#include "core/objects/obj_manager.h"
#include "core/scene_manager.h"
#include "devserver/dev_server.h"
#include "net/client_net.h"
#include "net/mirelnet.h"
#include "net/protocal_parse.h"
#include "support/confinement.h"
#include "support/temp_folder.h"

namespace kest::test {

class OfflineClient {
 public:
  static constexpr int kFrameRate = 60;

  OfflineClient() : client_({.package = KEST_SAMPLE_PACKAGE, .data = data_folder(), .headless = true, .seed = 1}) {
    run_until([] { return has_entered(Const::LOGIN_SCENE_ID); });
    enter_scene(Const::MAIN_SCENE_ID);
    ObjManager::Instance()->player_id = devserver::kPlayerId;
    ProtocalConst::SEND = [](const Value&) {};
  }

  // For a fuzzer, whose input may name any server. It outlives the statics that its end would need, so it never ends.
  static OfflineClient& lasting() {
    static auto* const client = (forbid_sockets(), new OfflineClient);
    return *client;
  }

  void run_frames(int count, double seconds_each = 1.0 / kFrameRate) {
    for (int i = 0; i < count; ++i) client_.run_frame(seconds_each);
  }

  void enter_scene(int scene_id) {
    SceneManager::Instance()->change_scene(scene_id);
    run_until([=] { return has_entered(scene_id); });
  }

  // A StateError after a minute of game time.
  void run_until(const std::function<bool()>& done) {
    for (int frames = 0; !done(); ++frames) {
      if (frames == 60 * kFrameRate) throw StateError("the client has got stuck");
      run_frames(1);
    }
  }

  // `body` begins with the id.
  static void receive(Bytes body) {
    Mirelnet::begin_recv_msg(std::make_shared<Ar>(Ar::load(std::move(body))));
    const ScopeExit end_of_message([] { Mirelnet::begin_recv_msg(nullptr); });
    ClientNet::handle_message(Mirelnet::read_ushort());
  }

 private:
  // Removed when the process exits, even if the client is never ended.
  static std::string data_folder() {
    static const TempFolder folder;
    return folder.path();
  }

  static bool has_entered(int scene_id) {
    const auto scenes = SceneManager::Instance();
    return scenes && scenes->get_current_scene_id() == scene_id && !scenes->is_changing_scene_;
  }

  Client client_;
};

}  // namespace kest::test
