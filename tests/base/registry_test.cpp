/*
 * Describes an enum, a record and two object classes, then uses them through TypeInfo, Method,
 * Value, Handle and Delegate as a caller would that knows only names. The fixture registers the
 * types for its tests; the ordered map's test needs none of them.
 */
#include <gtest/gtest.h>

#include "base/describe.h"
#include "base/math.h"
#include "base/ordered_map.h"

namespace kest {
namespace {

// Wary follows Calm and so is 0.
KEST_ENUM(Mood, std::int32_t, Calm = -1, Wary, Angry = 5);

struct Reach {
  float radius = 0;
  Vector3 center;
  KEST_FIELDS(radius, center);
};

struct Creature : Object {
  int health = 10;
  KEST_FIELDS(health);

  void hurt(int amount, bool twice) { health -= twice ? 2 * amount : amount; }
  void heal(int amount) { health += amount; }
  // The default belongs to the last parameter, so a call by name with an amount alone hurts once.
  static void describe(Class<Creature>& c) { c.operation("hurt", &Creature::hurt).defaults(false); }
};

struct Wolf : Creature {
  Mood mood = Mood::Calm;
  std::vector<Reach> reaches;
  Handle<Creature> prey;
  KEST_FIELDS(mood, reaches, prey);

  static void describe(Class<Wolf>& c) {
    c.operation("kind", [](int) { return "whole"; });
    c.operation("kind", [](float) { return "real"; });
    c.operation("kind", [](Creature&) { return "creature"; });
  }
};

class Registry : public testing::Test {
 protected:
  Registry() {
    register_classes<void, Mood, Reach, Creature>();
    register_class<Wolf, Creature>();
  }
  // Members are initialised before the constructor's body runs, so this reference is taken before
  // Wolf is registered. It works because registration fills in that same TypeInfo.
  const TypeInfo& wolf_type = type_of<Wolf>();
};

TEST_F(Registry, BuildsByNameAndSetsOwnAndInheritedFields) {
  const auto creature = create_object<Creature>("Wolf");
  const Value self = to_value(creature);
  wolf_type.find_field("health")->set(self, 7.0);
  wolf_type.find_field("mood")->set(self, "Angry");
  const Value reach(ValueMap{{"radius", 2}, {"center", Value(ValueList{1, 2, 3})}});
  wolf_type.find_field("reaches")->set(self, Value(ValueList{reach}));
  // Health was set to 7, and hurt(2) with the default false leaves 5.
  wolf_type.find_method("hurt")->call(to_values(creature, 2));

  const auto& wolf = cast<Wolf>(*creature);
  EXPECT_EQ(wolf.health, 5);
  EXPECT_EQ(wolf.mood, Mood::Angry);
  EXPECT_EQ(wolf.reaches.at(0).center, (Vector3{1, 2, 3}));
  EXPECT_EQ(create_object<Wolf>("Creature"), nullptr);
  EXPECT_EQ(enum_name(Mood{0}), "Wary");
}

TEST_F(Registry, ChoosesOverloadsByTypeAndRefusesWhatWouldLoseMeaning) {
  Wolf wolf;
  const Method& kind = *wolf_type.find_method("kind");
  EXPECT_EQ(kind.call(to_values(std::int64_t{1})), Value("whole"));
  EXPECT_EQ(kind.call(to_values(1.0)), Value("real"));
  EXPECT_EQ(kind.call(to_values(wolf)), Value("creature"));
  EXPECT_THROW(kind.call(to_values("text")), ArgumentError);
  EXPECT_THROW(Value(1.5).as<int>(), CastError);
  EXPECT_THROW(Value(-1).as<std::uint32_t>(), CastError);
  // 3 lies between the enum's values -1, 0 and 5 but is none of them.
  EXPECT_THROW(Value(3).as<Mood>(), CastError);
  // A signed 64-bit value keeps its bits as an unsigned one of the same width, while the narrower
  // type above refuses -1.
  EXPECT_EQ(Value(std::int64_t{-1}).as<std::uint64_t>(), UINT64_MAX);
  const Value row = to_value(std::make_shared<const Reach>());
  EXPECT_THROW(type_of<Reach>().find_field("radius")->set(row, 1), StateError);
}

TEST_F(Registry, HandlesValuesAndDelegatesLetGoAtANewLife) {
  Wolf wolf;
  const Handle<Creature> first_life = wolf;
  const Value stored = to_value(wolf);
  const Delegate<void(int)> heal(&wolf, &Wolf::heal);
  EXPECT_EQ(heal, Delegate(&wolf, &Wolf::heal));
  // The surplus argument is dropped and health goes from 10 to 11. The heal(5) after the new life
  // has no effect, so 11 remains.
  heal.call(to_values(1, "ignored"));

  wolf.begin_new_life();
  heal(5);
  EXPECT_EQ(wolf.health, 11);
  EXPECT_NE(heal, Delegate(&wolf, &Wolf::heal));
  EXPECT_THROW(first_life->heal(1), NullError);
  EXPECT_THROW(stored.as<Wolf*>(), NullError);
  EXPECT_TRUE(Handle<Wolf>(wolf));
}

TEST(OrderedMap, KeepsFirstStoredOrderThroughReplacingErasingAndCopying) {
  OrderedMap<std::string, int> map = {{"c", 1}, {"a", 2}, {"b", 3}};
  // Replacing keeps the place of "c"; "a" was erased and so comes back at the end.
  map.set("c", 4);
  map.erase("a");
  map["a"] = 5;
  const auto copy = map;
  map.clear();
  EXPECT_EQ(copy, (OrderedMap<std::string, int>{{"c", 4}, {"b", 3}, {"a", 5}}));
  EXPECT_EQ(copy.at("b"), 3);
}

}  // namespace
}  // namespace kest
