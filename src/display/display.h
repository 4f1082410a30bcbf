// The platform's output and input: a window with the picture, the sound, and the pointer. It reads the engine's state
// and reports touches; the game never learns whether it is there. The program owns it, for no longer than the engine.
#pragma once

#include <memory>
#include <string>

namespace kest::display {

class Display {
 public:
  // An Error that says what is missing, if no window can be opened.
  Display();
  ~Display();

  // Before a frame: hands the engine what the user has done.
  void take_input();
  // After a frame: its picture and its sound.
  void present();
  // The picture of the last frame, as a PNG file. An IoError if that cannot be written.
  void save_screenshot(const std::string& path);

 private:
  struct Parts;

  void set_paused(bool paused);
  void draw();

  std::unique_ptr<Parts> parts_;
};

}  // namespace kest::display
