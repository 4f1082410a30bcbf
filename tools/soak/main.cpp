// kest-soak: many random fights in one client. That runs in a child process, so that the fight can be named even after
// a crash or a hang.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <new>
#include <string>
#include <system_error>

#include "soak/soak.h"

namespace {

using kest::soak::Options;
using kest::soak::Progress;

constexpr unsigned kLongestFight = 300;  // real seconds

int play(const Options& options, Progress& reached) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  const auto on_fight = [&](const Progress& progress) {
    reached = progress;
    alarm(kLongestFight);
  };
  return kest::soak::run(options, on_fight) ? 0 : 1;
}

// The wait status of a child that plays the fights; `reached` is where it got to.
int play_in_child(const Options& options, Progress& reached, bool is_quiet) {
  const pid_t child = fork();
  if (child < 0) throw std::system_error(errno, std::generic_category());
  if (child == 0) {
    if (is_quiet) dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
    std::exit(play(options, reached));
  }
  int status = 0;
  return waitpid(child, &status, 0) == child ? status : -1;
}

// A fresh client, from the first fight that began in the same arena slot.
Options again(const Options& options, const Progress& failed) {
  Options replay = options;
  replay.first = failed.repeats_from;
  replay.fights = failed.fight;
  replay.verbose = false;
  return replay;
}

std::string command_for(const Options& options) {
  return "kest-soak " + std::to_string(options.fights) + " --seed " + std::to_string(options.seed) + " --first " +
         std::to_string(options.first);
}

// Whether a fresh client fails where this one did.
std::string replay_verdict(const Options& replay, int failed_fight, Progress& reached) {
  if (play_in_child(replay, reached, true) == 0) return "(yet that ran clean when tried: the fights before matter)";
  if (reached.fight != failed_fight)
    return "(yet that failed in fight " + std::to_string(reached.fight) + " when tried)";
  return "(tried: that fails there too)";
}

int supervise(const Options& options) {
  void* shared = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) throw std::system_error(errno, std::generic_category());
  auto& reached = *new (shared) Progress;
  const int status = play_in_child(options, reached, false);
  if (status == 0) return 0;
  if (WIFSIGNALED(status)) std::cerr << "kest-soak: " << strsignal(WTERMSIG(status)) << '\n';
  const Progress failed = reached;
  std::cerr << "FAILED in fight " << failed.fight << " of seed " << options.seed << '\n';

  const Options replay = again(options, failed);
  std::cerr << "  again:  " << command_for(replay) << "\n  with the log:  " << command_for(replay) << " --verbose\n";
  // Otherwise it is this run but for its length.
  if (replay.first != options.first) std::cerr << "  " << replay_verdict(replay, failed.fight, reached) << '\n';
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
