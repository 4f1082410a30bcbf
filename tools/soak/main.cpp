// kest-soak: many random fights in one client. That runs in a child process, so that the fight can be named even after
// a crash or a hang.
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <csignal>
#include <cstring>
#include <iostream>

#include "soak/soak.h"

namespace {

using kest::soak::Options;

constexpr unsigned kLongestFight = 300;  // real seconds

int play(const Options& options, int& current_fight) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  const auto on_fight = [&](int number) {
    current_fight = number;
    alarm(kLongestFight);
  };
  return kest::soak::run(options, on_fight) ? 0 : 1;
}

int supervise(const Options& options) {
  void* shared = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  const pid_t child = shared == MAP_FAILED ? -1 : fork();
  if (child < 0) throw std::system_error(errno, std::generic_category());
  int& fight = *static_cast<int*>(shared);
  if (child == 0) return play(options, fight);

  int status = 0;
  if (waitpid(child, &status, 0) == child && status == 0) return 0;
  if (WIFSIGNALED(status)) std::cerr << "kest-soak: " << strsignal(WTERMSIG(status)) << '\n';
  const std::string command = "kest-soak " + std::to_string(fight) + " --seed " + std::to_string(options.seed);
  std::cerr << "FAILED in fight " << fight << " of seed " << options.seed << "\n  again:  " << command << " --first "
            << options.first << "\n  its rows alone, with the log:  " << command << " --first " << fight
            << " --verbose\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) try {
  CLI::App app("Plays random fights in one client, and checks that each ends and leaves nothing behind.");
  app.option_defaults()->always_capture_default();
  Options options;
  app.add_option("fights", options.fights, "The number of the last fight")->check(CLI::PositiveNumber);
  app.add_option("--first", options.first, "The number of the first fight")->check(CLI::PositiveNumber);
  app.add_option("--seed", options.seed, "With a fight's number it gives its rows and disturbances");
  app.add_flag("--verbose", options.verbose, "Show the client's log, with the rows and the casts");

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error) == 0 ? 0 : 2;
  }
  return supervise(options);
} catch (const std::exception& error) {
  std::cerr << "kest-soak: " << error.what() << '\n';
  return 1;
}
