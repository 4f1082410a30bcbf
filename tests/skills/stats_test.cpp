/*
 * Checks how stats combine the changes made by several sources, and when they report a new value.
 * Most tests give amounts or factors in the name of the objects a and b and compare the recorded
 * pairs of value and change, so a silent step shows up as a missing pair.
 */
#include "skills/stats/stats.h"

#include <gmock/gmock.h>

#include "base/math.h"

namespace kest::test {
namespace {

using testing::ElementsAre;
using testing::Pair;

class StatsTest : public testing::Test {
 protected:
  Object a, b;
  std::vector<std::pair<float, float>> changes;
  FloatStats::Callback record = [this](float value, float change) { changes.emplace_back(value, change); };
};

// The factor stays in force for later amounts: (10 + 2) * 1.5 = 18, then (10 + 2 + 3) * 1.5 =
// 22.5. Removing a takes its amount and factor together and leaves 10 + 3 = 13.
TEST_F(StatsTest, AmountsComeBeforeFactorsAndASourceLeavesWhole) {
  FloatStats stat(10, 0, 30, {}, record);
  stat.Multiply(1.5f, a);
  stat.Add(2, a);
  stat.Add(3, b);
  stat.RemoveModify(a);
  stat.Multiply(2, b);
  stat.Multiply(2, b);
  stat.Add(1, b);  // lost in the clamp
  EXPECT_THAT(changes,
              ElementsAre(Pair(15, 5), Pair(18, 3), Pair(22.5f, 4.5f), Pair(13, -9.5f), Pair(26, 13), Pair(30, 4)));
}

TEST_F(StatsTest, TheFirstValueIsAnnouncedOnlyOnRequestAndIfNotZero) {
  FloatStats(5, 0, 9, {}, record);
  FloatStats(0, 0, 9, true, record);
  FloatStats(50, 0, 9, true, record);
  EXPECT_THAT(changes, ElementsAre(Pair(9, 9)));
}

// The sum of a would be 3 - 5 = -2 and is held at 0, but a first amount of -5 from b counts in
// full.
TEST_F(StatsTest, OnlyARepeatedAmountIsKeptFromGoingNegative) {
  FloatStats stat(10, 0, kInfinity, {}, {}, true);
  stat.Add(3, a);
  stat.Add(-5, a);
  EXPECT_EQ(stat.value, 10);
  stat.Add(-5, b);
  EXPECT_EQ(stat.value, 5);
}

TEST_F(StatsTest, IntegersSaturate) {
  constexpr int kLargest = std::numeric_limits<int>::max();
  IntStats stat(kLargest, 1, kLargest);
  stat.Add(kLargest, a);
  stat.Multiply(kLargest, a);
  EXPECT_EQ(stat.value, kLargest);
}

TEST_F(StatsTest, APooledObjectIsANewSourceInItsNextLife) {
  IntStats stat(0, 0, 99);
  stat.Add(1, a);
  a.begin_new_life();
  stat.RemoveModify(a);
  EXPECT_EQ(stat.value, 1);
}

TEST_F(StatsTest, AFlagIsOnFromTheFirstHolderToTheLast) {
  std::vector<bool> heard;
  BoolStats flag([&](bool value) { heard.push_back(value); });
  flag.Modify(false, a);
  flag.Modify(true, a);
  flag.Modify(true, a);
  flag.Modify(true, b);
  flag.Modify(false, a);
  EXPECT_THAT(heard, ElementsAre(true));
  flag.Modify(false, b);
  EXPECT_THAT(heard, ElementsAre(true, false));
}

// ResetValue neither clamps nor reports. The meter stands at 150 until the next Add brings 149
// down to 100, a change of -50.
TEST_F(StatsTest, AMeterReportsTheChangeThatItReallyMade) {
  FloatValue meter(95, 0, 100, record);
  meter.Add(10);
  meter.Add(10);
  meter.Add(-3, false);
  meter.ResetValue(150);
  meter.Add(-1);
  EXPECT_THAT(changes, ElementsAre(Pair(100, 5), Pair(100, -50)));
}

}  // namespace
}  // namespace kest::test
