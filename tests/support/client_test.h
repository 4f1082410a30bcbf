// The real client, in this process, on the packed sample, with an empty data folder and a hand-driven clock.
//
//   TEST_F(ClientTest, OpensTheShop) {
//     start(R"({"open_gm_": false})");
//     lua("UIManager.instance:open_ui(24)");
//     ASSERT_TRUE(run_until([&] { return lua("return shop_is_open").as<bool>(); }));
//   }
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string_view>

#include "app/client.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace kest::test {

class ClientTest : public testing::Test {
 protected:
  static constexpr double kStep = 0.02;
  using Condition = std::function<bool()>;

  ClientTest();

  // Makes the client; no frame has run yet. `initconf` is a JSON object of settings that replace the sample's.
  void launch(std::string_view initconf = "{}");
  // Launches, and runs until the login scene has been entered; throws if it is not.
  void start(std::string_view initconf = "{}");
  // Ends the client as quitting does. The fixture's own end does the same.
  void quit() { client.reset(); }

  void run_frames(int count, double step = kStep);
  // Gives up after that much game time, or when the program is to end.
  testing::AssertionResult run_until(const Condition& condition, double seconds = 60);
  // For what sockets and threads bring about: the frames are short, and take about their time.
  testing::AssertionResult wait_until(const Condition& condition, double seconds = 30);
  // Runs until the scene has been entered.
  testing::AssertionResult change_scene(int id);

  // Runs script text in the game's environment, and gives its first result.
  static Value lua(std::string_view code);

  LogCapture log;
  TempFolder data;
  ClientOptions options;  // may be changed before the launch
  std::optional<Client> client;
};

}  // namespace kest::test
