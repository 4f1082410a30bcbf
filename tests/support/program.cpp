/*
 * Spawns a child whose two output streams share one pipe, and collects what it prints. The ways of
 * waiting read through one helper, and wait() reaps the child only after its output has ended, so
 * a full pipe cannot hold it up.
 */
#include "support/program.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>

#include "base/errors.h"
#include "base/text.h"

namespace kest::test {

Program::Program(const std::string& name, std::vector<std::string> arguments, std::vector<std::string> environment) {
  const auto beside = std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
  arguments.insert(arguments.begin(), exists(beside) ? beside.string() : name);
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (std::string& variable : environment) envp.push_back(variable.data());
  // The inherited variables come last, so that getenv, which takes the first match, finds the
  // test's value.
  for (char** inherited = environ; *inherited; ++inherited) envp.push_back(*inherited);
  envp.push_back(nullptr);

  std::array<int, 2> ends{};
  if (pipe2(ends.data(), O_CLOEXEC) != 0) throw IoError("cannot make a pipe");
  pipe_ = ends[0];
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  for (const int stream : {STDOUT_FILENO, STDERR_FILENO}) posix_spawn_file_actions_adddup2(&actions, ends[1], stream);
  const int error = posix_spawnp(&process_, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // While this end is open, read would never report the end of the output.
  close(ends[1]);
  if (error != 0) throw IoError("cannot start " + name);
}

Program::~Program() {
  signal(SIGKILL);
  if (process_ != 0) waitpid(process_, nullptr, 0);
  close(pipe_);
}

bool Program::read_more() {
  pollfd readable{pipe_, POLLIN};
  // The kill closes the child's end of the pipe, so the read below returns instead of blocking.
  if (poll(&readable, 1, 120'000) == 0) signal(SIGKILL);
  std::array<char, 4096> block;
  const ssize_t count = read(pipe_, block.data(), block.size());
  if (count > 0) output_.append(block.data(), count);
  return count > 0;
}

bool Program::wait_for_output(std::string_view text) {
  while (!contains(output_, text)) {
    if (!read_more()) return false;
  }
  return true;
}

bool Program::read_for(double seconds) {
  pollfd readable{pipe_, POLLIN};
  // A timeout gives true, as silence does not mean that the program has ended.
  return poll(&readable, 1, static_cast<int>(seconds * 1000)) <= 0 || read_more();
}

void Program::signal(int number) const {
  if (process_ != 0) kill(process_, number);
}

int Program::wait() {
  if (process_ == 0) throw StateError("the program has been waited for already");
  while (read_more()) {
  }
  int status = 0;
  // Clearing the id keeps a later signal or the destructor from hitting a process that has been
  // given the same number.
  waitpid(std::exchange(process_, 0), &status, 0);
  // A child ended by SIGKILL, signal 9, gives 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

const std::string& Program::output_at_exit(int expected_status) {
  EXPECT_EQ(wait(), expected_status) << output_;
  return output_;
}

}  // namespace kest::test
