/*
 * Registers the network types with the class registry that scripts use. Types are grouped under
 * their base, void standing for none, and the message structs follow last through ProtocalParse.
 */
#include "net/classes.h"

#include "base/describe.h"
#include "net/bf_server.h"
#include "net/client_net.h"
#include "net/mirelnet.h"
#include "net/net_manager.h"
#include "net/net_work_config.h"
#include "net/protocal_parse.h"
#include "net/protocol/message.h"
#include "net/rts_msg.h"
#include "net/scene_msg.h"
#include "net/skill_info.h"
#include "net/transport/rpc_channel_mgr.h"

namespace kest {

void register_net_classes() {
  register_classes<void, Protocal, Ar, Mirelnet, SkillInfo, protocal::IntDegree, protocal::TMsg, ProtocalConst,
                   NetManager, My_NetWorkConfig::thepair, ClientNet::ServerType, ClientNet::ConnectionState,
                   ClientNet::DisconnectSender>();
  register_classes<ICoreSystem, BfServer, ClientNet, RTSMsg, SceneMsg>();
  register_classes<engine::Asset, NetWorkConfig, My_NetWorkConfig>();
  register_class<RpcChannelMgr, engine::Behaviour>();

  // Adds a single operation to a type that was registered in the first group above.
  Class<protocal::TMsg>().operation("to_string", &protocal::TMsg::to_string);
  Class<ProtocalConst> constants;
  // SEND gets its function in ClientNet's constructor, which forwards the message to send_rpc.
  KEST_MEMBERS(constants, SEND, version);
  ProtocalParse::register_messages();
}

}  // namespace kest
