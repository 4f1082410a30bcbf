/*
 * Runs a private X server and reads its screen as raw pixels. The constructor waits for the
 * display number and puts it into the environment, where xdotool and programs started later find
 * it. A picture is a copy of the server's screen file at one moment, and its coordinates are also
 * those of a click.
 */
#include "support/desktop.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>

#include "base/errors.h"
#include "base/files.h"
#include "base/format.h"
#include "base/pattern.h"

namespace kest::test {

// The three differences share one allowance: {12, 12, 12} is near {10, 10, 10}, with a sum of 6,
// but {13, 12, 12} is not.
bool Rgb::is_near(Rgb other) const {
  return std::abs(r - other.r) + std::abs(g - other.g) + std::abs(b - other.b) <= 6;
}

// The pixels end the file.
Picture::Picture(const std::string& path) : pixels_(read_file(path)) {
  // Counting from the end skips the header whatever its length: the last 4 * 1280 * 720 = 3686400
  // bytes are kept.
  pixels_ = pixels_.substr(pixels_.size() - std::size_t{4} * kWidth * kHeight);
}

Rgb Picture::at(int x, int y) const {
  // No pixel has this colour, so the walks along edges in `boxes` end at the border without bounds
  // checks of their own.
  if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return {-255, -255, -255};
  const auto* pixel = reinterpret_cast<const std::uint8_t*>(pixels_.data()) + 4 * (y * kWidth + x);
  return {pixel[2], pixel[1], pixel[0]};
}

int Picture::count(const std::function<bool(Rgb)>& matches, Area area) const {
  int found = 0;
  for (int y = area.y; y < area.y + area.height; ++y) {
    for (int x = area.x; x < area.x + area.width; ++x) found += matches(at(x, y));
  }
  return found;
}

std::vector<Area> Picture::boxes(Rgb color) const {
  constexpr int kLeastWidth = 40, kLeastHeight = 8;
  const auto is_colored = [&](int x, int y) { return at(x, y).is_near(color); };
  std::vector<Area> found;
  for (int y = 0; y < kHeight; ++y) {
    // An edge of 40 pixels or more must cross one of these columns, so the others need no probe.
    for (int probe = 0; probe < kWidth; probe += kLeastWidth) {
      // A coloured pixel above means that this is not a top edge.
      if (!is_colored(probe, y) || is_colored(probe, y - 1)) continue;
      int x = probe;
      while (is_colored(x - 1, y)) --x;
      // Boxes are found from the top down, so none in the list starts below y. An edge from x = 30
      // to 129 is probed at 40, 80 and 120; each walk ends at 30, and only the first adds a box.
      const auto is_around = [&](Area box) { return x >= box.x && x < box.x + box.width && y < box.y + box.height; };
      Area box{x, y};
      while (is_colored(x + box.width, y)) ++box.width;
      while (is_colored(x, y + box.height)) ++box.height;
      if (box.width >= kLeastWidth && box.height >= kLeastHeight && std::ranges::none_of(found, is_around))
        found.push_back(box);
    }
  }
  return found;
}

// The server takes the first free display number, and prints it once it is ready.
Desktop::Desktop()
    : server_("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-noreset", "-fbdir", folder_.path(), "-screen", "0",
                       format_text("{0}x{1}x24", Picture::kWidth, Picture::kHeight)}) {
  // The line break is required, since output may arrive in pieces: a lone "1" could be the start
  // of "12".
  const Pattern number_line(R"((?m)^(?<number>\d+)\n)");
  while (!number_line.find(server_.output())) {
    if (!server_.read_for(0.05)) throw StateError("Xvfb did not start: " + server_.output());
  }
  setenv("DISPLAY", (":" + std::string(number_line.find(server_.output())->group("number"))).c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
}

Desktop::~Desktop() {
  server_.signal(SIGTERM);
  server_.wait();
}

std::string Desktop::act(std::vector<std::string> command) {
  return Program("xdotool", std::move(command)).output_at_exit(0);
}

std::string Desktop::act_on_window(std::vector<std::string> command) {
  // `%1` is the first window that the search finds. {"key", "Return"} becomes `search --name
  // ^Kest$ key %1 Return`, so the command must have at least its name.
  command.insert(command.begin() + 1, "%1");
  command.insert(command.begin(), {"search", "--name", "^Kest$"});
  return act(std::move(command));
}

void Desktop::click(Area area) {
  act({"mousemove", std::to_string(area.x + area.width / 2), std::to_string(area.y + area.height / 2), "click", "1"});
}

}  // namespace kest::test
