/*
 * Tests the client's networking against a development server that records what each role receives
 * and can push messages or cut a link. Tests log in, send from C++ or from Lua, and let frames run
 * through settle() or wait_until() before they look at the server's records, the notes or the log.
 * Those on BothModes run with messages decoded on the main thread and on the socket thread, and
 * differ in result where a script claims a message. Scripts report through a shared Lua table that
 * notes() empties.
 */
#include "net/client_net.h"

#include <gmock/gmock.h>

#include "base/format.h"
#include "core/objects/data_components.h"
#include "core/objects/obj.h"
#include "core/objects/obj_manager.h"
#include "engine/time.h"
#include "launch/init_conf.h"
#include "net/net_work_config.h"
#include "net/protocol/instance_messages.h"
#include "net/protocol/item_messages.h"
#include "net/protocol/login_messages.h"
#include "net/raw_server.h"
#include "net/skill_info.h"
#include "support/online_test.h"

namespace kest {
namespace {

using namespace devserver;
using namespace protocal;
using namespace std::string_literals;
using Server = ClientNet::ServerType;
using testing::ElementsAre;
using testing::HasSubstr;

class NetClient : public test::OnlineTest {
 protected:
  // Scripts then call note(...), and link events are noted too.
  static void take_notes() {
    lua(R"(
      notes = {}
      function note(...) notes[#notes + 1] = table.concat({...}, " ") end
      Kest.EventMng.add_listener(Kest.OnConnected, function(id) note("up", id) end)
      Kest.EventMng.add_listener(Kest.OnDisconnect, function(id) note("down", id) end))");
  }
  // Those since the last call, once there are that many.
  std::vector<std::string> notes(int count = 0) {
    // Waits for at least that many notes, and with 0 does not wait at all. The table is then
    // swapped for an empty one, so each note is reported once.
    EXPECT_TRUE(wait_until([&] { return lua("return #notes").as<int>() >= count; }));
    return lua("local taken = notes; notes = {}; return taken").as<std::vector<std::string>>();
  }
  static std::string error_of(std::string_view code) {
    try {
      lua(code);
      // Empty text means that the code ran without error, so a test expecting a message fails as
      // it should.
      return {};
    } catch (const ScriptError& error) {
      return error.what();
    }
  }
  std::vector<Protocal> ids_received(Role role) {
    std::vector<Protocal> ids;
    for (const auto& entry : server.received()) {
      // Pings go out by timer, so they would appear at unpredictable places in lists that are
      // compared exactly.
      if (entry.role == role && entry.id != Protocal::PT_PING) ids.push_back(entry.id);
    }
    return ids;
  }
};

// The parameter is the launch setting `net_multi_thread`.
class BothModes : public NetClient, public testing::WithParamInterface<bool> {
 protected:
  // The login happens here, so each test body starts with the game link already up.
  void SetUp() override { log_in(GetParam() ? R"({"net_multi_thread_": true})" : "{}"); }
};

INSTANTIATE_TEST_SUITE_P(Net, BothModes, testing::Bool(),
                         [](const auto& mode) { return mode.param ? "Threaded" : "Plain"; });

TEST_P(BothModes, TheSampleLogsInEntersTheCityAndKeepsPinging) {
  EXPECT_THAT(ids_received(Role::Login), ElementsAre(Protocal::CL_TYPE_LOGIN));
  EXPECT_THAT(ids_received(Role::Game), ElementsAre(Protocal::PT_CERTIFY, Protocal::PT_JOIN));
  EXPECT_EQ(server.received<PT_CERTIFY>(Role::Game).at(0).rid, kPlayerId);
  EXPECT_EQ(ObjManager::Instance()->player_id, kPlayerId);
  // The login link has been given up by the time the game is entered; the game server is then the
  // default target.
  EXPECT_FALSE(ClientNet::is_connected(Server::LoginServer));
  EXPECT_EQ(ClientNet::targetServerType(), Server::GameServer);

  // With scaled time standing still, pings must follow real time. The 100 frames cover 10 seconds,
  // enough for three pings about 3 seconds apart.
  engine::Time::set_scale(0);
  run_frames(100, 0.1);
  settle();
  const auto pings = server.received<PT_PING>(Role::Game);
  ASSERT_GE(pings.size(), 3U);
  // Frames of 0.1 seconds make a gap come out as 3.0 or 3.1, and 3.05 with a tolerance of 0.06
  // admits both.
  for (std::size_t i = 1; i < pings.size(); ++i) EXPECT_NEAR(pings[i].time - pings[i - 1].time, 3.05f, 0.06f);
  // A quick answer is handled in the very frame of its ping.
  EXPECT_GE(ClientNet::Instance()->ping_reply_time_, pings.back().time);
  // Times are in seconds and the ping in milliseconds, so a reply 0.02 seconds after its ping
  // gives 20.
  EXPECT_FLOAT_EQ(ClientNet::get_ping(), (ClientNet::Instance()->ping_reply_time_ - pings.back().time) * 1000);
}

TEST_P(BothModes, AfterAMigrationEachIdTakesItsLinkAndReportsFallBack) {
  take_notes();
  lua("Kest.ClientNet.send_gm_command('migrate', '')");
  ASSERT_THAT(notes(1), ElementsAre("up 3"));
  // Sent after the migration, yet the id decides the link: the quick fight still goes to the game
  // server, the next two to the battlefield server. The registration must arrive there before
  // either.
  PT_INST_QUICK_FIGHT::SEND(1);
  PT_INST_START::SEND(1);
  PT_INST_CTRL_PROP_INT::SEND(1, 7, 1, 50);
  ASSERT_TRUE(wait_until([&] { return ids_received(Role::Battlefield).size() == 3; }));
  EXPECT_THAT(ids_received(Role::Battlefield),
              ElementsAre(Protocal::CF_ASK_BF_REGISTER_DPID, Protocal::PT_INST_START, Protocal::PT_INST_CTRL_PROP_INT));
  const auto registration = server.received<CF_ASK_BF_REGISTER_DPID>(Role::Battlefield).at(0);
  EXPECT_EQ(std::tuple(registration.player_id, registration.bf_token_code, registration.instance_id),
            std::tuple(kPlayerId, kBattlefieldToken, 1U));
  EXPECT_EQ(log.count("[BfServer](ST_MIGRATE_BF_BEGIN)"), 1);
  // The token admits the player to the battlefield and must not appear in the log.
  EXPECT_EQ(log.count(kBattlefieldToken), 0);

  const float connected_at = ClientNet::Instance()->ping_bf_time_;
  // A ping from the server has to move the stored time forward.
  server.push(Role::Battlefield, raw_body(Protocal::ST_BF_PING));
  EXPECT_TRUE(wait_until([&] { return ClientNet::Instance()->ping_bf_time_ > connected_at; }));

  server.cut(Role::Battlefield);
  ASSERT_THAT(notes(1), ElementsAre("down 3"));
  EXPECT_EQ(ClientNet::Instance()->ping_bf_time_, 0);
  // With the battlefield link gone, the report falls back to the game link. The value -1 tells it
  // apart from the 50 sent earlier, which must not be sent again.
  PT_INST_CTRL_PROP_INT::SEND(1, 7, 1, -1);
  settle();
  EXPECT_EQ(server.received<PT_INST_QUICK_FIGHT>(Role::Game).size(), 1U);
  const auto reports = server.received<PT_INST_CTRL_PROP_INT>(Role::Game);
  ASSERT_EQ(reports.size(), 1U);
  EXPECT_EQ(reports[0].val, -1);
}

TEST_P(BothModes, AMessageGoesToTheFirstConsumerThatApplies) {
  take_notes();
  // Several consumers are registered for the same id to show who wins. An id claimed by
  // set_lua_protocal_list goes to lua_msg_handle_ even if it also has a raw handler.
  // ST_DIALOG_CANCEL has a raw, a typed and a script handler; the typed and the script one both
  // run, the raw one does not.
  lua(R"(
    local Net, Id, net = Kest.ClientNet, Kest.Protocal, require "net"
    Net.lua_msg_handle_ = function(id) note("claimed", id, Kest.Mirelnet.read_int()) end
    Net.set_lua_protocal_list(Id.ST_TEST)
    Net.set_lua_protocal_list(Id.ST_ITEM_SORT_OUT)
    for _, id in ipairs { Id.ST_TEST, Id.ST_TEST1, Id.ST_DIALOG_CANCEL, 60001 } do
      Net.register_msg_handle(id, function(read) note("raw", read, Kest.Mirelnet.read_int()) end)
    end
    Net.register_protocal_handle(Id.ST_DIALOG_CANCEL, function(message) note("typed", message.seqid) end)
    net.on(Id.ST_DIALOG_CANCEL, function(message) note("script", message.seqid) end)
    net.on(Id.ST_ITEM_SORT_OUT, function(message) note("script", message.code) end))");
  // The number is the message's content, so a note shows which message it belongs to. Numbers 5
  // and 6 have no consumer and leave no note, but must not keep 7 from arriving.
  int serial = 0;
  for (const Protocal id :
       {Protocal::ST_TEST, Protocal::ST_TEST1, Protocal::ST_DIALOG_CANCEL, Protocal::ST_ITEM_SORT_OUT,
        Protocal::FC_DISCONNECT_DPID, Protocal{60000}, Protocal{60001}}) {
    server.push(Role::Game, raw_body(id, ++serial));
  }
  settle();
  // What the socket thread has decoded can no longer be claimed.
  EXPECT_THAT(notes(), ElementsAre("claimed 28672 1", "raw 28673 2", "typed 3", "script 3",
                                   GetParam() ? "script 4" : "claimed 20998 4", "raw 60001 7"));
  // Here the registration itself is refused, unlike those above.
  EXPECT_THAT(error_of("Kest.ClientNet.register_msg_handle(Kest.Protocal.ST_SET_VALUE, print)"), HasSubstr("already"));
}

TEST_P(BothModes, AHandlersErrorIsLoggedWithTheIdAndCostsOneMessage) {
  take_notes();
  lua(R"(
    require("net").on(Kest.Protocal.ST_CLIENT_GM, function(message)
      note(tonumber(message.command_str) or error("no number"))
    end))");
  // "x" is no number, so the handler raises an error for the second message. The third must still
  // be handled, and the log names both the script's error and the dropped id.
  for (const char* text : {"1", "x", "3"}) server.push(Role::Game, body_of(ST_CLIENT_GM{text}));
  EXPECT_THAT(notes(2), ElementsAre("1", "3"));
  EXPECT_EQ(log.count("no number"), 1);
  EXPECT_EQ(log.take_errors("ST_CLIENT_GM dropped"), 1);
}

TEST_P(BothModes, AMessageIsSentAsItWasAtTheCallAndARecordNotAtAll) {
  // The message is written at the call, so changing the name afterwards must not reach the server,
  // even though nothing has been received yet.
  lua("local name = Kest.PT_CHANGE_PLAYER_NAME('first'); Kest.ProtocalConst.SEND(name); name.name = 'second'");
  settle();
  EXPECT_EQ(server.received<PT_CHANGE_PLAYER_NAME>(Role::Game).at(0).name, "first");
  // ITEM is a record used inside messages and has no id of its own to be sent under, so the call
  // is an error.
  EXPECT_THAT(error_of("Kest.ITEM.SEND(1, 2)"), HasSubstr("[ClientNet] (send_rpc) not support protocal: ITEM"));
}

TEST_F(NetClient, AScriptsMissingTextIsSentEmptyAndAMissingListNotAtAll) {
  log_in();
  lua("Kest.PT_CHANGE_PLAYER_NAME.SEND(nil)");
  // Mode 1 marks this join, so the loop below can tell it from the one made while logging in.
  EXPECT_THAT(error_of("Kest.PT_JOIN.SEND(7, 1, nil)"), HasSubstr("device_data"));
  settle();
  // A missing text goes out as empty text and is logged as two errors, whereas the missing list
  // stops the whole message.
  EXPECT_EQ(server.received<PT_CHANGE_PLAYER_NAME>(Role::Game).at(0).name, "");
  EXPECT_EQ(log.take_errors("protocal: KestProtocal.PT_CHANGE_PLAYER_NAME, field: name value is NULL!"), 1);
  EXPECT_EQ(log.take_errors("[TypeString] (Write) write string null"), 1);
  for (const auto& join : server.received<PT_JOIN>(Role::Game)) EXPECT_NE(join.mode, 1);
}

TEST_F(NetClient, ArchivesEndWithTheirMessage) {
  log_in();
  // The script deliberately keeps both archives beyond their message. Sending by hand needs this
  // order: start the message with its id, write the fields, then send. StartCheck turns on the log
  // lines counted at the end.
  lua(R"(
    local Mirelnet, Id = Kest.Mirelnet, Kest.Protocal
    Kest.ClientNet.register_msg_handle(Id.ST_TEST, function() received = Mirelnet.recv_ar_ end)
    Kest.NetManager.instance:StartCheck()
    Mirelnet.flush_before_send(Id.PT_GET_GAME_NOTICE)
    Mirelnet.write_int(5)
    sent = Mirelnet.send_ar_
    assert(Mirelnet.send_one_ar() >= 0))");
  server.push(Role::Game, raw_body(Protocal::ST_TEST, 1, 2));
  settle();
  EXPECT_EQ(server.received<PT_GET_GAME_NOTICE>(Role::Game).at(0).request_type, 5);
  // Outside a handler there is nothing to read, and after sending there is nothing to write to.
  // The kept archives have to report that they are released and must not give access to old
  // content.
  EXPECT_THAT(error_of("Kest.Mirelnet.read_int()"), HasSubstr("no message is being received"));
  EXPECT_THAT(error_of("Kest.Mirelnet.write_int(1)"), HasSubstr("no message has been started"));
  EXPECT_THAT(error_of("Kest.Mirelnet.send_one_ar()"), HasSubstr("no message has been started"));
  EXPECT_THAT(error_of("received:read_int()"), HasSubstr("released"));
  EXPECT_THAT(error_of("sent:write_int(1)"), HasSubstr("released"));

  lua("Kest.NetManager.instance:StopCheck()");
  EXPECT_EQ(log.count("Protocal: ------------ PT_GET_GAME_NOTICE ------------"), 1);
  EXPECT_EQ(log.count("Protocal: ------------ ST_TEST ------------"), 1);
}

TEST_F(NetClient, TheWaitingIndicatorLastsUntilAnyMessageComes) {
  log_in();
  take_notes();
  // The listener sends a message from within the event, so a change of the indicator could set off
  // another one. One note for each change shows that it does not.
  lua(R"(Kest.EventMng.add_listener(Kest.SetWaitingUI, function(on) note(on); Kest.PT_TRAINING_FIGHT.SEND() end))");
  // The text is too long, so the send throws at the call; the last line checks that nothing of it
  // reached the server.
  EXPECT_THROW(PT_ITEM_USE::SEND(1, 1, std::string(70000, 'x')), ArgumentError);
  PT_MAIL_PICK::SEND(4);
  EXPECT_THAT(notes(), ElementsAre("1"));
  settle();
  // Leaves time for the effects of the send made while the indicator went off; it must not come on
  // again.
  settle();
  EXPECT_THAT(notes(), ElementsAre("0"));
  EXPECT_EQ(server.received<PT_MAIL_PICK>(Role::Game).at(0).id, 4);
  EXPECT_TRUE(server.received<PT_ITEM_USE>(Role::Game).empty());
}

TEST_F(NetClient, PushedValuesKeepTheirKinds) {
  log_in();
  const Handle<Obj> obj = ObjManager::Instance()->create_client_obj(1101, nullptr);
  // Builds a message of six entries, each an index followed by its value. The index decides the
  // type: 1 holds an int, 1008 a byte, 14 a float, and 105 a list that starts with its length and
  // contains one skill. The kinds are mixed on purpose, since an entry read with the wrong width
  // would shift all that follow.
  const auto values_for = [](std::uint64_t id) {
    using Index = std::uint16_t;
    using Byte = std::uint8_t;
    return raw_body(Protocal::ST_SET_VALUE, id, Index{6}, Index{1}, -5, Index{105}, Index{1}, "cut"s, Byte{200},
                    Byte{2}, "f"s, "a"s, Byte{3}, Byte{4}, Index{2000}, 9, Index{1001}, kPlayerId, Index{1008},
                    Byte{255}, Index{14}, 1.5f);
  };
  // The test creates no object with id 404. The message is still decoded in full, which is why the
  // unknown index is logged twice below.
  server.push(Role::Game, values_for(404));
  server.push(Role::Game, values_for(obj->get_server_id()));
  server.push(Role::Game, raw_body(Protocal::ST_PLAYER_CHANGE_SCENE_RESULT, 5, std::uint8_t{0}, kPlayerId));
  settle();
  EXPECT_EQ(log.take_errors("unknown attr data type, index: 2000"), 2);
  EXPECT_EQ(log.take_errors("change scene error code is : 5"), 1);

  const ComponentServerData& data = *obj->data_COM();
  // Index 2000 is unknown and logged, yet its 9 is kept as an int and the entries after it still
  // come out right.
  for (const auto& [index, value] :
       {std::pair<int, Value>{1, -5}, {2000, 9}, {1001, kPlayerId}, {1008, 255}, {14, 1.5f}}) {
    EXPECT_EQ(data.get_property(index), value) << index;
  }
  const SkillInfo skill = data.get_property(105).as<std::vector<SkillInfo>>().at(0);
  // Level 200 would turn negative if the byte were read as signed.
  EXPECT_EQ(std::tie(skill.skillId, skill.lv, skill.slot, skill.formula, skill.append_damage, skill.type, skill.hpp),
            std::tuple("cut"s, 200, 2, "f"s, "a"s, 3, 4));
}

TEST_F(NetClient, ConnectingALiveGameLinkOnlyEndsItAndTheSampleLogsInAgain) {
  log_in();
  take_notes();
  // The address belongs to the battlefield server, so a new connection would show up there. The
  // call must end the live link and open none, as the last line checks.
  ClientNet::connnect_to_Game_server(kHost, server.port(Role::Battlefield));
  run_frames(1);
  EXPECT_THAT(notes(), ElementsAre("down 2"));
  EXPECT_EQ(ClientNet::Instance()->check_ping_timer_, -1);

  // The sample reacts to the lost link by going through the login server again, so both links come
  // up in turn and the panel is opened a second time.
  EXPECT_THAT(notes(2), ElementsAre("up 1", "up 2"));
  EXPECT_TRUE(wait_until([&] { return log.count("ui: opened panel 3") == 2; }));
  EXPECT_TRUE(ids_received(Role::Battlefield).empty());
}

TEST_F(NetClient, TheConfiguredServerIsUsedAndItsRefusalReachesThePlayer) {
  const test::RawServer refusing;
  InitConf::iChangeLogin = false;
  // A short wait for the attempt that is meant to fail; it is raised again before the one that has
  // to succeed.
  ClientNet::POLL_WAIT_TIME = 300;
  start_logging_in(R"({"login_server_type_": 2})");
  auto& addresses = ClientNet::Instance()->network_cfg_->loginserver_ip_port_;
  // Entry 2 is the one chosen by login_server_type_ in the settings above.
  addresses.at(2) = format_text("{0}:{1}", kHost, refusing.port);
  ASSERT_TRUE(wait_until([&] { return log.count("sign-in: The login server cannot be reached.") > 0; }));
  // After the failure no attempt may be left pending.
  EXPECT_EQ(ClientNet::connectingServerType(), Server::None);

  ClientNet::POLL_WAIT_TIME = 20000;
  addresses.at(2) = server.address(Role::Login);
  // Nothing starts the login again here: the sample has to retry by itself and pick up the changed
  // address.
  EXPECT_TRUE(wait_until([&] { return log.count("ui: opened panel 3") > 0; }));
}

}  // namespace
}  // namespace kest
