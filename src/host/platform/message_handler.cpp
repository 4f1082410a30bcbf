#include "host/platform/message_handler.h"

#include "base/describe.h"
#include "core/events/event_mng.h"
#include "core/events/events.h"
#include "engine/console.h"
#include "engine/node.h"
#include "engine/time.h"
#include "host/platform/platform_util.h"
#include "net/client_net.h"

namespace kest {

void MessageHandler::on_create() { node().survives_scene_load = true; }

// Payloads carry tokens and receipts, so only the name is logged.
void MessageHandler::Receive(const std::string& str) {
  const std::string name = str.substr(0, str.find('@'));
  engine::Console::log("Receive===>" + name);
  if (name == "initCallback") return PlatformUtil::SetInitValue();
  if (name == "onResume") {
    engine::Console::log("onResume==switch=>" + name);
    // The pause must not count as the server's silence. During the login the scripts deal with it.
    if (ClientNet::Instance() && ClientNet::connectingServerType() != ClientNet::ServerType::LoginServer) {
      return ClientNet::update_ping_reply_time(engine::Time::real_now());
    }
  } else {
    engine::Console::log("default==switch=>" + name);
  }
  EventMng::dispatch<HandlerMsgCallBack>(str);
}

void MessageHandler::describe(Class<MessageHandler>& c) { KEST_OPERATIONS(c, Receive); }

}  // namespace kest
