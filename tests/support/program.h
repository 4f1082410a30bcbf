// One of the built programs, run as a process of its own. It is killed if it outlives this object.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace kest::test {

class Program {
 public:
  // `name` is a program beside the tests' own, or else on the PATH. `environment` ("NAME=value") is added to the tests'
  // own.
  Program(const std::string& name, std::vector<std::string> arguments, std::vector<std::string> environment = {});
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program();

  // What has been read of both output streams.
  const std::string& output() const { return output_; }
  // False if the program ends, or stays silent for two minutes, before it prints `text`.
  bool wait_for_output(std::string_view text);
  // Waits at most this long for more output. False once the program has ended.
  bool read_for(double seconds);
  void signal(int number) const;
  // The exit status, or 128 plus the signal that ended it.
  int wait();
  // Waits, and fails the test on any other status.
  const std::string& output_at_exit(int expected_status);

 private:
  bool read_more();

  pid_t process_ = 0;
  int pipe_ = -1;
  std::string output_;
};

}  // namespace kest::test
