// The life cycle, the links and the keep-alive. client_net_messages.cpp has the sending and the dispatch.
#include "net/client_net.h"

#include "base/describe.h"
#include "base/text.h"
#include "core/events/event_mng.h"
#include "core/global.h"
#include "core/kest_log.h"
#include "core/timers/timer_mng.h"
#include "engine/console.h"
#include "engine/node.h"
#include "engine/platform/application.h"
#include "engine/time.h"
#include "launch/init_conf.h"
#include "net/net_work_config.h"
#include "net/protocal_parse.h"
#include "net/scene_msg.h"
#include "net/transport/rpc_channel_mgr.h"
#include "resources/resource_loader.h"

namespace kest {
namespace {

using engine::Console;
using engine::Time;
using ServerType = ClientNet::ServerType;

// Reasons for closing a channel.
constexpr std::int32_t kSilently = 0;
constexpr std::int32_t kWithEvent = 1;

constexpr std::int32_t kPingCheckMs = 1000;

// This number also indexes crypt_of_servers_ in do_connect, so a new server kind needs an entry
// there.
std::int32_t channel_of(ServerType server) { return static_cast<std::int32_t>(server); }

bool is_busy(ServerType server) { return ClientNet::is_connected(server) || ClientNet::is_connecting(server); }

// The scripts judge time-outs, so the two check timers do nothing; the scripts do see their serials.
std::int32_t start_check_timer(std::int32_t period_ms) {
  return TimerMng::add_loop(period_ms, period_ms, [](const Value&) { return true; });
}

// Takes the serial by reference and resets it to -1 before deleting the timer, so a second call
// does nothing. A field holding 7 becomes -1, and timer 7 is deleted.
void cancel_timer(std::int32_t& serial) {
  if (serial >= 0) TimerMng::del_timer(std::exchange(serial, -1));
}

}  // namespace

// The channel manager is added to the tick object's node, so that object has to exist before this
// one is built.
ClientNet::ClientNet() : rpc_mng_(Global::g_obj_tick_->node().add<RpcChannelMgr>()) {
  // The instance is looked up at each send and not captured.
  ProtocalConst::SEND = [](const Value& message) { Instance()->send_rpc(message); };
}

// The handler is static and would otherwise outlive this object, keeping hold of what the scripts
// put in it.
ClientNet::~ClientNet() { lua_msg_handle_ = nullptr; }

void ClientNet::Init() {
  const Handle<ClientNet> self = this;
  // Init has to run before a link is opened: these handlers turn what happens on a channel into
  // state changes, events and dispatched messages.
  rpc_mng_->RegCallRpcHandler([self](std::int32_t, const RpcCall& call) { self->on_call_rpc(call); });
  rpc_mng_->RegConnectedHandler([self](std::int32_t id) { self->on_connected(static_cast<ServerType>(id)); });
  rpc_mng_->RegDisconnetHandler(
      [self](std::int32_t id, auto, auto) { self->on_disconnect(static_cast<ServerType>(id)); });
  // A failed send is only logged. Nothing is sent again and the link's state stays as it was.
  rpc_mng_->RegSendFailHandler([](std::int32_t id, std::int32_t sn) {
    KestLog::err_format("[ClientNet](on_send_fail) id: {0}, sn: {1}", id, sn);
  });
  connectionState_ = ConnectionState::Disconnected;
  EventMng::add_listener<OnEntryFail>({this, &ClientNet::on_entry_fail});
}

void ClientNet::Release() {
  if (rpc_mng_) rpc_mng_->DisconnectAll();
  connectionState_ = ConnectionState::Disconnected;
}

// This has to finish before a connection to the configured login server, since
// configured_login_server throws while network_cfg_ is null.
Routine ClientNet::load_net_config() {
  const auto resource = std::make_shared<AssetResource>();
  co_await ResourceLoader::Instance()->load_asset(PATH_NET_WORK_CFG, &type_of<NetWorkConfig>(), resource);
  network_cfg_ = resource->asset_as<NetWorkConfig>();
  // The config is taken out of the resource first, and network_cfg_ holds it from then on.
  resource->destroy();
}

void ClientNet::on_entry_fail() { KestLog::log_format("prompt_on_disconnect====>{0}", DisconnectSender::Client); }

void ClientNet::exit_the_game() { engine::Application::Quit(); }

// --- Links

std::string ClientNet::configured_login_server() const {
  if (!network_cfg_) throw StateError(format_text("{0} has not been loaded", PATH_NET_WORK_CFG));
  // The login server type chosen at launch is the index into the configured list of addresses.
  return checked_at(network_cfg_->loginserver_ip_port_, static_cast<int>(InitConf::login_server_type()));
}

void ClientNet::connect_login_link(std::string_view address) {
  const std::vector<std::string> pieces = split(address, ':');
  // The form is host:port. "host:7000" gives "host" and 7000, while "host" alone is an error. A
  // port that is not a number becomes 0 and is left for the connection to deal with.
  if (pieces.size() < 2) throw FormatError(format_text("the login server's address \"{0}\" has no port", address));
  do_connect(pieces[0], parse_number<std::int32_t>(pieces[1]).value_or(0), ServerType::LoginServer);
}

void ClientNet::connect_to_login_server() {
  // A second call during an attempt, or on a live link, is logged and changes nothing.
  if (is_busy(ServerType::LoginServer)) return KestLog::log("connect_to_login_server Connecting");
  connect_login_link(configured_login_server());
}

void ClientNet::connet_to_LoginServer() {
  if (is_busy(ServerType::LoginServer)) {
    return KestLog::log(format_text("connect_to_login_server Connecting{0}{1}", is_connected(ServerType::LoginServer),
                                    is_connecting(ServerType::LoginServer)));
  }
  if (InitConf::iChangeLogin) KestLog::log("connect_to_login_server is change Login => " + InitConf::LoginServerHot);
  // Only the chosen side is evaluated, so with iChangeLogin set this does not need the network
  // config to be loaded.
  Instance()->connect_login_link(InitConf::iChangeLogin ? InitConf::LoginServerHot
                                                        : Instance()->configured_login_server());
  Console::log("connet_to_LoginServer xxxxxxxxxxxxxxxxxxxxx");
}

void ClientNet::connnect_to_Game_server(const std::string& ip, std::int32_t port) {
  const Handle<ClientNet> net = Instance();
  if (!net) return;
  if (is_connected(ServerType::BfServer)) Console::log("is_connected====>BfServer");
  // The new address is not remembered here, so the caller has to call again once the old link is
  // gone. If that link is still connecting, disconnet returns at once and the attempt goes on.
  if (is_busy(ServerType::GameServer)) {
    KestLog::log("connnect_to_Game_server Connecting");
    return disconnet(ServerType::GameServer);
  }
  if (is_connected(ServerType::LoginServer)) net->rpc_mng_->Disconnect(channel_of(ServerType::LoginServer), kSilently);
  net->do_connect(ip, port, ServerType::GameServer);
}

void ClientNet::connnect_to_bf_server(const std::string& ip, std::int32_t port) {
  if (const Handle<ClientNet> net = Instance()) net->do_connect(ip, port, ServerType::BfServer);
}

void ClientNet::do_connect(const std::string& ip, std::int32_t port, ServerType server) {
  KestLog::log_format("[ClientNet](do_connect) Connecting Server to {0} [{1}:{2}]", server, ip, port);
  connectingServerType_ = server;
  const std::int32_t channel = channel_of(server);
  // The cipher setting is read at each connect, so a change to crypt_of_servers_ counts from the
  // next connection of that server. The state turns to Connecting only after this call has
  // returned.
  rpc_mng_->Connect(channel, ip, port, POLL_WAIT_TIME, checked_at(crypt_of_servers_, channel) > 0);
  connectionState_ = ConnectionState::Connecting;
  Console::log(format_text("do_connect xxxxxxxxxxxxxxxxxxxxx{0} {1}", ip, port));
}

void ClientNet::disconnet(ServerType server) {
  // A link that is still connecting is left alone.
  if (!is_connected(server)) return;
  KestLog::log_warning_format("[ClientNet](do_disconnect) serverType:{0} is_connected ", server);
  Instance()->rpc_mng_->Disconnect(channel_of(server), kWithEvent);
}

void ClientNet::disconnect_all() {
  ClientNet& net = *Instance();
  // The target is tested before the next line resets it; in the other order the pings would go on.
  // They have to be stopped here, as no disconnect event follows to do it.
  if (net.targetServerType_ == ServerType::GameServer) net.stop_ping();
  net.targetServerType_ = ServerType::LoginServer;
  if (net.rpc_mng_) net.rpc_mng_->DisconnectAll();
}

bool ClientNet::is_connected(ServerType server) {
  const Handle<ClientNet> net = Instance();
  // Answers false before the system exists or when its channel manager is gone, so callers need no
  // check of their own.
  return net && net->rpc_mng_ && net->rpc_mng_->IsConnected(channel_of(server));
}

bool ClientNet::is_connecting(ServerType server) {
  const Handle<ClientNet> net = Instance();
  return net && net->rpc_mng_ && net->rpc_mng_->IsConnecting(channel_of(server));
}

void ClientNet::on_connected(ServerType server) {
  KestLog::log_format("[ClientNet](on_connected)server: {0}", connectingServerType_);
  connectionState_ = ConnectionState::Connected;
  // The battlefield link does not become the target. With the game link up, the target stays
  // GameServer, and route sends only the ids in BfServer's sets to the battlefield.
  if (server == ServerType::BfServer) {
    SetBfValue(true);
  } else {
    targetServerType_ = server;
  }
  // This asks about the game link, whichever link has just connected. When the battlefield
  // connects during a live game link, the value goes from BfServer back to GameServer.
  if (isConnected()) connectingServerType_ = ServerType::GameServer;
  if (server == ServerType::GameServer) {
    reconnect_time_ = 0;
    start_ping();
  }
  // Raised last, so listeners see the new target and state. BfServer sends its registration from
  // inside this event.
  EventMng::dispatch<OnConnected>(channel_of(server));
}

void ClientNet::on_disconnect(ServerType server) {
  KestLog::log_format("[ClientNet](on_disconnect)server: {0}", server);
  connectionState_ = ConnectionState::Disconnected;
  // A listener's error must not leave a dead link being pinged.
  engine::guarded([&] { EventMng::dispatch<OnDisconnect>(channel_of(server), true); });
  // The clean-up for each link comes after the event, so listeners still find the ping fields as
  // they were before the loss. The target is left unchanged by this method.
  if (server == ServerType::LoginServer) connectingServerType_ = ServerType::None;
  if (server == ServerType::GameServer) stop_ping();
  if (server == ServerType::BfServer) SetBfValue(false);
}

void ClientNet::SetBfValue(bool connected) {
  ClientNet& net = *Instance();
  net.isBfBool = connected;
  // Starting from now counts the connection itself as a sign of life. With 0, the scripts would
  // measure the silence from the start of the clock.
  net.ping_bf_time_ = connected ? Time::real_now() : 0;
  // The old timer goes first in both cases, so two calls with true leave one timer running. Its
  // period is 3 seconds times 1000, which is 3000 ms.
  cancel_timer(net.check_bf_timer_);
  if (connected) net.check_bf_timer_ = start_check_timer(PING_BF_STEP_TIME * 1000);
}

// --- Keep-alive

void ClientNet::start_ping() {
  // Clears the timers of an earlier connection and sets the last ping time to now, so the first
  // ping goes out a little over 3 seconds after connecting and not at once.
  stop_ping();
  is_start_send_ping_ = true;
  check_ping_timer_ = start_check_timer(kPingCheckMs);
}

void ClientNet::stop_ping() {
  is_start_send_ping_ = false;
  last_ping_time_ = Time::precise_real_now();
  ping_reply_time_ = 0;
  cancel_timer(ping_timer_id_);
  cancel_timer(check_ping_timer_);
}

void ClientNet::Update() {
  // The wait must be exceeded: after a ping at 10.0, a frame at 13.0 still waits and one at 13.02
  // sends.
  if (!is_start_send_ping_ || Time::precise_real_now() - last_ping_time_ <= PING_STEP_TIME) return;
  // Noted before sending, so that an error in send_ping is followed by a full wait and not by
  // another try in the next frame. A long stall leads to one ping, not several.
  last_ping_time_ = Time::precise_real_now();
  SceneMsg::send_ping();
}

void ClientNet::on_ping_reply(float time) {
  Instance()->ping_reply_time_ = Time::real_now();
  // The time must come from the same clock as real_now. A ping stamped 100.00 and answered at
  // 100.08 gives 0.08, which get_ping reports as 80.
  Instance()->ping_use_time_ = Time::real_now() - time;
}

void ClientNet::update_ping_reply_time(float time) {
  if (!Instance()) return;
  KestLog::log_format("[ClientNet](update_ping_reply_time)onResume==0000==>{0}", time);
  // Restarts the count towards the time-out without a reply. The argument is only logged, and the
  // measured ping stays as it was.
  Instance()->ping_reply_time_ = Time::real_now();
}

void ClientNet::describe(Class<ClientNet>& c) {
  using Text = const std::string&;
  KEST_GETTERS(c, targetServerType, connectingServerType, connectionState, isConnected);
  KEST_MEMBERS(c, POLL_WAIT_TIME, PING_STEP_TIME, PING_TIMEOUT_IN_SECONDS, PING_BF_TIMEOUT, PING_BF_STEP_TIME,
               crypt_of_servers_, lua_msg_handle_, PROTOCAL_BF_WAITBACK, PROTOCAL_WAITBACK);
  KEST_OPERATIONS(c, Init, Update, Release, load_net_config, connect_to_login_server, connet_to_LoginServer,
                  connnect_to_Game_server, connnect_to_bf_server, disconnet, disconnect_all, is_connected,
                  is_connecting, SetBfValue, on_ping_reply, update_ping_reply_time, get_ping, SetRevValue);
  KEST_OPERATIONS(c, set_lua_protocal_list, check_is_in_lua_protocal_list, register_protocal_handle, add_handlers,
                  register_msg_handle, unregister_msg_handle, set_rpc_call_handler, handle_message, recv_rpc,
                  getMachineCode, exit_the_game);
  // Scripts have messages of their own, whose ids the client does not know.
  c.operation("register_msg_handle",
              [](std::uint16_t id, NetHandle handle) { register_msg_handle(Protocal{id}, std::move(handle)); });
  c.operation("unregister_msg_handle", [](std::uint16_t id) { unregister_msg_handle(Protocal{id}); });
  c.operation("recv_rpc", [](ClientNet& net, std::uint16_t id) { return net.recv_rpc(Protocal{id}); });
  // Both forms share one name for scripts; the parameter list picks which C++ overload is meant.
  c.operation("send_gm_command", overload<Text, Text>(&ClientNet::send_gm_command));
  c.operation("send_gm_command", overload<Text, std::int8_t, std::int8_t, Text>(&ClientNet::send_gm_command));
  // Scripts call these; they do nothing.
  for (const char* name : {"send_PT_TEST", "send_PT_TEST1", "send_PT_TEST2"}) c.operation(name, [](ClientNet&) {});
}

}  // namespace kest
