// One run of the client: the engine, the first scene, the frames, and an ordered end. The game keeps its state in
// statics, so a process has one client, once.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace kest {

struct ClientOptions {
  std::string package;  // the installed content
  std::string data;     // the writable folder; made if it is missing
  bool headless = false;
  std::optional<std::uint32_t> seed;
  std::optional<double> fixed_step;  // seconds that every frame takes, however long it really does
  std::optional<std::int64_t> frames;
  std::vector<std::string> taps;  // ends of the paths of interface nodes to tap whenever they appear
};

// What a window does around each frame.
struct FrameHooks {
  std::function<void()> before = [] {};
  std::function<void()> after = [] {};
};

class Client {
 public:
  // Loads the first scene. If that fails, the exit status is set already.
  explicit Client(ClientOptions options);
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;
  ~Client();

  // Runs frames until the game quits, start-up fails or the frame limit is reached, and gives the exit status.
  int run(const FrameHooks& hooks = {});
  void run_frame(double real_seconds);

  // Ends `run` after the current frame. Safe in a signal handler.
  static void interrupt();

 private:
  void start();
  bool is_over() const;

  ClientOptions options_;
  engine::Engine engine_;
};

}  // namespace kest
