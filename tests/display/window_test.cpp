// The program in its window, worked and watched from outside as a player would.
#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <optional>

#include "base/files.h"
#include "base/text.h"
#include "support/desktop.h"

namespace kest::test {
namespace {

using testing::HasSubstr;

// Colours of the sample.
constexpr Rgb kButton{51, 115, 217};
constexpr Rgb kPatchDialog{33, 41, 59};
constexpr Rgb kNightSky{26, 28, 56};
constexpr Rgb kCitySky{135, 184, 230};
constexpr Rgb kOwnHealth{75, 134, 242};
constexpr Rgb kEnemyHealth{238, 8, 10};
constexpr Rgb kResultBand{18, 22, 36};

// A lit surface keeps its hue, whatever its brightness.
bool is_blue_armour(Rgb p) { return p.b > 80 && p.b > 4 * p.r && 10 * p.b > 18 * p.g && p.g > 2 * p.r; }
// Comparing channels with each other works for dim and bright pixels alike. The enemy's health bar
// (238, 8, 10) does not count, because its green is not above 12.
bool is_red_armour(Rgb p) { return p.r > 70 && p.r > 4 * p.g && p.g > 12 && p.g > p.b; }

// One counts only with its label.
std::vector<Area> buttons_in(const Picture& picture) {
  auto buttons = picture.boxes(kButton);
  // The button colour has a red of only 51, so pixels above 160 must come from something drawn on
  // it. With fewer than 20 of them the box is dropped.
  std::erase_if(buttons, [&](Area button) { return picture.count([](Rgb p) { return p.r > 160; }, button) < 20; });
  return buttons;
}

// Runs the program on a desktop of its own and polls pictures of it. The last picture stays in
// seen, from which clicks take their positions, so a wait has to come before each click on a
// button.
class WindowTest : public testing::Test {
 protected:
  using Condition = std::function<bool(const Picture&)>;

  WindowTest() {
    // Must be set before the program starts, which inherits it. SDL then writes the sound to a
    // file, where a test can look for it.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (folder / "sound").c_str(), 1);
  }

  // Ended in order, so that the demo takes its servers with it.
  void TearDown() override {
    // Nothing is left to stop if no program was started through game, or if quit has already
    // waited for its end.
    if (!game || has_quit_) return;
    game->signal(SIGTERM);
    game->wait();
  }

  void start_client() { game.emplace("kest", Words{"--data", folder / "data", "--fixed-step", "0.1"}); }
  void start_demo() {
    const auto build = std::filesystem::path(KEST_SAMPLE_PACKAGE).parent_path();
    game.emplace(KEST_SAMPLE_SOURCE "/../tools/demo/run", Words{build, "--", "--seed", "1", "--fixed-step", "0.1"});
  }

