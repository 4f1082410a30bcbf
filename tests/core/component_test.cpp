/*
 * Checks how a component root runs, switches and drops the components in its slots. Hooks append
 * their slot number to one shared trace, and a pass returns and empties it, so a string tells
 * which slots ran and in what order. A second kind of component records whether its slot still
 * holds it when it is set up or deleted. The last tests step the frame clock as well, for periods
 * and timed motion.
 */
#include <fmt/format.h>

#include <functional>

#include "core/objects/component_root.h"
#include "core/objects/movement.h"
#include "support/engine_test.h"

namespace kest::test {
namespace {

class Holder final : public ComponentRoot {
 public:
  Holder() : ComponentRoot(3) {}
  std::uint8_t period = 1;
  std::uint8_t get_frame_period(std::int32_t) const override { return period; }
};

class Hook final : public Component {
 public:
  std::function<void()> step;
  void update() override { step(); }
};

class ComponentTest : public EngineTest {
 protected:
  // Each step leaves the slot's number in `trace`.
  void add(int slot, bool on, const std::function<void()>& also = [] {}) {
    const auto hook = std::make_shared<Hook>();
    // The hook outlives this call, so `slot` and `also` are captured by copy; a reference to the
    // defaulted argument would dangle.
    hook->step = [=, this] {
      trace += std::to_string(slot);
      also();
    };
    holder->register_COM(slot, hook, on, false);
  }

  std::string pass() {
    holder->update();
    return std::exchange(trace, {});
  }

  std::shared_ptr<Holder> holder = std::make_shared<Holder>();
  std::string trace;
};

TEST_F(ComponentTest, SwitchesMadeDuringAPassWaitForItsEnd) {
  add(0, true);
  add(1, false);
  add(2, true, [&] {
    holder->auto_update_COM(0, false);
    holder->auto_update_COM(1, true);
  });
  // The hook switched on last runs first. Slot 0 still runs and slot 1 does not, though slot 2 has
  // already switched both; the next pass is then 1 before 2.
  EXPECT_EQ(pass(), "20");
  EXPECT_EQ(pass(), "12");
  EXPECT_THROW(holder->get_COM(3), IndexError);
  EXPECT_THROW(holder->register_COM(0, holder->components()[1], false, false), StateError);
}

TEST_F(ComponentTest, AHookMayRemoveItselfOrDeleteItsEntity) {
  add(0, true);
  add(1, true, [&] { holder->delete_self(false); });
  add(2, true, [&] { holder->unregister_COM(2); });
  // Slot 2 goes first and takes itself out, then slot 1 deletes the entity, which ends the pass
  // before slot 0.
  EXPECT_EQ(pass(), "21");
  EXPECT_EQ(pass(), "");
}

// Notes whether its owner's slot holds it when each hook is called.
class SlotWatcher final : public Component {
 public:
  std::string seen;
  void init(std::int32_t id, ComponentRoot& owner) override {
    Component::init(id, owner);
    note("init", owner.get_COM(id));
  }
  void delete_self() override {
    // Noted before the base call, while the owner can still be asked; with no owner the answer is
    // "out".
    note("delete", get_owner() ? get_owner()->get_COM(get_id()) : nullptr);
    Component::delete_self();
  }

 private:
  void note(std::string_view hook, const Component* in_slot) {
    seen += fmt::format("{}:{} ", hook, in_slot == this ? "in" : "out");
  }
};

TEST_F(ComponentTest, AComponentIsInItsSlotForInitAndForItsEntitysDeletionButNotWhenTakenOutAlone) {
  const auto alone = std::make_shared<SlotWatcher>(), with_entity = std::make_shared<SlotWatcher>();
  holder->register_COM(0, alone, false, false);
  holder->register_COM(1, with_entity, false, false);
  holder->unregister_COM(0);
  holder->delete_self(true);
  EXPECT_EQ(alone->seen, "init:in delete:out ");
  EXPECT_EQ(with_entity->seen, "init:in delete:in ");
  EXPECT_FALSE(holder->has_COM(1));
}

TEST_F(ComponentTest, APeriodRunsAHookInOneFrameOfSoMany) {
  holder->period = 3;
  add(0, true);
  for (int frame = 0; frame < 9; ++frame) {
    run_frames(1);
    holder->update();
  }
  // Nine frames with a period of 3 give three runs.
  EXPECT_EQ(trace, "000");
}

TEST_F(ComponentTest, ALineMotionEndsWithoutItsLastPartialStep) {
  const auto line = std::make_shared<ComponentMoveLine>();
  std::vector<std::pair<std::string, float>> reports;
  line->start({}, {2.5f, 0, 0}, 8, [&](std::string_view key, const std::shared_ptr<Vector3>& point) {
    reports.emplace_back(key, point->x);
  });
  for (int frame = 0; frame < 5; ++frame) {
    run_frames(1, 0.125);
    line->update();
  }
  // Speed 8 over 0.125 s is 1 unit a frame. After 1 and 2 only 0.5 is left, less than a step, so
  // the third frame reports "end" at 2.5 and the last two report nothing.
  EXPECT_EQ(reports, (decltype(reports){{"step", 1}, {"step", 2}, {"end", 2.5f}}));
}

}  // namespace
}  // namespace kest::test
