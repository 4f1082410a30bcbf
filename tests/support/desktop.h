// A desktop of the test's own: an X server without a monitor, whose picture can be read and whose mouse and keyboard
// can be worked. Programs started while it exists open their windows on it.
#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "support/program.h"
#include "support/temp_folder.h"

namespace kest::test {

struct Rgb {
  int r = 0, g = 0, b = 0;

  bool is_near(Rgb other) const;
};

// In pixels from the upper left corner.
struct Area {
  int x = 0, y = 0, width = 0, height = 0;

  auto operator<=>(const Area&) const = default;
};

class Picture {
 public:
  static constexpr int kWidth = 1280, kHeight = 720;
  static constexpr Area kAll{0, 0, kWidth, kHeight};

  // From a file in X's dump format.
  explicit Picture(const std::string& path);

  Rgb at(int x, int y) const;
  int count(const std::function<bool(Rgb)>& matches, Area area = kAll) const;
  // The rectangles with an edge of this colour, in reading order; specks do not count.
  std::vector<Area> boxes(Rgb color) const;

 private:
  std::string pixels_;  // four bytes each, blue first
};

class Desktop {
 public:
  Desktop();
  ~Desktop();

  // The screen is read while the server may be writing a frame into it, so one picture can hold parts of two
  // frames: a test asks all it needs of one frame of the same picture.
  Picture picture() const { return Picture(folder_ / "Xvfb_screen0"); }
  // Runs xdotool, and gives what it prints.
  static std::string act(std::vector<std::string> command);
  // The same, for a command on the game's window.
  static std::string act_on_window(std::vector<std::string> command);
  static void click(Area area);

 private:
  TempFolder folder_;
  Program server_;
};

}  // namespace kest::test
