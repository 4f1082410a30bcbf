/*
 * Runs probe systems through the manager's whole life and compares the order of their calls, which
 * differs between passes. The first catalogue group is initialised when the manager is
 * constructed, the second in two loads chosen by each entry's flag. Updates reach no system until
 * a load has run, and none after release or a failed load.
 */
#include "core/systems/system_manager.h"

#include "base/describe.h"
#include "engine/node.h"
#include "support/engine_test.h"

namespace kest {
namespace {

std::string calls;
// Holds the "Type.method" that is to throw, and stays set until it is assigned again.
std::string failing;

template <class Self>
struct Probe : TCoreSystem<Self>, IInitializable, IUpdateable, IResetable {
  void note(const std::string& what) const {
    const std::string call = type_name(typeid(Self)) + "." + what;
    // Throwing comes before recording, so a failing call leaves no trace in calls.
    if (call == failing) throw StateError(call);
    calls += call + " ";
  }
  void Init() override { note("init"); }
  void Release() override { note("release"); }
  void Update() override { note("update"); }
  void Reset() override { note("reset"); }
};

// The names of the first three have execute orders of their own.
struct ClientVersion : Probe<ClientVersion> {};
struct UIManager : Probe<UIManager> {};
struct InstanceManager : Probe<InstanceManager> {};
struct Early : Probe<Early> {};
struct Late : Probe<Late> {};

class SystemRegistry : public test::EngineTest {
 protected:
  // The catalogue has to be filled before a test constructs its manager, which reads the first
  // group at once.
  SystemRegistry() {
    SystemManager::catalogue() = {{&register_class<Early>()},
                                  {{&register_class<Late>(), false},
                                   {&register_class<UIManager>(), true},
                                   {&register_class<InstanceManager>(), true},
                                   {&register_class<ClientVersion>(), true},
                                   {find_type("EventCfg"), true}}};
  }
  static std::string taken() { return std::exchange(calls, {}); }
};

TEST_F(SystemRegistry, CallsByExecuteOrderAndThenByRegistration) {
  SystemManager registry;
  registry.OnUpdate();
  EXPECT_EQ(taken(), "Early.init ");
  registry.LoadAndInitSystem(true);
  EXPECT_EQ(taken(), "ClientVersion.init InstanceManager.init UIManager.init ");
  EXPECT_FALSE(Late::Instance());
  registry.LoadAndInitSystem(false);
  EXPECT_EQ(taken(), "Late.init ");
  registry.OnUpdate();
  // InstanceManager comes last in an update but third in a reset, so the two orders are separate.
  // Init within a load and release go by name here.
  EXPECT_EQ(taken(), "Early.update UIManager.update ClientVersion.update Late.update InstanceManager.update ");
  registry.OnReset();
  EXPECT_EQ(taken(), "Early.reset UIManager.reset InstanceManager.reset ClientVersion.reset Late.reset ");
  registry.OnRelease();
  registry.OnReset();
  registry.OnUpdate();
  EXPECT_EQ(taken(), "ClientVersion.release Early.release InstanceManager.release Late.release UIManager.release ");
}

TEST_F(SystemRegistry, ErrorEndsThePassAtThatSystem) {
  SystemManager registry;
  registry.LoadAndInitSystem(true);
  taken();
  failing = "UIManager.update";
  EXPECT_THROW(registry.OnUpdate(), StateError);
  // The next pass starts again at Early, not after the system that failed.
  EXPECT_THROW(registry.OnUpdate(), StateError);
  EXPECT_EQ(taken(), "Early.update Early.update ");

  failing = "Late.init";
  EXPECT_THROW(registry.LoadAndInitSystem(false), StateError);
  // UIManager.update would no longer throw here; nothing is called because the load failed.
  registry.OnUpdate();
  EXPECT_EQ(taken(), "");
}

struct Lonely : Singleton<Lonely> {};

TEST_F(SystemRegistry, FirstComponentStaysTheSingletonWhileItExists) {
  Lonely& first = engine::Node::create("first").add<Lonely>();
  Lonely& second = engine::Node::create("second").add<Lonely>();
  first.Initial();
  second.Initial();
  EXPECT_EQ(log.take_errors("正在重复创建单例[Lonely]"), 1);
  EXPECT_EQ(Lonely::instance(), &first);
  first.node().destroy();
  // The node goes when the frame ends, and only then can the second component take over, by
  // calling Initial again.
  run_frames(1);
  second.Initial();
  EXPECT_EQ(Lonely::instance(), &second);
}

}  // namespace
}  // namespace kest
