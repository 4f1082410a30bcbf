// The core system through which the client talks to the login, game and battlefield servers. It opens and closes the
// links, routes what is sent, pings the game server, and hands each received message to its consumer. Logging in,
// queueing and reconnecting are the scripts' work, built on `OnConnected` and `OnDisconnect`. Main thread only.
#pragma once

#include <array>
#include <map>
#include <set>

#include "base/delegate.h"
#include "base/fields.h"
#include "core/systems/core_system.h"
#include "engine/routine.h"
#include "net/protocol/protocal.h"

namespace kest {

class NetWorkConfig;
class RpcChannelMgr;
struct RpcCall;

// An object that names its typed handlers for `ClientNet::add_handlers`.
class IProtocalHandlers {
 public:
  // Each handler takes its message struct: {Protocal::ST_PING, Delegate(this, &Clock::on_ping)}.
  using Handlers = std::vector<std::pair<Protocal, AnyDelegate>>;

  virtual ~IProtocalHandlers() = default;
  virtual Handlers protocal_handlers() = 0;
};

class ClientNet final : public TCoreSystem<ClientNet>, public IInitializable, public IUpdateable {
 public:
  // Also the channel's id.
  KEST_MEMBER_ENUM(ServerType, std::int32_t, None, LoginServer, GameServer, BfServer);
  KEST_MEMBER_ENUM(ConnectionState, std::int32_t, Disconnected, Connecting, Connected);
  KEST_MEMBER_ENUM(DisconnectSender, std::int32_t, Client, Server);

  // Takes the decoded message.
  using ProtocalHandler = AnyDelegate;
  // These two may take the id, and read the body through `Mirelnet`.
  using NetHandle = AnyDelegate;
  using LuaNetHandle = AnyDelegate;

  static constexpr const char* PATH_NET_WORK_CFG = "Assets/Config/NetWorkConfig.asset";
  // Milliseconds for resolving a name, and again for connecting.
  static inline std::int32_t POLL_WAIT_TIME = 20000;
  // Seconds. The two time-outs are the scripts' to act on.
  static constexpr std::int32_t PING_STEP_TIME = 3;
  static constexpr std::int32_t PING_TIMEOUT_IN_SECONDS = 15;
  static constexpr std::int32_t PING_BF_TIMEOUT = 9;
  static constexpr std::int32_t PING_BF_STEP_TIME = 3;

  // By server kind: above 0 the link has the greeting and the cipher.
  static inline std::array<std::int32_t, 4> crypt_of_servers_ = {1, 1, 1, 1};
  // The ids whose arrival refreshes `ping_bf_time_`.
  static std::map<Protocal, std::int32_t> PROTOCAL_BF_WAITBACK;
  // The requests that turn the waiting indicator on.
  static std::map<Protocal, std::int32_t> PROTOCAL_WAITBACK;
  // The scripts' reader of the ids that they have claimed.
  static inline LuaNetHandle lua_msg_handle_;

  std::shared_ptr<NetWorkConfig> network_cfg_;
  // Timer serials; -1 is none.
  std::int32_t ping_timer_id_ = -1;
  std::int32_t check_ping_timer_ = -1;
  std::int32_t check_bf_timer_ = -1;
  // Seconds of real time.
  float ping_reply_time_ = 0;
  float ping_use_time_ = 0;
  float reconnect_time_ = 0;
  float ping_bf_time_ = 0;  // 0 while the battlefield link is down
  KEST_FIELDS(network_cfg_, ping_timer_id_, check_ping_timer_, check_bf_timer_, ping_reply_time_, ping_use_time_,
              reconnect_time_, ping_bf_time_);

  ClientNet();
  ~ClientNet() override;

  void Init() override;
  void Release() override;
  void Update() override;
  Routine load_net_config();

  // --- Links

