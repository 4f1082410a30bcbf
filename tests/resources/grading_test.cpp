/*
 * Checks how the client picks a quality level from the device, how that choice is stored between
 * runs, and how a requested resolution is fitted to the screen. Tests write to the current device
 * or screen, then start the client or call the grading again and read the level back. Levels
 * compare as numbers: 1 is the highest grade and 4 the lowest, and eClientLOD::L1 is 2, not 1.
 */
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/platform/screen.h"
#include "resources/quality/lod_manager.h"
#include "support/client_test.h"

namespace kest::test {
namespace {

using engine::Preferences;
using engine::Screen;

class GradingTest : public ClientTest {
 protected:
  engine::Device& device = engine::Device::current();
};

TEST_F(GradingTest, DevicesAreGradedByTheirModelMemoryAndChip) {
  struct Case {
    const char* gpu;
    int level;
    int memory_mb = 8192;
    const char* model = "";
  };
  start();
  const auto grading = LodManager::Instance();
  // Memory and model can override the chip: with 2048 MB the G77 drops from 2 to 4 while the
  // Adreno 618 keeps 2, and the listed model turns an Adreno 640 from 1 into 4. The very long
  // number must be graded without overflowing.
  for (const Case& c : {Case{"Adreno (TM) 640", 1},
                        {"Adreno (TM) 618", 2},
                        {"Adreno (TM) 610", 3},
                        {"Adreno (TM) 506", 4},
                        {"Adreno (TM) 504", 4},
                        {"Adreno 99999999999999", 4},
                        {"Mali-G77 MC9", 2},
                        {"Mali-G76 MP10", 3},
                        {"Mali-G52 MC2", 4},
                        {"Mali-400 MP", 4},
                        {"Mali-G710", 2},
                        {"PowerVR Rogue GT7600 Plus", 2},
                        {"PowerVR Rogue GT7600", 3},
                        {"PowerVR Rogue GE8320", 3},
                        {"PowerVR Rogue G6200", 4},
                        {"A GeForce", 1},
                        {"Adreno (TM) 618", 2, 2048},
                        {"Mali-G77 MC9", 4, 2048},
                        {"Adreno (TM) 640", 4, 8192, "vivo X7"}}) {
    device.gpu_name = c.gpu;
    device.memory_mb = c.memory_mb;
    device.model = c.model;
    // A stored grade would be used again instead of judging the new device.
    Preferences::delete_all();
    grading->lod = eClientLOD::L1;
    grading->judge_client_lod();
    EXPECT_EQ(static_cast<int>(grading->lod), c.level) << c.gpu << " " << c.memory_mb;
  }
}

TEST_F(GradingTest, TheGradeAndThePlayersChoiceSurviveARestart) {
  const auto state = [] {
    return lua("local m = Kest.LodManager.Instance return ('%s %d %d'):format(m.is_first, m.lod, m.default_lod)")
        .as<std::string>();
  };
  // An earlier run is a process of its own on the same data folder, and is killed rather than quit.
  const auto earlier_run = [&](std::string_view script) {
    start();
    // The death test matches its pattern against what the child writes to standard error.
    std::cerr << state();
    lua(script);
    // Leaves without destructors or exit handlers, so only what was already saved reaches the next
    // run.
    std::_Exit(0);
  };
  // The fast style forks without running the test again from the top, so the child inherits the
  // device set up here.
  GTEST_FLAG_SET(death_test_style, "fast");
  device.gpu_name = "Adreno (TM) 610";
  EXPECT_EXIT(earlier_run(""), testing::ExitedWithCode(0), "true 3 3");
  device.gpu_name = "Adreno (TM) 640";
  // The Adreno 640 would grade as 1, but the 3 stored by the first run wins.
  EXPECT_EXIT(earlier_run("Kest.LodManager.Instance:save_lod(Kest.eClientLOD.L1)"), testing::ExitedWithCode(0),
              "false 3 3");

  start();
  EXPECT_EQ(state(), "false 2 3");
  Preferences::set_int("CUSTOM_LOD", 7);
  LodManager::Instance()->judge_client_lod();
  // The stored 7 is no valid level, so the device is graded afresh, giving 1 for both values.
  EXPECT_EQ(state(), "false 1 1");
  EXPECT_EQ(Preferences::get_int("CUSTOM_LOD"), 7);
}

TEST_F(GradingTest, AResolutionKeepsTheScreensShapeAndIsAnnouncedASecondLater) {
  start();
  run_frames(60);
  Screen::set_resolution(2400, 1080);
  lua(R"(
    Kest.EventMng.add_listener(Kest.OnResolutionChange, function() announced = true end)
    Kest.Scene.find("UGUIRoot/Canvas").name = "NoCanvas"
    Kest.LodManager.set_resolution(1080, 1920)
    Kest.LodManager.set_resolution("800X600")
    Kest.LodManager.set_resolution(6)
    Kest.LodManager.set_resolution(-1)
    assert(not pcall(Kest.LodManager.set_resolution, 0, -1))
  )");
  // The pixel count is kept and the shape is the screen's: 1080 x 1920 is 2073600 pixels, which at
  // 2400:1080 gives about 2147 x 966. The later calls leave this size alone.
  EXPECT_EQ(std::pair(Screen::width(), Screen::height()), std::pair(2147, 966));
  EXPECT_EQ(log.take_errors("[LodManager](set_resolution) no resolution at index 6"), 1);
  EXPECT_EQ(log.take_errors("[LodManager](set_resolution) no resolution at index -1"), 1);
  // The announcement must come after more than 48 frames and within 52.
  run_frames(48);
  EXPECT_TRUE(lua("return announced").is_nil());
  run_frames(4);
  EXPECT_FALSE(lua("return announced").is_nil());

  Screen::set_resolution(1920, 1080);
  lua("Kest.LodManager.set_resolution('480X854')");
  EXPECT_EQ(std::pair(Screen::width(), Screen::height()), std::pair(854, 480));
}

}  // namespace
}  // namespace kest::test
