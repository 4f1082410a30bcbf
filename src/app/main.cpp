// The `kest` program. Exit status: 0 on quit, 1 when start-up cannot go on, 2 for bad arguments.
#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>
#include <filesystem>

#include "app/client.h"
#include "base/text.h"
#include "display/display.h"
#include "engine/platform/application.h"

namespace {

namespace fs = std::filesystem;

// Each failure that ends the program goes through these two codes, so a calling script can tell a
// wrong command line from a client that could not run.
constexpr int kFailed = 1;
constexpr int kBadArguments = 2;

// Beside the program, or beside its bin/ folder.
fs::path default_package() {
  // The error_code overloads do not throw on a file system error. An unreadable link gives an
  // empty path, and the result is then the relative path "package".
  std::error_code ignored;
  const fs::path folder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
  // For /opt/kest/bin/kest without /opt/kest/bin/package, this gives /opt/kest/package. That
  // second path is returned without a check that it exists.
  return fs::is_directory(folder / "package", ignored) ? folder / "package" : folder.parent_path() / "package";
}

fs::path default_data_folder() {
  // An empty variable counts as unset.
  if (const char* data_home = std::getenv("XDG_DATA_HOME"); data_home && *data_home)
    return fs::path(data_home) / "kest";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share/kest";
}

std::string check_step(const std::string& text) {
  // Text that is not a number becomes 0, so the range test below refuses it too. CLI11 takes an
  // empty result as acceptance and any other text as the error message.
  const double seconds = kest::parse_number<double>(text).value_or(0);
  return seconds > 0 && seconds <= 3600 ? "" : "must be above 0 and at most 3600";
}

void add_options(CLI::App& app, kest::ClientOptions& options) {
  app.add_option("--package", options.package, "The installed content")->type_name("DIR")->capture_default_str();
  app.add_option("--data", options.data, "The folder for downloads, preferences and logs")
      ->type_name("DIR")
      ->capture_default_str();
  app.add_flag("--headless", options.headless, "Run without a window");
  app.add_option("--seed", options.seed, "Seed the random generator, for a run that can be repeated")->type_name("N");
  app.add_option("--fixed-step", options.fixed_step, "Advance every clock by this much each frame, and never sleep")
      ->type_name("SECONDS")
      ->check(check_step);
  app.add_option("--frames", options.frames, "Quit after this many frames")
      ->type_name("N")
      ->check(CLI::NonNegativeNumber.description(""));
  // Each --tap takes one value and the option may be repeated; otherwise a list option would also
  // take the arguments after it.
  app.add_option("--tap", options.taps, "Tap the interface object whose path ends in this whenever it appears")
      ->type_name("PATH")
      ->allow_extra_args(false);
}

// The first signal quits in order; a second one ends a program that is stuck.
void handle_signals() {
  struct sigaction action{};
  action.sa_handler = [](int) { kest::Client::interrupt(); };
  // SA_RESETHAND restores the default action once the handler is entered, separately for SIGINT
  // and SIGTERM. SA_RESTART resumes system calls that the signal interrupted, where it can,
  // instead of failing them with EINTR.
  action.sa_flags = SA_RESETHAND | SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  // Writing to a connection that the other side has closed then fails with EPIPE instead of ending
  // the process.
  std::signal(SIGPIPE, SIG_IGN);
}

int fail(const std::string& reason) {
  kest::engine::Application::fail(reason);
  return kFailed;
}

int run_in_window(kest::Client& client, const std::string& screenshot) {
  // The client's constructor has already loaded the first scene, so a failure there returns before
  // a window is opened.
  if (kest::engine::Application::has_failed()) return kFailed;
  // An optional lets the construction stand inside the try block while the display lives on for
  // the hooks and the screenshot.
  std::optional<kest::display::Display> display;
  try {
    display.emplace();
  } catch (const kest::Error& failure) {
    return fail(std::string("cannot open a window: ") + failure.what() + "; --headless runs without one");
  }
  const int status = client.run({.before = [&] { display->take_input(); }, .after = [&] { display->present(); }});
  try {
    // A failed save replaces the status of the run with 1.
    if (!screenshot.empty()) display->save_screenshot(screenshot);
  } catch (const kest::Error& failure) {
    return fail(std::string("cannot save the screenshot: ") + failure.what());
  }
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  // The defaults must be in place before add_options, because capture_default_str records the
  // current values for the help text.
  kest::ClientOptions options{.package = default_package(), .data = default_data_folder()};
  CLI::App app("The Kest game client", "kest");
  add_options(app, options);
  std::string screenshot;
  // This has to follow add_options: excludes looks "--headless" up by name and throws if it is not
  // there yet.
  app.add_option("--screenshot", screenshot, "Write the last frame to this PNG file")
      ->type_name("FILE")
      ->excludes("--headless");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& failure) {
    // CLI11 prints the help or the error here. A request for help gives 0, and its various error
    // codes all become 2.
    return app.exit(failure) == 0 ? 0 : kBadArguments;
  }
  // Installed before the client exists, so a signal during the loading of the first scene already
  // goes to interrupt().
  handle_signals();
  kest::Client client(options);
  return options.headless ? client.run() : run_in_window(client, screenshot);
}