  void connect_to_login_server();
  // The same, but to `InitConf::LoginServerHot` if the updater has set one.
  static void connet_to_LoginServer();
  // Closes the login link silently. On a live game link it only disconnects.
  static void connnect_to_Game_server(const std::string& ip, std::int32_t port);
  static void connnect_to_bf_server(const std::string& ip, std::int32_t port);
  // `OnDisconnect` follows, if that link was connected.
  static void disconnet(ServerType server);
  // Raises no event.
  static void disconnect_all();

  static bool is_connected(ServerType server);
  static bool is_connecting(ServerType server);
  static bool isConnected() { return is_connected(ServerType::GameServer); }
  // Where ordinary requests go: the login or game server that connected last.
  static ServerType targetServerType() { return Instance()->targetServerType_; }
  static ServerType connectingServerType() { return Instance()->connectingServerType_; }
  // The last change of any link.
  static ConnectionState connectionState() { return Instance()->connectionState_; }
  static void SetBfValue(bool connected);

  // --- Keep-alive

  // The scripts call it with the time that ST_PING echoes.
  static void on_ping_reply(float time);
  static void update_ping_reply_time(float time);
  // Milliseconds.
  static float get_ping() { return Instance()->ping_use_time_ * 1000; }

  // --- Sending

  // The server that a message with this id goes to now.
  static ServerType route(Protocal id);
  // Dropped unless the game server is connected.
  static void send_gm_command(const std::string& func, const std::string& args) { send_gm_command(func, 0, 0, args); }
  static void send_gm_command(const std::string& func, std::int8_t where, std::int8_t argstype,
                              const std::string& args);
  // Turns the waiting indicator on; the next message of any kind turns it off.
  static void SetRevValue();

  // --- Receiving. A message goes to the first that applies: the scripts' raw handler, if they have claimed its id;
  // its typed handler and then the scripts', if its id has a struct; its raw reader.

  static void set_lua_protocal_list(std::int32_t packet_type) { Instance()->lua_protocal_list_.insert(packet_type); }
  static bool check_is_in_lua_protocal_list(std::int32_t packet_type) {
    return Instance()->lua_protocal_list_.contains(packet_type);
  }
  // A second consumer of one kind for one id is an ArgumentError.
  static void register_protocal_handle(Protocal imsg, ProtocalHandler handle);
  static void add_handlers(Object& instance);
  static void register_msg_handle(Protocal imsg, NetHandle handle);
  static void unregister_msg_handle(Protocal imsg) { Instance()->message_func_map_.erase(imsg); }
  void set_rpc_call_handler(Delegate<void(Protocal id, Value message)> handler) { on_rpc_call_ = std::move(handler); }

  // Dispatches the message whose body is next in the receive archive.
  static void handle_message(std::uint16_t packet);
  // Decodes that body and passes it on; false, with nothing read, if the id has no struct.
  bool recv_rpc(Protocal protocal);

  static std::string getMachineCode() { return "MachineCode"; }
  void exit_the_game();

  static void describe(Class<ClientNet>& c);

 private:
  std::string configured_login_server() const;
  void connect_login_link(std::string_view address);
  void do_connect(const std::string& ip, std::int32_t port, ServerType server);
  void on_connected(ServerType server);
  void on_disconnect(ServerType server);
  void on_entry_fail();
  void start_ping();
  void stop_ping();

  void send_rpc(const Value& message);
  void on_call_rpc(const RpcCall& call);
  void handle_data(Protocal protocal, const Value& message);

  Handle<RpcChannelMgr> rpc_mng_;
  ServerType targetServerType_ = ServerType::LoginServer;
  ServerType connectingServerType_ = ServerType::None;
  ConnectionState connectionState_ = ConnectionState::Disconnected;
  bool isBfBool = false;   // the battlefield link is up
  bool isRevBool = false;  // the waiting indicator is on
  bool is_start_send_ping_ = false;
  double last_ping_time_ = 0;

  std::set<std::int32_t> lua_protocal_list_;
  std::map<Protocal, ProtocalHandler> protocal_handlers_;
  std::map<Protocal, NetHandle> message_func_map_;
  Delegate<void(Protocal, Value)> on_rpc_call_;
};

}  // namespace kest
