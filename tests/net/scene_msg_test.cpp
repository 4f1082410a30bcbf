/*
 * Pushes instance, object and snapshot messages from the development server to a logged-in client
 * and checks the scene that results. A test opens an arena first, pushes bodies built by hand or
 * by helpers, runs frames until they have taken effect, and then looks at the object manager, the
 * instance manager, the scripts or the error log. Some bodies are misread, cut short, randomly
 * damaged or full of extreme numbers, and the client must outlast them. The last test goes the
 * other way and looks at the bytes that scripts send.
 */
#include <gmock/gmock.h>

#include <random>

#include "core/const.h"
#include "core/instances/running_instance_manager.h"
#include "core/objects/obj_manager.h"
#include "devserver/fighters.h"
#include "net/protocol/instance_messages.h"
#include "support/engine_test.h"
#include "support/online_test.h"

namespace kest::test {
namespace {

using namespace devserver;

constexpr std::uint64_t kInstance = 8;
constexpr std::uint64_t kId = kFirstObjId;

class ScenePushes : public OnlineTest {
 protected:
  void SetUp() override { log_in(); }

  void push(const Bytes& body) {
    server.push(Role::Game, body);
    settle();
  }
  // Returns once the new instance is the current one, as the pushes that follow rely on it. The
  // ASSERT leaves only this helper, not the test that calls it.
  void open_arena(std::uint64_t id = kInstance) {
    push(body_of(protocal::ST_INSTANCE_CREATE{.instance_id = id, .scene_id = kArenaScene}));
    ASSERT_TRUE(run_until([&] { return instances().GetCurrentInstance() == instances().GetInstance(id); }));
  }
  static RunningInstanceManager& instances() { return *RunningInstanceManager::Instance(); }
  static Handle<Obj> obj(std::uint64_t id = kId) { return ObjManager::Instance()->get_obj(id); }
  // The second number is the z coordinate, so an object moved by this stands at (x, 0, 2).
  static Bytes set_pos(float x, std::uint64_t id = kId) { return raw_body(Protocal::ST_SETPOS, id, x, 2.0f); }
};

TEST_F(ScenePushes, FightersArriveInTheirInstancesSlotAndAreMovedButNotRemoved) {
  open_arena(9);
  open_arena();
  EXPECT_NE(instances().GetInstance(9), nullptr);
  // The first entry moves an object that does not exist yet and leaves no trace. The removal comes
  // after the add, yet the fighter must still be there below.
  push(snapshot_body({set_pos(7), add_fighter_body({kInstance, kId, -3, 1, 90}, own_fighter()),
                      raw_body(Protocal::ST_REPLACE, 1, 2.0f, 3.0f), raw_body(Protocal::ST_RM_OBJ, kId)}));
  ASSERT_TRUE(run_until([] { return obj()->is_model_load_succ(); }));
  // Fighters are added relative to their instance's slot: this arena, opened second, lies at x =
  // 500, and 500 - 3 = 497. ST_SETPOS below takes scene coordinates instead, so 503 stays 503.
  EXPECT_TRUE(near(obj()->get_postion(), {497, 0, 1}));
  EXPECT_EQ(obj()->obj_com()->camp, static_cast<int>(Const::ECamp::OWN));

  // Lifted to a height of 4 first, so that the 0 below shows that the push sets the height as
  // well. The angle is not in the message and stays 90.
  obj()->set_position(497, 4, 1);
  push(set_pos(503));
  EXPECT_TRUE(near(obj()->get_postion(), {503, 0, 2}));
  EXPECT_EQ(obj()->get_angle(), 90);
}

TEST_F(ScenePushes, ASnapshotSkipsAMisreadEntryAndEndsAtAnImpossibleSize) {
  open_arena();
  push(add_fighter_body({kInstance, kId}, own_fighter()));
  ASSERT_TRUE(run_until([] { return obj()->is_model_load_succ(); }));

  // Two entries whose sizes count themselves: 4 for the size, 1 for the type, 8 for the id and 4
  // for each of two floats make 21. Together they fill 42 bytes, so a first size of 43 is one too
  // many.
  const auto sized = [](std::int32_t size) {
    constexpr auto kSetPos = static_cast<std::uint8_t>(Protocal::ST_SETPOS);
    return raw_body(Protocal::ST_SNAPSHOT, std::uint16_t{2}, size, kSetPos, kId, 8.0f, 2.0f, 21, kSetPos, kId, 9.0f,
                    2.0f);
  };
  // The cases run in order on one fighter, so x carries over. A misread entry costs one error and
  // the next is still applied, as its size tells where that one starts. An impossible size ends
  // the snapshot, so x keeps the 4 of the case before, and neither the 8 nor the 9 of `sized`
  // shows up.
  const struct {
    const char* name;
    Bytes body;
    int errors;
    float x;
  } cases[] = {
      {"padded", snapshot_body({raw_body(Protocal::ST_RM_OBJ, kId, 0), set_pos(1)}), 1, 1},
      {"overread", snapshot_body({raw_body(Protocal::ST_RM_OBJ, 0), set_pos(2)}), 1, 2},
      {"unknown and empty", snapshot_body({raw_body(Protocal{255}), set_pos(3)}), 0, 3},
      {"no record", snapshot_body({raw_body(Protocal::ST_ADD_OBJ, 2, kId), set_pos(4)}), 1, 4},
      {"size 4", sized(4), 1, 4},
      {"negative size", sized(-21), 1, 4},
      {"one byte too long", sized(43), 1, 4},
      {"largest size", sized(0x7fffffff), 1, 4},
      {"right size", sized(21), 0, 9},
  };
  for (const auto& [name, body, errors, x] : cases) {
    push(body);
    EXPECT_EQ(log.take_errors("read packet Error: ST_"), errors) << name;
    EXPECT_EQ(obj()->get_postion().x, x) << name;
  }
}

TEST_F(ScenePushes, ADuplicateUnknownOrTruncatedObjectIsRefused) {
  open_arena();
  const Bytes good = add_fighter_body({kInstance, kId}, own_fighter());
  push(good);
  // Kept to show at the end that the duplicate did not replace the fighter that was there.
  const Handle<Obj> first = obj();
  Bag stranger = enemy_fighter();
  stranger.set(Const::PROPERTY_ID_UNITNO, "nobody");

  // In turn the same id again, a new id with a unit that no table knows, and a body that lacks its
  // last three bytes. Each costs one error and adds no object.
  for (const Bytes& body :
       {good, add_fighter_body({kInstance, kId + 1}, stranger), Bytes(good.begin(), good.end() - 3)}) {
    push(body);
    run_frames(3);
    EXPECT_EQ(log.take_errors(""), 1);
    EXPECT_EQ(ObjManager::Instance()->get_obj_map().size(), 2u);  // with the arena
  }
  EXPECT_TRUE(first && first == obj());
}

// Whatever such a fight looks like, the sanitizers must find nothing in it.
TEST_F(ScenePushes, WildNumbersFromTheServerCrashNothing) {
  using Real = std::numeric_limits<float>;
  using Whole = std::numeric_limits<std::int32_t>;
  // Overwrites the float and int properties by their declared type and leaves the others alone, so
  // the unit's name still finds its data.
  const auto wild_bag = [](Bag bag, float real, std::int32_t whole) {
    for (auto& [id, value] : bag) {
      const std::string& type = Const::PROPERTY_DATA_TYPE.at(id);
      if (type == "float") value = real;
      if (type == "int") value = whole;
    }
    return bag;
  };
  const std::pair<float, Bag> cases[] = {{Real::quiet_NaN(), own_fighter()},
                                         {Real::max(), wild_bag(own_fighter(), Real::infinity(), Whole::max())},
                                         {1, wild_bag(own_fighter(), Real::quiet_NaN(), Whole::min())}};
  std::uint64_t instance = 100;
  for (const auto& [x, bag] : cases) {
    open_arena(++instance);
    // Two ids for each instance: 101 takes kId + 202 and + 203, and 102 goes on at + 204, so no
    // fighter meets the id of an earlier round.
    const std::uint64_t id = kId + 2 * instance;
    push(add_fighter_body({instance, id, x, x, x}, bag));
    push(add_fighter_body({instance, id + 1}, enemy_fighter()));
    run_frames(120, 0.05);
    push(set_pos(x, id + 1));
    run_frames(10);
    instances().DestroyInstance(instance);
  }
  // Shows that the client did start a fight, without which the frames above would prove little.
  EXPECT_FALSE(server.received<protocal::PT_INST_START>(Role::Game).empty());
  log.take_errors("");
}

// The fuzzers have no running client, and so do not reach these readers.
TEST_F(ScenePushes, DamagedPushesCrashNothing) {
  open_arena();
  const Bytes fighter = add_fighter_body({kInstance, kId}, own_fighter());
  const Bytes intact[] = {fighter, snapshot_body({set_pos(1), fighter, set_pos(2)}),
                          raw_body(Protocal::ST_SET_VALUE, kId, own_fighter()),
                          raw_body(Protocal::ST_TRAINING_PROPS_UPDATE, own_fighter()),
                          raw_body(Protocal::ST_NEWBIE_UNITS, std::uint8_t{2}, own_fighter(), enemy_fighter())};
  // A fixed seed, and a generator whose output the standard lays down, make each run damage the
  // same bytes.
  std::seed_seq seed = {1};
  std::mt19937 random(seed);
  for (int round = 0; round < 30; ++round) {
    for (Bytes body : intact) {
      // The first two bytes hold the message id and are spared, so that each body still reaches
      // its own reader. The loop works on a copy, so damage does not add up over the rounds.
      for (int i = 0; i < 2; ++i) body[2 + random() % (body.size() - 2)] = static_cast<std::uint8_t>(random());
      server.push(Role::Game, body);
    }
    settle();
  }
  // At least one damaged body was refused, so the damage did reach the readers.
  EXPECT_GT(log.take_errors(" dropped: "), 0);
  log.take_errors("");
}

TEST_F(ScenePushes, TrainingPropertiesAreLoggedAndTheScriptsHearOfAnInstancesEnd) {
  push(raw_body(Protocal::ST_TRAINING_PROPS_UPDATE,
                Bag{{{Const::PROPERTY_ID_ATK, 12}, {Const::PROPERTY_ID_UNITNO, "red"}}}));
  EXPECT_EQ(log.count("[5]=12") + log.count("[1003]=red"), 2);

  open_arena();
  // `heard` is true only if the hook was called as a method of the system's instance and with no
  // further argument.
  lua("function FightSystem.on_destroy_instance(self, more) heard = self == FightSystem.instance and more == nil end");
  push(body_of(protocal::ST_INSTANCE_DESTROY{.instance_id = kInstance}));
  EXPECT_TRUE(lua("return heard").as<bool>());
  // The message only tells the scripts. The instance itself is still there afterwards.
  EXPECT_NE(instances().GetInstance(kInstance), nullptr);
}

// The script writes the id and the native sender appends its arguments. 60001 is 0xEA61 and leaves
// as 61 EA, -2 follows as four bytes and 3 as one, and 0x1ff is cut to its low byte, FF. The last
// call has no message started for it and must throw.
TEST_F(ScenePushes, TheSendersFinishAMessageThatTheScriptHasStarted) {
  lua(R"(
    Kest.Mirelnet.flush_before_send(60001)
    Kest.SceneMsg.send_active_player_rune(-2, 3)
    Kest.Mirelnet.flush_before_send(60002)
    Kest.SceneMsg.send_player_transform_enhance(0x1ff)
    assert(not pcall(Kest.SceneMsg.send_player_transform_change, 1))
  )");
  settle();
  std::vector<Bytes> bodies;
  for (const auto& entry : server.received()) bodies.push_back(entry.body);
  // A superset, because the server's record may also hold other messages, such as those of the
  // login.
  EXPECT_THAT(bodies, testing::IsSupersetOf({Bytes{0x61, 0xea, 0xfe, 0xff, 0xff, 0xff, 3}, Bytes{0x62, 0xea, 0xff}}));
}

}  // namespace
}  // namespace kest::test
