/*
 * Runs the RPC channel manager against a raw loopback server, once for each threading mode. The
 * handlers turn what the manager reports into short strings in `events`, which are filled only
 * while frames run, so tests wait by running frames and then compare the whole list. Tests cover
 * framing, the cipher's greeting, queues in both directions, retries, and which errors are
 * reported and how often. A link usually goes through listen, connect, accept and greeting in that
 * order, and with the cipher on it counts as connected only after the last.
 */
#include <gmock/gmock.h>

#include <thread>

#include "base/format.h"
#include "base/hold_point.h"
#include "core/kest_log.h"
#include "devserver/bodies.h"
#include "engine/node.h"
#include "launch/init_conf.h"
#include "net/protocal_parse.h"
#include "net/protocol/login_messages.h"
#include "net/raw_server.h"
#include "net/transport/rpc_channel_mgr.h"
#include "support/engine_test.h"

namespace kest {
namespace {

using namespace protocal;
using namespace std::chrono_literals;
using devserver::body_of;
using devserver::message_in;
using devserver::raw_body;
using testing::ElementsAre;

constexpr std::int32_t kLink = 2;
// In milliseconds, the time that `Connect` may spend trying.
constexpr std::int32_t kLongEnough = 60000;
constexpr auto kPingId = static_cast<std::uint16_t>(Protocal::PT_PING);

// The parameter is the launch setting `net_multi_thread`.
class Transport : public test::EngineTest, public testing::WithParamInterface<bool> {
 protected:
  Transport() {
    // The manager already exists here, since members are made before this body runs, but no link
    // has been opened yet.
    InitConf::inst().net_multi_thread_ = GetParam();
    manager->RegConnectedHandler([this](std::int32_t) { events.emplace_back("connected"); });
    manager->RegDisconnetHandler([this](std::int32_t, ChannelMessage::Type type, std::int32_t code) {
      // Only TERMINATED shows its code, which is the one given to `Disconnect`. Other types are
      // compared by name alone.
      events.push_back(type == ChannelMessage::Type::TERMINATED ? format_text("{0} {1}", type, code) : enum_name(type));
    });
    manager->RegCallRpcHandler([this](std::int32_t, const RpcCall& call) { events.push_back(describe(call)); });
  }

  // ST_CLIENT_GM as its text, anything else as its id and length.
  static std::string describe(const RpcCall& call) {
    if (call.fid != static_cast<std::uint16_t>(Protocal::ST_CLIENT_GM)) {
      // The size includes the two bytes of the id. Messages that come here must carry their
      // archive in both modes.
      return format_text("{0} {1}", protocal_name(call.fid), call.ar->size());
    }
    // The threaded mode hands over a decoded message, the plain one an archive still to be read.
    EXPECT_EQ(call.data.is_nil(), !GetParam());
    return call.ar ? call.ar->read_string() : call.data.as<ST_CLIENT_GM>().command_str;
  }

  // The handlers run inside frames on this thread, so waiting has to run frames too. After 60 s it
  // gives up, and the result is whatever the condition says then.
  bool wait_until(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    for (; !condition() && std::chrono::steady_clock::now() < deadline; run_frames(1)) std::this_thread::sleep_for(1ms);
    return condition();
  }
  // The events since the last call.
  std::vector<std::string> next_events(std::size_t count) {
    // Takes everything that has come, even beyond `count`, so an unexpected extra event fails the
    // caller's comparison. On a timeout the list is simply short.
    wait_until([&] { return events.size() >= count; });
    return std::exchange(events, {});
  }

  // Listens before connecting, so that the first attempt succeeds. `IsConnected` is already true
  // without a greeting, whereas the "connected" event still waits for it if the cipher is on.
  void connect_without_greeting(bool need_crypt = true) {
    server.listen();
    manager->Connect(kLink, "127.0.0.1", server.port, kLongEnough, need_crypt);
    server.accept();
    ASSERT_TRUE(wait_until([&] { return manager->IsConnected(kLink); }));
  }
  void connect() {
    connect_without_greeting();
    server.write(server.greeting(0xC0FFEE));
    ASSERT_THAT(next_events(1), ElementsAre("connected"));
  }