  // The limit only ends a test that has failed: a loaded machine draws slowly.
  testing::AssertionResult eventually(const Condition& holds) {
    using Clock = std::chrono::steady_clock;
    // Reading the output for a moment paces the loop, and a false answer from it ends the wait
    // before the limit. Each picture goes to seen before it is judged, so after a success seen
    // holds the one that fitted.
    for (const auto limit = Clock::now() + std::chrono::minutes(4); Clock::now() < limit && game->read_for(0.1);) {
      if (holds(seen.emplace(desktop.picture()))) return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "it never came to that; the game said:\n" << game->output();
  }
  testing::AssertionResult shows(Rgb backdrop, std::size_t least_buttons) {
    // Both must hold in the same picture, or a click could be aimed at buttons of the screen
    // before.
    return eventually([&](const Picture& picture) {
      return !picture.boxes(backdrop).empty() && buttons_in(picture).size() >= least_buttons;
    });
  }

  // Throws if no picture was taken yet or if it shows too few buttons.
  void click_button(std::size_t index) { Desktop::click(buttons_in(seen.value()).at(index)); }

  void quit() {
    // The signal goes to the process that owns the window. In the demo this is not the one held in
    // game, which is the script that started it.
    kill(std::stoi(Desktop::act_on_window({"getwindowpid"})), SIGTERM);
    game->output_at_exit(0);
    // Keeps TearDown from signalling a process that has already ended.
    has_quit_ = true;
  }

  using Words = std::vector<std::string>;
  // Members are destroyed from the last to the first, so the program goes before the desktop it
  // draws on and the folder it reads and writes.
  TempFolder folder;
  Desktop desktop;
  std::optional<Program> game;
  std::optional<Picture> seen;

 private:
  bool has_quit_ = false;
};

TEST_F(WindowTest, TheDemoCanBeClickedFromTheUpdateToAResultAndBackToTheCity) {
  start_demo();
  ASSERT_TRUE(shows(kPatchDialog, 1));
  click_button(0);

  ASSERT_TRUE(shows(kNightSky, 1));
  click_button(0);

  ASSERT_TRUE(shows(kCitySky, 5));
  click_button(0);

  ASSERT_TRUE(eventually([](const Picture& fight) {
    // Spans x from 200 to 1080 and y from 200 to 520 of the full window, so armour shown nearer
    // the edges does not count.
    constexpr Area kMiddle{200, 200, 880, 320};
    return fight.boxes(kOwnHealth).size() == 1 && fight.boxes(kEnemyHealth).size() == 1 &&
           fight.count(is_blue_armour, kMiddle) > 300 && fight.count(is_red_armour, kMiddle) > 300;
  }));

  // A small window is quicker to draw without a graphics card.
  Desktop::act_on_window({"windowsize", "320", "180"});
  // Judged by the output alone; the picture is ignored.
  ASSERT_TRUE(eventually([&](const Picture&) { return contains(game->output(), "\nresult: "); }));
  // The checks that follow measure in pixels of the full size.
  Desktop::act_on_window({"windowsize", "1280", "720"});

  // Until the game has drawn for the new size, the window may still hold the small picture, whose buttons lie
  // elsewhere. Then the loser's bar has gone.
  ASSERT_TRUE(eventually([](const Picture& result) {
    const auto bands = result.boxes(kResultBand);
    // A window 320 pixels wide cannot hold a band wider than 1000, so this picture must be a new
    // one.
    return !bands.empty() && bands.front().width > 1000 && buttons_in(result).size() >= 2 &&
           result.boxes(kOwnHealth).size() + result.boxes(kEnemyHealth).size() <= 1;
  }));
  click_button(0);

  ASSERT_TRUE(shows(kCitySky, 5));
  quit();
  // Silence is written as zero bytes, so one other byte is enough. The file is read only after
  // quit has waited for the exit.
  EXPECT_NE(read_file(folder / "sound").find_first_not_of('\0'), std::string::npos) << "nothing was heard";
}

TEST_F(WindowTest, InAWindowOfAnotherShapeThePictureKeepsItsOwnAndClicksFollowIt) {
  start_client();
  ASSERT_TRUE(shows(kNightSky, 1));
  const Area full = buttons_in(*seen).front();

  // Half the size, with 170 pixels of black above and below.
  Desktop::act_on_window({"windowsize", "640", "700"});
  // At 640 pixels wide, a picture of 1280 by 720 shrinks to 640 by 360, and the 340 rows left over
  // are split evenly. A button at (600, 500) would move to (300, 420).
  const Area half{full.x / 2, 170 + full.y / 2, full.width / 2, full.height / 2};
  ASSERT_TRUE(eventually([&](const Picture& picture) {
    const auto buttons = buttons_in(picture);
    // Whole-number halving may be off by one pixel. The point at y 165 lies just above the picture
    // and must be black; the one at x 5 lies inside it, so there is no border at the sides.
    return buttons.size() == 1 && std::abs(buttons[0].x - half.x) <= 1 && std::abs(buttons[0].y - half.y) <= 1 &&
           picture.at(320, 165).is_near({0, 0, 0}) && picture.at(5, 300).is_near(kNightSky);
  }));
  click_button(0);
  EXPECT_TRUE(game->wait_for_output("sign-in: asking the platform"));
  quit();
}

TEST_F(WindowTest, TheOpenConsoleKeepsClicksFromTheGame) {
  constexpr Area kConsoleButton{1220, 12, 40, 16};
  start_client();
  ASSERT_TRUE(shows(kNightSky, 1));
  // Remembered now, because the button cannot be found in a picture once the console is open.
  const Area login = buttons_in(*seen).front();
  Desktop::click(kConsoleButton);
  // Waits until the console is really open, or the next click could still reach the game.
  ASSERT_TRUE(eventually([](const Picture& picture) { return buttons_in(picture).empty(); }));
  Desktop::click(login);
  Desktop::click(kConsoleButton);
  ASSERT_TRUE(shows(kNightSky, 1));
  // Quitting first collects the whole output, so that the missing line cannot merely be late.
  quit();
  EXPECT_THAT(game->output(), testing::Not(HasSubstr("sign-in: ")));
}

// Without a window manager, focus moves only when it is given.
TEST_F(WindowTest, LosingAndRegainingTheFocusIsThePauseAndTheResume) {
  start_client();
  ASSERT_TRUE(shows(kNightSky, 1));
  // At depth 0 the search finds only the root window, which takes the focus away from the game
  // below.
  const std::string root(trim(Desktop::act({"search", "--maxdepth", "0", "--name", ""})));
  Desktop::act_on_window({"windowfocus"});
  Desktop::act({"windowfocus", root});
  // Gaining the focus for the first time must not count as a resume.
  EXPECT_THAT(game->output(), testing::Not(HasSubstr("onResume")));
  Desktop::act_on_window({"windowfocus"});
  EXPECT_TRUE(game->wait_for_output("Receive===>onResume"));
  quit();
}

TEST_F(WindowTest, WithoutSoundItWarnsOnceAndStillTakesItsScreenshot) {
  // Replaces the fixture's driver with a name that SDL does not know, and so has to come before
  // the start.
  setenv("SDL_AUDIODRIVER", "absent", 1);
  Program client("kest", {"--data", folder / "data", "--frames", "3", "--screenshot", folder / "last.png"});
  const std::string& output = client.output_at_exit(0);
  EXPECT_THAT(output, HasSubstr("warning: there is no sound device"));
  // The first and the last match are the same, so there is exactly one warning.
  EXPECT_EQ(output.find("warning: "), output.rfind("warning: "));
  // The header of a PNG file of 1280 by 720 pixels.
  EXPECT_EQ(read_file(folder / "last.png").substr(12, 12), std::string("IHDR\0\0\x05\x00\0\0\x02\xd0", 12));
}

TEST(NoWindow, OneLineNamesTheWayToRunWithoutIt) {
  const TempFolder data;
  // Without these variables SDL has no display to find, whatever the surroundings of the test
  // offer.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
  // The first round has no display at all. Its last step selects SDL's dummy driver, so the second
  // round gets past that and fails for want of OpenGL ES 3.
  for (const std::string missing : {"display", "OpenGL ES 3"}) {
    EXPECT_THAT(Program("kest", {"--data", data.path()}).output_at_exit(1),
                testing::MatchesRegex("error: [^\n]*there is no " + missing + "[^\n]*--headless[^\n]*\n"));
    setenv("SDL_VIDEODRIVER", "dummy", 1);
  }
}

}  // namespace
}  // namespace kest::test