  // In the way that `ClientNet` does in this mode.
  template <class Message>
  std::int32_t send(const Message& message) {
    const auto id = static_cast<std::uint16_t>(devserver::id_of<Message>());
    // In this mode the message is handed over whole and laid out later, so an error in it is
    // logged. In the other it is laid out here, and an error is thrown at the caller.
    if (GetParam()) return RpcChannelMgr::send_rpc(kLink, id, to_value(message));
    Ar ar = Ar::store();
    ar.write_ushort(id);
    write_value(ar, message);
    return RpcChannelMgr::send_ar(kLink, id, std::move(ar));
  }
  Bytes text_frame(const std::string& text) { return server.frame(body_of(ST_CLIENT_GM{text})); }

  test::RawServer server;
  std::vector<std::string> events;
  Handle<RpcChannelMgr> manager = engine::Node::create("net").add<RpcChannelMgr>();
};

INSTANTIATE_TEST_SUITE_P(Net, Transport, testing::Bool(),
                         [](const auto& mode) { return mode.param ? "Threaded" : "Plain"; });

TEST_P(Transport, FramesArriveInOrderHoweverTheStreamIsCut) {
  connect_without_greeting();
  server.write_bytewise(server.greeting(7));
  server.write_bytewise(text_frame("slow"));
  Bytes together;
  // A braced list is evaluated from left to right, which matters here: each frame moves the cipher
  // on, so they have to be made in the order in which they are sent.
  for (const Bytes& frame :
       {text_frame("a"), server.frame({}), text_frame("b"),
        server.frame(raw_body(Protocal::ST_SNAPSHOT, std::vector<std::int32_t>(50000, 9))), text_frame("after")}) {
    together.insert(together.end(), frame.begin(), frame.end());
  }
  server.write(together);
  // The empty frame gives no event. The snapshot has 2 bytes of id, 2 of count and 50000 * 4 of
  // numbers, 200004 in all.
  EXPECT_THAT(next_events(6), ElementsAre("connected", "slow", "a", "b", "ST_SNAPSHOT 200004", "after"));
}

// The key stream of the seed 0x12345678 is from `openssl enc -chacha20`.
TEST_P(Transport, ASendBeforeTheGreetingWaitsAndLeavesAsTheseBytes) {
  connect_without_greeting();
  // The link's first send, so its number is 0, although nothing can leave yet.
  EXPECT_EQ(send(PT_PING{12.5f}), 0);
  run_frames(5);
  // The seed is in the last four bytes of the greeting, low byte first. The eight before it do not
  // matter.
  server.write(Bytes{9, 9, 9, 9, 8, 8, 8, 8, 0x78, 0x56, 0x34, 0x12});

  // The length 14 stands here twice and counts its own 8 bytes, the 2 of the id and the 4 of the
  // float, 12.5 being 0x41480000. The cipher covers the lengths as well.
  const Bytes plain = {14, 0, 0, 0, 14, 0, 0, 0, 0x16, 0x20, 0x00, 0x00, 0x48, 0x41};
  const Bytes key_stream = {0xc9, 0xd1, 0x1d, 0x13, 0x00, 0x1b, 0x7e, 0x7f, 0x8e, 0xbf, 0xe0, 0xf7, 0xc5, 0x6d};
  Bytes sent(plain.size());
  server.read(sent);
  // XOR undoes itself, so the known key stream gives the plain bytes back.
  for (std::size_t i = 0; i < sent.size(); ++i) sent[i] ^= key_stream[i];
  EXPECT_EQ(sent, plain);
}

TEST_P(Transport, AThousandSendsReachASlowReaderInOrder) {
  connect();
  // Far more than the sockets hold, so most of it waits in the queue.
  const std::string padding(10000, 'x');
  // About 10 MB, none of which the server reads until later. The numbers returned count up from 0,
  // so a refused send would show at once.
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(send(PT_CHANGE_PLAYER_NAME{padding + std::to_string(i)}), i);
  std::this_thread::sleep_for(50ms);
  for (int i = 0; i < 1000; ++i) {
    // Compared inside ASSERT_TRUE so that a failure prints its index and not 10000 characters.
    ASSERT_TRUE(message_in<PT_CHANGE_PLAYER_NAME>(server.read_body()).name == padding + std::to_string(i)) << i;
  }
}

TEST_P(Transport, AFloodWaitsInTheSocketUntilItIsDispatched) {
  connect();
  // Two floods, each held back by another limit. 2500 short messages meet a limit on their number,
  // 1024. Forty messages could not reach that, so that at most 14 of them are queued must come
  // from their size.
  for (const auto& [messages, length, most_queued] : {std::tuple(2500, 0, 1024), {40, 20000, 14}}) {
    Bytes flood;
    std::vector<std::string> texts;
    for (int i = 0; i < messages; ++i) {
      const Bytes frame = text_frame(texts.emplace_back(std::string(length, 'x') + std::to_string(i)));
      flood.insert(flood.end(), frame.begin(), frame.end());
    }
    // Written from a thread of its own, because the write blocks once the client stops reading.
    // The events are drained before the jthread is joined at the end of the round, and that lets
    // the write finish.
    const std::jthread sender([&] { server.write(flood); });
    std::this_thread::sleep_for(300ms);
    // One frame dispatches what has been queued by now, so the number of events shows how far the
    // client read ahead.
    run_frames(1);
    EXPECT_LE(std::ssize(events), most_queued);
    EXPECT_TRUE(next_events(texts.size()) == texts);
  }

  // The link is closed while it is paused.
  server.write(server.frame(Bytes(300000, 0xFF)));
  std::this_thread::sleep_for(50ms);
  manager->Disconnect(kLink, 5);
  EXPECT_THAT(next_events(1), ElementsAre("TERMINATED 5"));
  EXPECT_TRUE(server.client_has_closed());
}

TEST_P(Transport, WithoutTheCipherThereIsNoGreetingAndLengthsAreChecked) {
  connect_without_greeting(false);
  server.write(Bytes{3, 0, 0, 0, 3, 0, 0, 0});                           // carries nothing
  // The length 10 is 8 bytes of header and 2 of body, here just an id.
  server.write(Bytes{10, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 70, 0});       // the second length is not looked at
  server.write(server.frame(Bytes(kMaxPacketLen - HEADER_SIZE, 0xFF)));  // the longest
  server.write(Bytes{0xF7, 0xFF, 0x09, 0, 0xF7, 0xFF, 0x09, 0});         // one byte longer
  // The longest packet is 655350 bytes, which leaves 655342 after the header, and its unknown id
  // is shown as a number. One byte more ends the link.
  EXPECT_THAT(next_events(4), ElementsAre("connected", "ST_BF_PING 2", "65535 655342", "ERR_SOCKET_CLOSED"));
  EXPECT_EQ(log.take_errors("invalid packet length 655351"), 1);
  EXPECT_TRUE(server.client_has_closed());
}

TEST_P(Transport, ABadMessageInEitherDirectionCostsOnlyItself) {
  connect();
  // One byte is too short for an id. The frame after it announces a text of 500 bytes and brings
  // none. Both are dropped and the link stays up.
  server.write(server.frame({1}));
  server.write(server.frame(raw_body(Protocal::ST_CLIENT_GM, std::uint16_t{500})));
  server.write(text_frame("next"));
  EXPECT_THAT(next_events(1), ElementsAre("next"));
  // Both errors contain "read past the end", so the one with the message's name is taken first and
  // leaves one for the line below.
  EXPECT_EQ(log.take_errors("ST_CLIENT_GM dropped: read past the end"), 1);
  EXPECT_EQ(log.take_errors("read past the end"), 1);

  // Each text fits its 16-bit length, but eleven of them make 660000 bytes, more than a packet may
  // have.
  send(PT_JOIN{.device_data = std::vector<DEVICE_DATA>(11, {"key", std::string(60000, 'x')})});
  // Only in the threaded mode, since in the other `send` itself would throw for this text.
  if (GetParam()) send(PT_CHANGE_PLAYER_NAME{std::string(65536, 'x')});
  send(PT_PING{3});
  EXPECT_EQ(message_in<PT_PING>(server.read_body()).time, 3);
  run_frames(1);
  EXPECT_EQ(log.take_errors("PT_JOIN dropped: this frame is too long"), 1);
  EXPECT_EQ(log.take_errors("PT_CHANGE_PLAYER_NAME dropped"), GetParam() ? 1 : 0);
}

TEST_P(Transport, ARefusedPortIsTriedUntilTheBudgetEnds) {
  const auto start = std::chrono::steady_clock::now();
  manager->Connect(kLink, "127.0.0.1", server.port, 400, true);
  EXPECT_THAT(next_events(1), ElementsAre("ERR_SOCKET_CONNECT_FAIL"));
  // A closed loopback port refuses at once, so the time that has passed shows that the attempts
  // went on until the budget was spent.
  EXPECT_GE(std::chrono::steady_clock::now() - start, 400ms);

  manager->Connect(kLink, "127.0.0.1", server.port, kLongEnough, false);
  // Gives the first attempts time to be refused before the port opens.
  std::this_thread::sleep_for(120ms);
  server.listen();
  EXPECT_THAT(next_events(1), ElementsAre("connected"));
}

TEST_P(Transport, WithNoBudgetTheCallItselfTriesOnce) {
  manager->Connect(kLink, "127.0.0.1", server.port, 0, true);
  run_frames(1);
  EXPECT_THAT(std::exchange(events, {}), ElementsAre("ERR_SOCKET_CONNECT_FAIL"));
  server.listen();
  manager->Reconnect(kLink, 0);
  // True without a frame in between, so the attempt was made within the call.
  EXPECT_TRUE(manager->IsConnected(kLink));
  // Having read the greeting, the socket thread has left this link's start behind, where it could otherwise still be
  // caught by the hold below.
  server.accept();
  server.write(server.greeting(7));
  ASSERT_THAT(next_events(1), ElementsAre("connected"));

  // Without the cipher the link is ready as soon as it is made, and the next frame hears so, however long the socket
  // thread then takes.
  const Hold late("connected");
  // Needs no `accept`, as the system completes the connection while it waits in the listener's
  // queue. The link that this one replaces ends without an event.
  manager->Connect(kLink, "127.0.0.1", server.port, 0, false);
  run_frames(1);
  EXPECT_THAT(events, ElementsAre("connected"));
}

// The connect goes on, and the server sees it, but what it makes is closed unheard.
TEST_P(Transport, ADisconnectDuringAConnectLetsItEndUnheard) {
  manager->Connect(kLink, "127.0.0.1", server.port, kLongEnough, false);
  Channel& channel = *manager->GetChannel(kLink);
  manager->Disconnect(kLink, 5);
  // An error that comes in after the disconnect must stay unheard as well.
  channel.OnConnectErr(ChannelMessage::Type::ERR_SOCKET_CONNECT_FAIL, 0, {});
  server.listen();
  server.accept();
  EXPECT_TRUE(server.client_has_closed());
  run_frames(1);
  EXPECT_THAT(events, ElementsAre());
}

TEST_P(Transport, EachEndOfALinkIsReportedOnceAndReconnectingWorks) {
  KestLog::init();
  connect();
  // A reset is reported as ERR_SOCKET, while the orderly close further down gives
  // ERR_SOCKET_CLOSED.
  server.reset();
  EXPECT_THAT(next_events(1), ElementsAre("ERR_SOCKET"));
  EXPECT_FALSE(manager->IsConnected(kLink));
  // Sending on a dead link is logged but gives no new event.
  send(PT_PING{});
  EXPECT_EQ(log.count("the channel[2] not connect!"), 1);

  connect();
  // What arrived before the server closed is still dispatched, and before the end is reported.
  // After the client's own `Disconnect` below, a message under way is dropped.
  server.write(text_frame("last words"));
  server.close();
  EXPECT_THAT(next_events(2), ElementsAre("last words", "ERR_SOCKET_CLOSED"));

  connect();
  server.write(text_frame("too late"));
  manager->Disconnect(kLink, 5);
  EXPECT_THAT(next_events(1), ElementsAre("TERMINATED 5"));
  EXPECT_TRUE(server.client_has_closed());

  connect_without_greeting();
  // Only 5 of the greeting's 12 bytes, so the link ends without having been reported as connected.
  server.write(Bytes(5));
  server.close();
  EXPECT_THAT(next_events(1), ElementsAre("ERR_SOCKET_CLOSED"));
}

// Each error that is reported reaches the disconnect handler on its own.
TEST_P(Transport, AnErrorIsReportedAgainOnlyOnceAnotherReportHasComeBetween) {
  using enum ChannelMessage::Type;
  manager->RegSendFailHandler([this](std::int32_t, std::int32_t sn) { events.push_back(format_text("sn {0}", sn)); });
  connect();
  Channel& channel = *manager->GetChannel(kLink);
  // The first error is heard and the one right after it is not. The failed send goes to its own
  // handler, with the code as its number, and clears the way for the next ERR_SOCKET_CLOSED. The
  // invalid id is only logged, but it too lets ERR_CONN_UNKNOW through. The last ERR_SOCKET
  // follows an error and stays unheard, which makes four events.
  channel.OnConnectErr(ERR_SOCKET, 104, "reset");
  channel.OnConnectErr(ERR_SOCKET_CLOSED, 0, {});
  channel.OnConnectErr(WARN_RPC_SEND_FAIL, 7, {});
  channel.OnConnectErr(ERR_SOCKET_CLOSED, 0, {});
  channel.OnConnectErr(WARN_RPC_INVALID_FID, 0, "odd body");
  channel.OnConnectErr(ERR_CONN_UNKNOW, 0, {});
  channel.OnConnectErr(ERR_SOCKET, 104, "reset");
  EXPECT_THAT(next_events(4), ElementsAre("ERR_SOCKET", "sn 7", "ERR_SOCKET_CLOSED", "ERR_CONN_UNKNOW"));
  EXPECT_EQ(log.take_errors("rpc channel 2 send failed: WARN_RPC_SEND_FAIL"), 1);
  EXPECT_EQ(log.take_errors("rpc channel 2 exception occured: odd body"), 1);

  // The last report was an error, so the end of the socket is not reported, until the channel connects again.
  server.close();
  ASSERT_TRUE(wait_until([&] { return !manager->IsConnected(kLink); }));
  run_frames(1);
  EXPECT_THAT(events, ElementsAre());
  // Goes back to the same host and port, with the cipher still on, so a new greeting is needed.
  manager->Reconnect(kLink, kLongEnough);
  server.accept();
  server.write(server.greeting(3));
  EXPECT_THAT(next_events(1), ElementsAre("connected"));
  server.close();
  EXPECT_THAT(next_events(1), ElementsAre("ERR_SOCKET_CLOSED"));
}

TEST_P(Transport, ClosingAtAnyMomentOfAConnectReportsNothing) {
  server.listen();
  for (int i = 0; i < 100; ++i) {
    manager->Connect(kLink, "127.0.0.1", server.port, kLongEnough, false);
    // Waits from 0 to 990 microseconds in steps of 10, so that the close falls at different stages
    // of the connect.
    std::this_thread::sleep_for(i * 10us);
    manager->Disconnect(kLink, 0);
  }
  // A second server, because the first still has abandoned connections in its queue, and `accept`
  // would return one of those.
  test::RawServer other;
  other.listen();
  manager->Connect(kLink, "127.0.0.1", other.port, kLongEnough, false);
  other.accept();
  other.close();
  EXPECT_THAT(next_events(2), ElementsAre("connected", "ERR_SOCKET_CLOSED"));
}

TEST_P(Transport, ExitDuringAReadAndAConnectClosesTheLinks) {
  connect();
  // Does not listen, so link 3 is still trying when the manager goes. The frame on the other link
  // lacks its last three bytes, which leaves its read unfinished.
  const test::RawServer refusing;
  manager->Connect(3, "127.0.0.1", refusing.port, kLongEnough, true);
  const Bytes frame = text_frame("cut short");
  server.write(ByteView(frame).first(frame.size() - 3));
  manager->node().destroy();
  run_frames(2);
  EXPECT_TRUE(server.client_has_closed());
  EXPECT_TRUE(events.empty());
  // With the manager gone, a send gives -1 and logs an error instead of throwing.
  EXPECT_EQ(send(PT_PING{}), -1);
  EXPECT_EQ(log.take_errors("RpcChannelMgr"), 1);
}

TEST_P(Transport, BadArgumentsAndEmptySlotsAreRefused) {
  const auto error_of_connect = [&](std::int32_t id, const std::string& host, std::int32_t port) -> std::string {
    try {
      manager->Connect(id, host, port, kLongEnough, true);
      return {};
    } catch (const ArgumentError& error) {
      return error.what();
    }
  };
  EXPECT_EQ(error_of_connect(5, "127.0.0.1", 1), "not supported rpc channel id:5");
  EXPECT_EQ(error_of_connect(1, "", 1), "invalid host:");
  EXPECT_EQ(error_of_connect(1, "127.0.0.1", 0), "invalid port:0");
  EXPECT_EQ(error_of_connect(1, "127.0.0.1", 65536), "invalid port:65536");

  EXPECT_EQ(RpcChannelMgr::send_ar(kLink, kPingId, Ar::store()), -1);
  // 8214 is 0x2016, the id of PT_PING. The failed calls above have left this slot empty.
  EXPECT_EQ(log.take_errors("channel not find! 2 8214"), 1);
  connect();
  // The first send on a fresh manager gives 0 elsewhere in these tests. Here a refused one came
  // before it, and this gives 1.
  EXPECT_EQ(send(PT_PING{}), 1);
}

}  // namespace
}  // namespace kest
